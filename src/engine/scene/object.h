#pragma once

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Whether an object stands still during `Time::hold`. At the top of the tree `asParent` obeys.
enum class Hold { asParent, obeys, ignores };
BOOST_DESCRIBE_ENUM(Hold, asParent, obeys, ignores)

/// What stays the same when an object gets another parent.
enum class Keep { worldPose, localPose };

/// Whether a search enters objects that are switched off.
enum class Search { active, all };

/// A named node of the scene tree, which carries components. It lives until it is destroyed.
class Object final : public Referable, public Transform {
public:
    static constexpr std::string_view noTag = "Untagged";

    /// A new, active object at its parent's origin.
    static Ref<Object> create(std::string name, Ref<Object> parent = {});

    /// Never 0, and never given to another object.
    int id() const { return instanceId; }
    const std::string& name() const { return ownName; }
    void setName(std::string name) { ownName = std::move(name); }
    /// The names from the top of the tree down to this object, for messages.
    std::string path() const;
    const std::string& tag() const { return ownTag; }
    void setTag(std::string_view tag) { ownTag = tag; }
    int layer() const { return ownLayer; }
    void setLayer(int layer) { ownLayer = layer; }

    // The tree.

    Ref<Object> parent() const { return static_cast<Object*>(above); }
    /// Makes this the last child of `parent`, or a top-level object. Throws for a cycle.
    void setParent(Ref<Object> parent, Keep keep = Keep::worldPose);
    int childCount() const { return static_cast<int>(below.size()); }
    /// Empty when there is no such child.
    Ref<Object> child(int index) const;
    /// A list of its own, so the tree may change while it is walked.
    std::vector<Ref<Object>> children() const;
    /// Moves the object among its siblings, which orders the drawing at equal depth.
    void setSiblingIndex(int index);
    bool isBelow(const Object& ancestor) const;
    /// The first descendant of that name, depth first, active or not.
    Ref<Object> find(std::string_view name) const;

    /// Calls `visit(Object&)` for this object and its descendants, parents first. This is the fast
    /// walk: `visit` must not add, move or destroy objects.
    template <class Visit>
    void walk(Search search, Visit&& visit) const;

    // Activity and time.

    bool isActive() const { return switchedOn; }
    /// Active, and so are all its ancestors.
    bool isActiveInTree() const { return activeInTree; }
    void setActive(bool active);

    void setHold(Hold hold);
    /// Whether the object stands still now, because the play clock does.
    bool isHeld() const;
    /// Game time on the object's clock: the play clock, unless it ignores the hold.
    float now() const;
    float deltaTime() const;

    // Components. A search by class also finds its subclasses.

    template <class T>
    Ref<T> add();
    template <class T>
    Ref<T> get() const;
    template <class T>
    Ref<T> getOrAdd();
    template <class T>
    std::vector<Ref<T>> getAll() const;
    /// On this object and below it, parents first.
    template <class T>
    std::vector<Ref<T>> getInTree(Search search = Search::active) const;
    /// On this object or its nearest ancestor that has one.
    template <class T>
    Ref<T> getUpwards() const;
    /// Calls `visit(T&)` for each such component of this object without making a list, so `visit`
    /// must not add or remove components.
    template <class T, class Visit>
    void forEach(Visit&& visit) const;
    /// Changes whenever a component is added to the object or taken off it, and no other object
    /// ever has the same: what was found among its components holds while this stays the same.
    std::uint64_t componentsRevision() const { return revision; }
    /// How many of its first bytes are read whenever it is stepped or drawn, for `prefetch`.
    std::size_t busyBytes() const {
        return static_cast<std::size_t>(reinterpret_cast<const char*>(&ownLayer) -
                                        reinterpret_cast<const char*>(this));
    }

    /// Calls `call(T&)` for each such component of this object and of its active descendants.
    /// Receivers may destroy anything; those that are gone by their turn are skipped.
    template <class T, class Call>
    void broadcast(Call&& call) const;
    /// The same for this object and its ancestors.
    template <class T, class Call>
    void callUpwards(Call&& call) const;
    /// Calls the contact hook of each running component.
    void notify(ContactPhase phase, const Contact& contact);

    // Copies take along the listed fields of all components, with references inside the tree
    // redirected to the copies. They have the original's name, local pose and activity.

    Ref<Object> copy(Ref<Object> parent = {}) const;
    /// A top-level copy at the given place.
    Ref<Object> copyAt(Vec3 position, Quat rotation = {}) const;

    /// Destroys the object and all below it at once. The memory goes at the end of the frame.
    void destroy();
    void destroyAtEndOfFrame();
    /// Lets this top-level object outlive the loads that replace the scene.
    void keepAcrossLoads() { kept = true; }

private:
    friend class Component;
    friend class TreeBuilder;
    friend class World;

    explicit Object(std::string name);

    std::vector<Transform*>& siblings();
    /// Works out what is inherited from the parent, then tells the components.
    void refreshInherited();
    void inherit(std::vector<Ref<Component>>& affected);

    /// Takes the component without calling its hooks; `createTree` or `adopt` does that.
    Component& attach(std::unique_ptr<Component> component);
    void adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Component> release(Component& component);
    void createTree();

    Object& copyUncreated(Ref<Object> parent) const;
    Object& copyShape(Ref<Object> parent, Twins& twins) const;

    template <class T>
    void collect(std::vector<Ref<T>>& found) const;
    template <class T, class Call>
    static void callEach(const std::vector<Ref<T>>& receivers, Call& call);

    // What every frame reads comes first, beside the place in space, so that it takes fewer lines
    // of the processor's cache.
    std::vector<std::unique_ptr<Component>> components;
    std::uint64_t revision; ///< Of the components.
    Hold ownHold = Hold::asParent;
    bool ignoresHold = false;
    bool switchedOn = true;
    bool activeInTree = true;
    bool destroyBegun = false;
    bool kept = false;
    int ownLayer = 0;
    int instanceId;
    std::string ownName;
    std::string ownTag{noTag};
};

void logFailure(const Object& object, const std::exception& failure);

/// Runs game code for the engine: what it throws is logged with the object's path, and the frame
/// goes on. False when it threw.
template <class Work>
bool guarded(const Object& object, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        logFailure(object, failure);
        return false;
    }
}

template <class Visit>
void Object::walk(Search search, Visit&& visit) const {
    if (search == Search::active && !activeInTree)
        return;
    visit(const_cast<Object&>(*this));
    for (const Transform* child : below)
        static_cast<const Object*>(child)->walk(search, visit);
}

template <class T>
Ref<T> Object::add() {
    auto component = std::make_unique<T>();
    const Ref<T> added = component.get();
    adopt(std::move(component));
    return added;
}

template <class T>
Ref<T> Object::get() const {
    for (const auto& component : components)
        if (T* match = componentAs<T>(component.get()))
            return match;
    return nullptr;
}

template <class T>
Ref<T> Object::getOrAdd() {
    const Ref<T> present = get<T>();
    return present ? present : add<T>();
}

template <class T>
std::vector<Ref<T>> Object::getAll() const {
    std::vector<Ref<T>> found;
    collect(found);
    return found;
}

template <class T>
std::vector<Ref<T>> Object::getInTree(Search search) const {
    std::vector<Ref<T>> found;
    walk(search, [&](const Object& object) { object.collect(found); });
    return found;
}

template <class T>
Ref<T> Object::getUpwards() const {
    const Ref<T> own = get<T>();
    return own || !parent() ? own : parent()->getUpwards<T>();
}

template <class T, class Visit>
void Object::forEach(Visit&& visit) const {
    for (const auto& component : components)
        if (T* match = componentAs<T>(component.get()))
            visit(*match);
}

template <class T, class Call>
void Object::broadcast(Call&& call) const {
    callEach(getInTree<T>(), call);
}

template <class T, class Call>
void Object::callUpwards(Call&& call) const {
    std::vector<Ref<T>> receivers;
    for (const Object* object = this; object; object = object->parent().get())
        object->collect(receivers);
    callEach(receivers, call);
}

template <class T>
void Object::collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components)
        if (T* match = componentAs<T>(component.get()))
            found.push_back(match);
}

template <class T, class Call>
void Object::callEach(const std::vector<Ref<T>>& receivers, Call& call) {
    for (const Ref<T>& receiver : receivers)
        if (receiver && receiver->object().isActiveInTree())
            guarded(receiver->object(), [&] { call(*receiver); });
}
