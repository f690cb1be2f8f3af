#pragma once

#include "core/behaviour_fixture.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

class EffectFixture : public BehaviourFixture {
protected:
    /// "thing": a picture with a collider and the given component. Its atlas has "num-0" to "num-9".
    Ref<Object> thingWith(std::string_view component, std::string_view children = "") {
        return place(fmt::format(
            "{{name: thing, sprite: interface/glow, components: {{BoxCollider: {{}}, {}}}, children: [{}]}}",
            component, children));
    }

    static float alpha(Ref<Object> object) { return object->get<MeshRenderer>()->alpha(); }
    static bool isSolid(Ref<Object> object) { return object->get<Collider>()->isEnabled(); }
    static std::string picture(Ref<Object> object) { return object->get<SpriteTextureMap2D>()->pictureName; }

    /// The objects that carry a `T`, anywhere.
    template <class T>
    static std::vector<Ref<Object>> allWith() {
        std::vector<Ref<Object>> objects;
        for (const Ref<T>& component : Scene::findAll<T>())
            objects.emplace_back(component->object());
        return objects;
    }
};
