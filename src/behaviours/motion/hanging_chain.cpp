#include "behaviours/motion/hanging_chain.h"

#include "core/sprites/sprite_2d.h"
#include "engine/physics/joint.h"
#include "engine/scene/templates.h"

REGISTER_COMPONENT(ObjectChains);

namespace {

void makeSwing(Body& body, Lock lock, float mass) {
    body.lock = lock;
    body.mass = mass;
    body.useGravity = true;
}

float heightOf(const Object& link) {
    const Ref<Sprite2D> sprite = link.get<Sprite2D>();
    return sprite ? sprite->Size().y : link.localScale().y;
}

} // namespace

void ObjectChains::copyStateFrom(const Component& original) {
    isBuilt = static_cast<const ObjectChains&>(original).isBuilt;
}

void ObjectChains::whenCreated() {
    if (std::exchange(isBuilt, true))
        return;
    coreObject = object().child(object().childCount() - 1);
    if (!coreObject || chainsNumber < 1)
        throw std::invalid_argument("a chain needs at least one link and a child to hang");
    Log::info("{}", coreObject->name());

    chainLast = object();
    for (int i = 0; i < chainsNumber; ++i)
        addLink(i % 2 == 0 ? chainName1 : chainName2);
    hangCore();
}

void ObjectChains::addLink(const std::string& templateName) {
    const Vec3 place = chainLast->position() - Vec3(0, chainDistance, 0);
    const Ref<Object> link = Templates::createAt(templateName, place, chainLast->rotation());
    if (!link)
        throw std::invalid_argument(fmt::format("there is no template '{}'", templateName));
    link->setParent(chainLast);
    link->add<HingeJoint>();
    const Ref<Body> body = link->get<Body>();
    makeSwing(*body, chains.empty() ? Lock::position | Lock::plane : Lock::plane, chainMass);

    if (const Ref<HingeJoint> hinge = chainLast->get<HingeJoint>()) {
        hinge->connectedBody = body;
        hinge->anchor = link->localPosition();
        hinge->axis = {0, 0, 1};
    }
    chainLast = chains.emplace_back(link);
}

void ObjectChains::hangCore() {
    coreObject->setPosition(chainLast->position() - Vec3(0, heightOf(*chainLast), 0));
    if (!coreObject->get<Body>())
        makeSwing(*coreObject->add<Body>(), Lock::plane, chainMass);
    chainLast->get<HingeJoint>()->connectedBody = coreObject->get<Body>();
}
