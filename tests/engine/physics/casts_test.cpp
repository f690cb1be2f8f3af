/*
 * Casts rays and spheres into small scenes built from text and compares the hits with positions
 * worked out by hand. Four of the five tests go through pick, which looks along +z at a point of
 * the plane and names what is met first, so a shape is checked by probing just inside and just
 * outside its edges. Objects are changed between casts with no frame run in between, so a cast has
 * to see the scene as it stands at that moment.
 */
#include "engine/physics/physics.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/picture.h"
#include "support/stage.h"

namespace {

constexpr Vec3 inwards{0, 0, 1};

// The cast starts 500 in front of the plane z = 0, so of two things at one point the one with the
// smaller z is met first. A radius of 0 probes a single point, and a miss gives an empty name.
std::string pick(Vec2 point, float radius = 0) {
    const auto hit = Physics::castSphere({point, -500}, radius, inwards);
    return hit ? hit->object->name() : "";
}

/// Like a sprite, it has no mesh until it starts or is asked for one.
class LatePicture : public Component, public MeshBuilder {
public:
    COMPONENT(LatePicture, Component)
    void ensureMesh() override { object().getOrAdd<MeshFilter>()->mesh = Mesh::quad({-40, 0, 80, 100}); }
};
REGISTER_COMPONENT(LatePicture);

// In the mirrored case the box's centre goes to 50 * -2 = -100 with half a width of 20, so its
// edge at -120 lies between -119 and -121; its z scale of 0 does not hide it. The sphere scaled by
// -2 has radius 20 around (0, -10), which puts (14, -24) 19.8 away and (15, -25) 21.2 away. The
// box without a size takes the rectangle of the mesh, and being a trigger does not keep it from
// being hit.
TEST(Casts, MeetEachShapeUpToItsEdgeUnderAnyScale) {
    const struct {
        const char* object;
        Vec2 inside, outside;
    } cases[] = {
        {"components: {BoxCollider: {size: [100, 40, 0]}}", {49, 19}, {51, 19}},
        {"rotation: 90, components: {BoxCollider: {size: [100, 40, 0]}}", {19, 49}, {21, 0}},
        {"rotation: [0, 180, 0], components: {BoxCollider: {size: [20, 20], centre: [50, 0]}}",
         {-50, 0},
         {-39, 0}},
        {"scale: [-2, 1, 0], components: {BoxCollider: {size: [20, 20, 9], centre: [50, 0]}}",
         {-119, 0},
         {-121, 0}},
        {"scale: -2, components: {SphereCollider: {radius: 10, centre: [0, 5]}}", {14, -24}, {15, -25}},
        {"components: {CapsuleCollider: {radius: 10, height: 100}}", {7, 47}, {8, 48}},
        {"scale: [2, 1], components: {CapsuleCollider: {radius: 10, height: 100, axis: x}}",
         {99, 0},
         {0, 11}},
        {"components: {MeshFilter: {mesh: [0, 0, 60, 30]}, BoxCollider: {isTrigger: true}}",
         {59, 29},
         {-1, 15}},
    };
    for (const auto& [description, inside, outside] : cases) {
        SCOPED_TRACE(description);
        const auto object = build(fmt::format("{{name: it, {}}}", description));
        EXPECT_EQ(pick(inside), "it");
        EXPECT_EQ(pick(outside), "");
        // Each outside point is less than 45 from its shape, so a sphere of that radius touches
        // it.
        EXPECT_EQ(pick(outside, 45), "it");
        // With no extent in x and y there is nothing to hit, even for a wide sphere aimed at the
        // object's own origin.
        object->setLocalScale({0, 0, 1});
        EXPECT_EQ(pick({0, 0}, 45), "") << "scaled to nothing";
        object->destroy();
    }
}

TEST(Casts, ReportPointsNormalsAndDistancesNearestFirst) {
    build(R"(
- {name: wall, position: [200, 0], components: {BoxCollider: {size: [20, 400, 0]}}}
- {name: ball, position: [100, 0], components: {SphereCollider: {radius: 25}}}
- {name: around, components: {SphereCollider: {radius: 50}}})");

    // The direction need not have length 1. At height 15 the ball is met 20 before its centre,
    // since 25² - 15² = 20², which gives x = 80 and the normal (-20, 15) / 25. The wall is built
    // first yet listed second, because distance decides the order.
    const auto hits = Physics::castRayAll({0, 15, 0}, {3, 0, 0});
    ASSERT_EQ(hits.size(), 2u) << "the collider in which a cast starts does not count";
    EXPECT_THAT(hits[0].point, isNear({80, 15, 0}));
    EXPECT_THAT(hits[0].normal, isNear({-0.8f, 0.6f, 0}));
    EXPECT_THAT(hits[1].point, isNear({190, 15, 0}));
    EXPECT_THAT(hits[1].normal, isNear({-1, 0, 0}));
    // The limit of 189 falls between the hits at 80 and 190.
    EXPECT_EQ(Physics::castRayAll({0, 15, 0}, {1, 0, 0}, 189).size(), 1u);
    // The sphere passes above both round colliders and touches the wall's face at 190 when its
    // centre has travelled 190 - 30 = 160.
    EXPECT_NEAR(Physics::castSphere({0, 100, 0}, 30, {1, 0, 0})->distance, 160, 0.01f);
    EXPECT_FALSE(Physics::castRay({0, 15, 0}, {}));
}

TEST(Casts, PickWhatIsDrawnOnTopAndSeeEveryChangeAtOnce) {
    const auto root = build(R"(
children:
  - {name: first, components: {BoxCollider: {size: [50, 50, 0]}}}
  - {name: second, components: {BoxCollider: {size: [50, 50, 0]}}}
  - {name: behind, position: [0, 0, 1], components: {BoxCollider: {size: [50, 50, 0]}}})");
    EXPECT_EQ(pick({0, 0}), "second");
    // At equal depth the later sibling is picked, so moving the second to the front of the list
    // brings up the first.
    root->find("second")->setSiblingIndex(0);
    EXPECT_EQ(pick({0, 0}), "first");
    root->find("first")->get<Collider>()->setEnabled(false);
    EXPECT_EQ(pick({0, 0}), "second");
    root->find("second")->setActive(false);
    EXPECT_EQ(pick({0, 0}), "behind");
    root->setLocalPosition({300, 0, 0});
    EXPECT_EQ(pick({0, 0}), "");
    EXPECT_EQ(pick({300, 0}), "behind");
}

TEST(Casts, SeeEveryTurnAndScaleOfAnAncestorAfterAMoveThatKeptThem) {
    const auto hinge = build("{children: [{name: bar, components: {BoxCollider: {size: [100, 20, 0]}}}]}");
    EXPECT_EQ(pick({45, 0}), "bar");
    hinge->setLocalPosition({200, 0, 0});
    EXPECT_EQ(pick({245, 0}), "bar");

    hinge->setLocalAngle(90);
    EXPECT_EQ(pick({200, 45}), "bar");
    EXPECT_EQ(pick({245, 0}), "");

    // A move and then a scale before the next cast: the scale must not be lost behind the move.
    hinge->setLocalPosition({0, 0, 0});
    // The hinge is turned by 90, so its y scale thickens the bar along world x: half a thickness
    // of 10 becomes 20. The point at x = 15 is hit only if both the turn and the scale are seen.
    hinge->setLocalScale({1, 2, 1});
    EXPECT_EQ(pick({15, 45}), "bar");
    EXPECT_EQ(pick({25, 0}), "");

    const auto turned = build("{rotation: 90}");
    turned->setLocalPosition({0, 0, 0});
    // The bar keeps its local pose but takes the turn of its new parent and loses the hinge's
    // scale. It now reaches 50 along y and 10 along x, so (0, 15) proves the turn and (15, 0) the
    // lost scale.
    hinge->find("bar")->setParent(turned, Keep::localPose);
    EXPECT_EQ(pick({0, 45}), "bar");
    EXPECT_EQ(pick({0, 15}), "bar");
    EXPECT_EQ(pick({15, 0}), "");
}

TEST(Casts, ABoxFitsAPictureThatHasNotStartedAndKeepsItsMiddleWhenResized) {
    const auto object = Object::create("sprite");
    object->add<LatePicture>();
    const auto box = object->add<BoxCollider>();
    EXPECT_THAT(box->localSize(), isNear({80, 100, 0}));
    // The mesh spans 0 to 100 in y, so the box's middle is at 50. A height of 20 around it covers
    // 40 to 60, which takes in 59 and leaves out 39.
    box->setSize({200, 20, 0});
    EXPECT_EQ(pick({99, 59}), "sprite");
    EXPECT_EQ(pick({0, 39}), "");
}

} // namespace
