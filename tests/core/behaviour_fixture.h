#pragma once

#include "core/touch_object.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "support/stage.h"

/// A level below the root, and a diary of its messages and callbacks.
class BehaviourFixture : public testing::Test {
protected:
    BehaviourFixture() {
        ObjBase::initROOT();
        if (!Camera::main())
            Templates::create("camera"); // As the root of the whole game makes it.
        level = Object::create("level", ObjBase::Root);
        level->setHold(Hold::obeys);
        Object::create("listener", ObjBase::Root)->add<Listener>()->diary = &diary;
    }

    /// Builds an object in the level and starts it, so that its times count from now.
    Ref<Object> place(std::string_view yaml) {
        const Ref<Object> object = build(yaml, level);
        World::get().startPending();
        return object;
    }

    /// An object with one component, given as "Class: {fields}".
    Ref<Object> placeWith(std::string_view component) {
        return place(fmt::format("components: {{{}}}", component));
    }

    static void send(std::string message) { ObjBase::SendMessageDown(std::move(message)); }
    static void tap(Ref<Object> object) { object->get<TouchObject>()->activateOnTap(); }

    /// A callback that writes a word into the diary.
    template <class... Args>
    Callback<Args...> note(std::string word) {
        return Callback<Args...>::unowned([this, word](Args...) { diary.push_back(word); });
    }

    int count(std::string_view word) const { return static_cast<int>(std::ranges::count(diary, word)); }

    Ref<Object> level;
    std::vector<std::string> diary;

private:
    struct Listener : ObjBase {
        void CatchMessage(const std::string& message) override { diary->push_back(message); }
        std::vector<std::string>* diary = nullptr;
    };
};
