/*
 * Turns parsed descriptions into live object trees, for scenes and templates alike. A TreeBuilder
 * first makes the objects and notes which fields belong to which component; finish then reads the
 * fields and runs the creation hooks. Preloading uses the same builder but never finishes it, so
 * its destructor discards the objects. Two sets, cleared by the engine reset, record the paths
 * already read or preloaded, and a table filled by Shorthand constructors turns extra keys into
 * components.
 */
#include "engine/scene/templates.h"

#include "engine/base/resets.h"
#include "engine/base/utf8.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace {

// A local static, so the table exists when the first Shorthand constructor asks for it, even one
// that runs during static initialisation in another source file.
std::map<std::string, Templates::Shorthand::Expand>& shorthands() {
    static std::map<std::string, Templates::Shorthand::Expand> known;
    return known;
}

/// Those read ahead, which also ends a template that names itself, and those preloaded.
std::set<std::string, std::less<>> readTemplates, preloadedTemplates;
const Resets::Entry forgetTemplates(Resets::Stage::engine, [] {
    readTemplates.clear();
    preloadedTemplates.clear();
});

const Data* loadTemplate(std::string_view path) {
    const auto file = Resources::find(Resources::Kind::objectTemplate, path);
    return file ? &Data::load(*file) : nullptr;
}

Vec3 readScale(const Data& data) {
    if (!data.isList())
        return Vec3(data.number());
    // A pair leaves z at 1: `[2, 3]` becomes (2, 3, 1). Lists of other lengths are left to
    // readAs<Vec3>.
    return data.items().size() == 2 ? Vec3(readAs<Vec2>(data), 1) : readAs<Vec3>(data);
}

/// False when the entry is no property of an object.
bool setProperty(Object& object, const Data& entry) {
    const std::string& key = entry.key();
    if (key == "name")
        object.setName(entry.text());
    else if (key == "tag")
        object.setTag(entry.text());
    else if (key == "layer")
        object.setLayer(entry.integer());
    else if (key == "active")
        object.setActive(entry.boolean());
    else if (key == "hold")
        object.setHold(readAs<Hold>(entry));
    else if (key == "position")
        object.setLocalPosition(readAs<Vec3>(entry));
    else if (key == "rotation")
        object.setLocalRotation(readAs<Quat>(entry));
    else if (key == "scale")
        object.setLocalScale(readScale(entry));
    else
        return false;
    return true;
}

// The keys that apply handles itself, in a fixed order. Its loop over the other entries must skip
// them, or they would be looked up as shorthands.
bool isStructure(std::string_view key) {
    return key == "template" || key == "components" || key == "children" || key == "overrides";
}

} // namespace

/// Builds in three passes: objects with bare components, then the fields, which may refer to any
/// of those, then the creation hooks. Trees that do not reach the third are destroyed.
class TreeBuilder {
public:
    // After finish the list is empty and nothing happens here. Objects remain in it when an
    // exception cut the build short or when preloadOnly was used.
    ~TreeBuilder() {
        for (const Ref<Object>& top : tops)
            top->destroy();
    }

    Object& add(const Data& description, Ref<Object> parent) {
        // The object enters tops before apply runs, so that a throw from apply still gets it
        // destroyed.
        Object& top = *tops.emplace_back(Object::create("", parent));
        apply(description, top);
        return top;
    }

    /// One object, or each of a list of them.
    void addEach(const Data& description, Ref<Object> parent) {
        if (description.isList())
            for (const Data& top : description.items())
                add(top, parent);
        else
            add(description, parent);
    }

    std::vector<Ref<Object>> finish() {
        readFields();
        // Once the list is taken out, the destructor leaves these trees alone, even if a hook
        // throws. A hook of one tree may destroy another, hence the test of each handle before
        // createTree.
        const auto built = std::exchange(tops, {});
        for (const Ref<Object>& top : built)
            if (top)
                top->createTree();
        return built;
    }

    /// Sets the fields, and has every component load what it would as it starts, but creates
    /// nothing: the objects go when the builder does.
    void preloadOnly() {
        readFields();
        for (const Ref<Object>& top : tops)
            top->walk(Search::all, [](const Object& object) {
                for (const auto& component : object.components)
                    component->preload();
            });
    }

private:
    void readFields() {
        for (const auto& [component, fields] : settings)
            component->componentType().read(*fields, *component);
    }

    // The order decides who wins. The template comes first, so a `layer: 2` here replaces its
    // `layer: 1`. Shorthands precede `components`, whose entries can therefore address a component
    // that a shorthand added. Overrides precede `children`, so their paths reach the children that
    // came from the template, not those listed beside them.
    void apply(const Data& description, Object& object) {
        if (const Data* path = description.find("template"))
            applyTemplate(*path, object);
        for (const Data& entry : description.entries())
            if (!isStructure(entry.key()) && !setProperty(object, entry))
                applyShorthand(entry, object);
        if (const Data* components = description.find("components"))
            applyComponents(*components, object);
        if (const Data* overrides = description.find("overrides"))
            for (const Data& entry : overrides->entries())
                apply(entry, findInside(object, entry));
        if (const Data* children = description.find("children"))
            for (const Data& child : children->items())
                apply(child, *Object::create("", object));
    }

    void applyTemplate(const Data& path, Object& object) {
        // openTemplates holds only the chain now being applied. A template A that uses B, which
        // uses A again, fails here, while two sibling children may both use A, since each is
        // popped when done.
        if (std::ranges::count(openTemplates, path.text()))
            path.fail(fmt::format("the template '{}' includes itself", path.text()));
        const Data* description = loadTemplate(path.text());
        if (!description)
            path.fail(fmt::format("there is no template '{}'", path.text()));
        openTemplates.push_back(path.text());
        apply(*description, object);
        openTemplates.pop_back();
    }

    void applyShorthand(const Data& entry, Object& object) {
        const auto shorthand = shorthands().find(entry.key());
        if (shorthand == shorthands().end())
            entry.fail(fmt::format("an object has no '{}'", entry.key()));
        // The expansion is stored in the builder because settings points at its entries until
        // readFields has run.
        applyComponents(expansions.emplace_back(shorthand->second(entry)), object);
    }

    void applyComponents(const Data& components, Object& object) {
        // Only pairs the component with its entry. Reading the fields now would fail to see
        // objects and components that come later in the description.
        for (const Data& entry : components.entries())
            settings.emplace_back(&componentFor(entry, object), &entry);
    }

    /// The component that a key such as "Body" or "BoxCollider 2" means; added when it is new.
    static Component& componentFor(const Data& entry, Object& object) {
        const auto words = Utf8::split(entry.key(), ' ');
        const ComponentType* type = ComponentType::find(words.front());
        // The number counts components of the same type from 1, and 1 is assumed without one. On
        // an object with two of them, `BoxCollider 2` takes ordinal from 2 to 1 at the first and
        // to 0 at the second, which is returned. If the count never reaches 0, a new component is
        // attached.
        int ordinal = words.size() > 1 ? entry.makeScalar(words[1]).integer() : 1;
        for (const auto& component : object.components)
            if (&component->componentType() == type && --ordinal == 0)
                return *component;
        // An unknown name gives a null type, which matched no component above and now ends in the
        // failure below.
        auto component = type ? type->make() : nullptr;
        if (!component)
            entry.fail(fmt::format("there is no component '{}'", words.front()));
        return object.attach(std::move(component));
    }

    static Object& findInside(Object& object, const Data& entry) {
        Ref<Object> found = object;
        // Each step searches inside the result of the one before: `Arm/Hand` finds Arm in the
        // object, then Hand in Arm. After a miss, found stays empty through the remaining steps.
        for (const std::string& step : Utf8::split(entry.key(), '/'))
            found = found ? found->find(step) : nullptr;
        if (!found)
            entry.fail(fmt::format("there is no '{}' to override", entry.key()));
        return *found;
    }

    std::vector<Ref<Object>> tops;
    std::vector<std::pair<Component*, const Data*>> settings; ///< In file order: overrides come last.
    std::deque<Data> expansions;                              ///< A deque keeps their addresses.
    std::vector<std::string> openTemplates;
};

Ref<Object> Templates::create(std::string_view path, Ref<Object> parent) {
    const Data* description = loadTemplate(path);
    // A template that is a list has all its objects built; the handle returned is to the first.
    return description ? build(*description, parent).at(0) : nullptr;
}

Ref<Object> Templates::createAt(std::string_view path, Vec3 position, Quat rotation) {
    const Data* description = loadTemplate(path);
    if (!description)
        return nullptr;
    TreeBuilder builder;
    Object& top = builder.add(*description, nullptr);
    // Set after add, to replace the position and rotation that the template gave, and before
    // finish, so that the creation hooks already see the final place.
    top.setPosition(position);
    top.setRotation(rotation);
    return builder.finish().front();
}

namespace {

// Declared ahead because readNamedIn and readAhead call each other.
void readAhead(std::string_view path);

void readNamedIn(const Data& data) {
    if (data.isList() || data.isMap()) {
        for (const Data& inner : data.isList() ? data.items() : data.entries())
            readNamedIn(inner);
    } else if (data.key() == "template") {
        readAhead(data.text());
    }
}

/// Parses the template and those that it names. A fault is left for the first `create`.
void readAhead(std::string_view path) {
    // The path is entered before parsing, so when A names B and B names A, the second visit to A
    // returns at once. A path that failed is not tried again here until the reset.
    if (!readTemplates.emplace(path).second)
        return;
    try {
        if (const Data* description = loadTemplate(path))
            readNamedIn(*description);
    } catch (const DataError&) {
    }
}

} // namespace

void Templates::preload(std::string_view path) {
    // A path counts as preloaded from the first attempt, even if that fails, so repeated calls
    // cost only this lookup.
    if (!preloadedTemplates.emplace(path).second)
        return;
    try {
        // Templates that fields name, such as what an emitter sends out, are only parsed: they are
        // built when used.
        readAhead(path);
        const Data* description = loadTemplate(path);
        if (!description)
            return;
        TreeBuilder builder;
        builder.addEach(*description, nullptr);
        builder.preloadOnly();
    } catch (const DataError&) {
    }
}

std::vector<Ref<Object>> Templates::build(const Data& description, Ref<Object> parent) {
    TreeBuilder builder;
    builder.addEach(description, parent);
    return builder.finish();
}

Templates::Shorthand::Shorthand(std::string key, Expand expand) {
    // Registering a key again replaces its earlier expansion.
    shorthands()[std::move(key)] = expand;
}
