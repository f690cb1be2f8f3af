#pragma once

#include "engine/scene/fields.h"

#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

/// In the public section of a component: names its base, then the fields that a scene file may set
/// and a copy takes along, and the operations that an `Event` may call.
#define COMPONENT(Class, Base, ...)                                                                          \
    using OwnComponent = Class;                                                                              \
    using BaseComponent = Base;                                                                              \
    static const ComponentType registeredType;                                                               \
    const ComponentType& componentType() const override;                                                     \
    FIELDS(Class, __VA_ARGS__)

/// In the component's source file: makes it known to scene files. It stands apart from `COMPONENT`
/// so that the code for the fields is compiled once, not wherever the header is included.
#define REGISTER_COMPONENT(Class)                                                                            \
    const ComponentType& Class::componentType() const {                                                      \
        return registeredType;                                                                               \
    }                                                                                                        \
    const ComponentType Class::registeredType(#Class, std::type_identity<Class>{})

/// What the engine knows of one component class.
class ComponentType {
public:
    template <class T>
    ComponentType(std::string_view name, std::type_identity<T>);

    static const ComponentType* find(std::string_view name);
    /// Every registered class, by name.
    static std::vector<const ComponentType*> all();

    std::string_view name() const { return className; }
    /// Whether this is the class of that name or derives from it.
    bool isA(std::string_view name) const;
    /// The same for a registered class: a few comparisons of pointers.
    bool isA(const ComponentType& other) const {
        for (const ComponentType* type = this; type; type = type->base)
            if (type == &other)
                return true;
        return false;
    }
    /// Null for a class that cannot stand by itself.
    std::unique_ptr<Component> make() const;
    /// Sets fields from a map of names and values.
    void read(const Data& fields, Component& component) const;
    void copy(const Component& from, Component& to, const Twins& twins) const;
    Operation findOperation(std::string_view name) const;

private:
    void enlist() const;

    std::string_view className;
    const ComponentType* base = nullptr;
    Component* (*construct)() = nullptr;
    bool (*readOwn)(const Data& entry, Component&) = nullptr;
    void (*copyOwn)(const Component&, Component&, const Twins&) = nullptr;
    std::vector<std::pair<std::string_view, Operation>> operations;
};

template <class T>
ComponentType::ComponentType(std::string_view name, std::type_identity<T>) : className(name) {
    // Lookups by class trust this chain, so it must be the classes' own.
    static_assert(std::is_same_v<typename T::OwnComponent, T>, "the class lists itself with COMPONENT");
    static_assert(std::is_base_of_v<typename T::BaseComponent, T>, "COMPONENT names a base of the class");
    if constexpr (!std::is_same_v<typename T::BaseComponent, Component>)
        base = &T::BaseComponent::registeredType;
    if constexpr (std::is_default_constructible_v<T>)
        construct = []() -> Component* { return new T; };
    readOwn = [](const Data& entry, Component& component) {
        T& self = static_cast<T&>(component);
        return readEntry(entry, self, &self.Component::object());
    };
    copyOwn = [](const Component& from, Component& to, const Twins& twins) {
        copyField(static_cast<const T&>(from), static_cast<T&>(to), twins);
    };
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_public | mod_function>>([this](auto member) {
        operations.emplace_back(
            member.name, [](Component& self) { (static_cast<T&>(self).*decltype(member)::pointer)(); });
    });
    enlist();
}
