#pragma once

#include "engine/scene/ref.h"

#include <functional>
#include <utility>

class Component;

/// A function that belongs to a component and does nothing once that is gone.
///
///     button->onTapActionExtern = {this, &GameRun::onUp};
///     item->onDone = {this, [this, index] { collect(index); }};
template <class... Args>
class Callback {
    using Function = std::function<void(Args...)>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Class, class Result>
    Callback(Owner* owner, Result (Class::*operation)(Args...))
        : Callback(owner, [owner, operation](Args... args) { (owner->*operation)(args...); }) {}

    Callback(Ref<Component> owner, Function function) : owner(owner), function(std::move(function)) {}

    /// For code that outlives every component, such as statics and tests.
    static Callback unowned(Function function) {
        Callback callback(nullptr, std::move(function));
        callback.needsOwner = false;
        return callback;
    }

    /// Whether a call would do anything.
    explicit operator bool() const { return function && (owner || !needsOwner); }
    bool isOwnedBy(const Component* component) const { return component && owner.get() == component; }

    /// Runs a copy, so the function may replace or clear the callback that holds it.
    void operator()(Args... args) const {
        if (*this)
            Function{function}(args...);
    }

private:
    Ref<Component> owner;
    Function function;
    bool needsOwner = true;
};

using Action = Callback<>;
