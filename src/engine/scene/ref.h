#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>
#include <vector>

/// Thrown by the use of an empty `Ref`.
class EmptyHandle : public std::logic_error {
public:
    using std::logic_error::logic_error;
    [[noreturn]] static void raise(const std::type_info& type);
};

/// What a `Ref` can point at. Each has a slot in one table of counters; a handle remembers the
/// count it saw, and is empty once that has moved on.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// Destroyed things stay in memory until the end of the frame, so they can still be asked.
    bool isDestroyed() const { return !life.isCurrent(); }

protected:
    Referable();
    ~Referable();

    /// Empties every handle to this.
    void expire();

private:
    template <class T>
    friend class Ref;

    struct Life {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        bool isCurrent() const { return generations[slot] == generation; }
    };

    static std::vector<std::uint32_t> generations;
    Life life;
};

/// A handle to an object or a component, empty from the moment its target is destroyed.
/// It is as cheap to copy as a pointer, and never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : pointer(target) {
        if (target)
            life = static_cast<const Referable*>(target)->life;
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or null.
    T* get() const { return pointer && life.isCurrent() ? pointer : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        if (!get())
            EmptyHandle::raise(typeid(T));
        return *pointer;
    }
    T* operator->() const { return &**this; }

    /// The same target as a derived class; empty when it is not one.
    template <class Derived>
    Ref<Derived> as() const {
        return dynamic_cast<Derived*>(get());
    }

    /// All empty handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* pointer = nullptr;
    Referable::Life life;
};
