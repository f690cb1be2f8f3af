/*
 * Keeps a table of component classes by name, which a ComponentType joins as it is constructed. A
 * type knows only the fields and operations of its own class, so reading, copying and finding an
 * operation begin at the derived class and go on along its bases.
 */
#include "engine/scene/component_type.h"

#include "engine/scene/component.h"

#include <map>

namespace {

std::map<std::string_view, const ComponentType*>& registry() {
    // Built on first use: the registered types are constants in other source files, whose
    // constructors may run before a global map here would exist.
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

} // namespace

void ComponentType::enlist() const {
    registry()[className] = this;
}

const ComponentType* ComponentType::find(std::string_view name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second;
}

std::vector<const ComponentType*> ComponentType::all() {
    std::vector<const ComponentType*> types;
    for (const auto& [name, type] : registry())
        types.push_back(type);
    return types;
}

bool ComponentType::isA(std::string_view name) const {
    return className == name || (base && base->isA(name));
}

std::unique_ptr<Component> ComponentType::make() const {
    return std::unique_ptr<Component>(construct ? construct() : nullptr);
}

void ComponentType::read(const Data& fields, Component& component) const {
    for (const Data& entry : fields.entries()) {
        // The derived class is asked first, so its field hides a base's field of the same name.
        // The key "enabled" works the switch only when no class in the chain lists such a field.
        const ComponentType* type = this;
        while (type && !type->readOwn(entry, component))
            type = type->base;
        if (type)
            continue;
        if (entry.key() != "enabled")
            entry.fail(fmt::format("{} has no field '{}'", className, entry.key()));
        component.setEnabled(entry.boolean());
    }
}

void ComponentType::copy(const Component& from, Component& to, const Twins& twins) const {
    for (const ComponentType* type = this; type; type = type->base)
        type->copyOwn(from, to, twins);
}

Operation ComponentType::findOperation(std::string_view name) const {
    for (const auto& [operationName, operation] : operations)
        if (operationName == name)
            return operation;
    return base ? base->findOperation(name) : nullptr;
}
