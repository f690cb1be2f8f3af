/*
 * Builds, rearranges, copies and destroys the object tree. An object sits in its parent's list or
 * in the world's top level. Changes to activity, hold or parent go through refreshInherited, which
 * settles the flags of the whole subtree before any component hears of them. Copies are made in
 * steps: objects and bare components, then fields, then the place in the tree, then the creation
 * hooks. Since hooks may alter the tree, the loops that run them over components walk lists of
 * their own and test each reference at its turn.
 */
#include "engine/scene/object.h"

#include "engine/base/resets.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace {
int lastInstanceId = 0;
/// Of the components of all objects; 64 bits never run out. It never goes back, so that what
/// remembers a revision is never misled.
std::uint64_t lastRevision = 0;
const Resets::Entry numberAnew(Resets::Stage::engine, [] { lastInstanceId = 0; });
} // namespace

void logFailure(const Object& object, const std::exception& failure) {
    Log::error("{}: {}", object.path(), failure.what());
}

Object::Object(std::string name)
    : revision(++lastRevision), instanceId(++lastInstanceId), ownName(std::move(name)) {}

Ref<Object> Object::create(std::string name, Ref<Object> parent) {
    // The tree owns the object until `destroy` hands it to the world to be freed.
    auto* object = new Object(std::move(name));
    // Set before siblings is asked, since that picks the list by the parent.
    object->above = parent.get();
    object->siblings().push_back(object);
    object->refreshInherited();
    return object;
}

std::string Object::path() const {
    return parent() ? parent()->path() + "/" + ownName : ownName;
}

void Object::setParent(Ref<Object> newParent, Keep keep) {
    if (destroyBegun || newParent == parent())
        return;
    // A cycle would cut these objects off from the top of the tree and make the recursion in path
    // endless.
    if (newParent && (newParent.get() == this || newParent->isBelow(*this)))
        throw std::invalid_argument(fmt::format("{} cannot be put below itself", path()));
    // Done while the old parent is still in place: siblings would otherwise search the new
    // parent's list and leave a stale entry in the old one.
    std::erase(siblings(), this);
    if (keep == Keep::worldPose)
        keepWorldPoseUnder(newParent.get());
    above = newParent.get();
    siblings().push_back(this);
    invalidate();
    refreshInherited();
}

Ref<Object> Object::child(int index) const {
    return index >= 0 && index < childCount() ? static_cast<Object*>(below[index]) : nullptr;
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> list;
    list.reserve(below.size());
    for (Transform* child : below)
        list.emplace_back(static_cast<Object*>(child));
    return list;
}

void Object::setSiblingIndex(int index) {
    if (destroyBegun)
        return;
    auto& row = siblings();
    std::erase(row, this);
    // The object is out of the row by now, so the index counts the others: among 3 siblings an
    // index of 9 is clamped to 2, the last place.
    row.insert(row.begin() + std::clamp(index, 0, static_cast<int>(row.size())), this);
}

bool Object::isBelow(const Object& ancestor) const {
    return parent() && (parent().get() == &ancestor || parent()->isBelow(ancestor));
}

Ref<Object> Object::find(std::string_view name) const {
    for (Transform* node : below) {
        auto* child = static_cast<Object*>(node);
        if (child->ownName == name)
            return child;
        if (const Ref<Object> deeper = child->find(name))
            return deeper;
    }
    return nullptr;
}

void Object::setActive(bool active) {
    switchedOn = active;
    refreshInherited();
}

void Object::setHold(Hold hold) {
    ownHold = hold;
    refreshInherited();
}

bool Object::isHeld() const {
    return !ignoresHold && Time::isHeld();
}

float Object::now() const {
    return ignoresHold ? Time::now() : Time::playNow();
}

float Object::deltaTime() const {
    return ignoresHold ? Time::delta() : Time::playDelta();
}

void Object::notify(ContactPhase phase, const Contact& contact) {
    const auto hook = phase == ContactPhase::begins  ? &Component::whenContactBegins
                      : phase == ContactPhase::lasts ? &Component::whenContactLasts
                                                     : &Component::whenContactEnds;
    // An earlier hook may have destroyed or disabled a later receiver, hence both tests at its
    // turn.
    for (const Ref<Component>& component : getAll<Component>())
        if (component && component->isRunning())
            guarded(*this, [&] { (*component.*hook)(contact); });
}

Ref<Object> Object::copy(Ref<Object> parent) const {
    Object& twin = copyUncreated(parent);
    twin.createTree();
    return twin;
}

Ref<Object> Object::copyAt(Vec3 position, Quat rotation) const {
    Object& twin = copyUncreated(nullptr);
    // Placed before createTree, so that whenCreated already finds the copy where it belongs.
    twin.setPosition(position);
    twin.setRotation(rotation);
    twin.createTree();
    return twin;
}

void Object::destroy() {
    if (std::exchange(destroyBegun, true))
        return;
    // With destroyBegun set, inherit counts the object as inactive, so running components in the
    // whole subtree are told that they stop before the first is destroyed.
    refreshInherited();
    for (const Ref<Component>& component : getAll<Component>())
        if (component)
            component->destroy();
    // A hook may have added children, or be in the middle of destroying one.
    while (!below.empty()) {
        auto* child = static_cast<Object*>(below.back());
        child->destroy();
        // A child already being destroyed returns from destroy while still in the list; without
        // this line the loop would meet it again and again.
        std::erase(below, child);
    }
    std::erase(siblings(), this);
    expire();
    World::get().bury(std::unique_ptr<Object>(this));
}

void Object::destroyAtEndOfFrame() {
    World::get().destroyLater(*this);
}

std::vector<Transform*>& Object::siblings() {
    return above ? static_cast<Object*>(above)->below : World::get().topLevel;
}

void Object::refreshInherited() {
    std::vector<Ref<Component>> affected;
    inherit(affected);
    for (const Ref<Component>& component : affected)
        if (component)
            component->refreshRunning();
}

void Object::inherit(std::vector<Ref<Component>>& affected) {
    const auto* source = static_cast<const Object*>(above);
    const bool active = switchedOn && !destroyBegun && (!source || source->activeInTree);
    // The parent's result counts, not its setting, so an object that ignores the hold passes this
    // down through any number of asParent levels. With no parent, asParent comes out as obeys.
    const bool ignores = ownHold == Hold::asParent ? source && source->ignoresHold : ownHold == Hold::ignores;
    // Descendants depend on this object only through these two flags, so with both unchanged the
    // subtree can be left out. Switching off an object under an inactive parent ends here.
    if (active == activeInTree && ignores == ignoresHold)
        return;
    activeInTree = active;
    ignoresHold = ignores;
    collect(affected);
    for (Transform* child : below)
        static_cast<Object*>(child)->inherit(affected);
}

Component& Object::attach(std::unique_ptr<Component> component) {
    component->host = this;
    revision = ++lastRevision;
    return *components.emplace_back(std::move(component));
}

void Object::adopt(std::unique_ptr<Component> component) {
    Component& added = attach(std::move(component));
    // Code that runs on after its object was destroyed gets a component that stays inert.
    if (!destroyBegun)
        added.create();
}

std::unique_ptr<Component> Object::release(Component& component) {
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    auto released = std::move(*place);
    components.erase(place);
    revision = ++lastRevision;
    return released;
}

void Object::createTree() {
    for (const Ref<Object>& child : children())
        if (child)
            child->createTree();
    for (const Ref<Component>& component : getAll<Component>())
        if (component)
            component->create();
}

Object& Object::copyUncreated(Ref<Object> parent) const {
    // Made apart and hung in afterwards, since the parent may lie inside the tree being copied.
    Twins twins;
    Object& twin = copyShape(nullptr, twins);
    // All twins exist by now, so a field may refer to an object or component that comes later in
    // the tree. Inactive objects are included, or their copies would keep default fields.
    for (const Ref<Component>& original : getInTree<Component>(Search::all)) {
        Component& fresh = *twins.of(original);
        original->componentType().copy(*original, fresh, twins);
        // The switch belongs to Component, which lists no fields, so copying the fields leaves it
        // out.
        fresh.switchedOn = original->switchedOn;
        fresh.copyStateFrom(*original);
    }
    // Keeping the world pose would alter the local pose that copyShape took over. Under a given
    // parent, the copy also inherits activity and hold here.
    twin.setParent(parent, Keep::localPose);
    return twin;
}

Object& Object::copyShape(Ref<Object> parent, Twins& twins) const {
    Object& twin = *create(ownName, parent);
    twins.add(*this, twin);
    twin.ownTag = ownTag;
    twin.ownLayer = ownLayer;
    twin.setLocalPosition(localPosition());
    twin.setLocalRotation(localRotation());
    twin.setLocalScale(localScale());
    twin.setHold(ownHold);
    twin.setActive(switchedOn);
    // Attached in the original's order, so that a search by class finds the counterpart of what it
    // finds on the original.
    for (const auto& component : components)
        twins.add(*component, twin.attach(component->componentType().make()));
    for (const Transform* child : below)
        static_cast<const Object*>(child)->copyShape(twin, twins);
    return twin;
}
