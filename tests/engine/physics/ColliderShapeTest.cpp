#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace engine;
using testing_support::PhysicsFixture;

namespace {

struct OverlapCase {
    const char* label;
    Vec3 bPosition;
    float bYawDegrees;
    Vec3 bScale;
    bool bIsSphere;
    bool overlaps;
};

class OverlapTest : public ::testing::TestWithParam<OverlapCase> {};

// A is a unit box at the origin; B is placed, turned about y and scaled as the case says.
TEST_P(OverlapTest, OrientedVolumes) {
    const OverlapCase& c = GetParam();
    PhysicsFixture p;
    Collider* a = p.Make("A", {0, 0, 0}, true);
    Collider* b = c.bIsSphere ? static_cast<Collider*>(p.Make<SphereCollider>("B", c.bPosition, false))
                              : p.Make("B", c.bPosition, false);
    b->transform().SetEulerAngles({0, c.bYawDegrees, 0});
    b->transform().localScale = c.bScale;
    EXPECT_EQ(Overlaps(a->WorldShape(), b->WorldShape()), c.overlaps);
    EXPECT_EQ(Overlaps(b->WorldShape(), a->WorldShape()), c.overlaps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapTest,
    ::testing::Values(OverlapCase{"FacesTouching", {1, 0, 0}, 0, {1, 1, 1}, false, true},
                      OverlapCase{"JustApart", {1.01f, 0, 0}, 0, {1, 1, 1}, false, false},
                      // Turned 45 degrees, B's corner reaches 0.707 towards A along x.
                      OverlapCase{"TurnedCornerReaches", {1.15f, 0, 0}, 45, {1, 1, 1}, false, true},
                      OverlapCase{"TurnedCornerShort", {1.25f, 0, 0}, 45, {1, 1, 1}, false, false},
                      // On the diagonal the world boxes around both overlap but the turned box's face is
                      // 1.556 from A's centre along the diagonal, past A's corner (0.707) plus its half size.
                      OverlapCase{
                          "DiagonalBoundsOverlapBoxesDoNot", {1.1f, 0, 1.1f}, 45, {1, 1, 1}, false, false},
                      OverlapCase{"DiagonalClose", {0.8f, 0, 0.8f}, 45, {1, 1, 1}, false, true},
                      OverlapCase{"ScaledReaches", {1.4f, 0, 0}, 0, {2, 1, 1}, false, true},
                      OverlapCase{"ScaledShort", {1.6f, 0, 0}, 0, {2, 1, 1}, false, false},
                      // Sphere of radius 0.5 near A's corner: inside the world box around it, outside A.
                      OverlapCase{"SphereByTheCorner", {0.9f, 0.9f, 0}, 0, {1, 1, 1}, true, false},
                      OverlapCase{"SphereOnTheFace", {0.95f, 0, 0}, 0, {1, 1, 1}, true, true},
                      OverlapCase{"SphereScaledByItsLargestAxis", {1.4f, 0, 0}, 0, {1, 1, 2}, true, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ColliderShapeTest, BoundsEncloseTheTurnedBoxAndFollowItsCenterOffset) {
    PhysicsFixture p;
    auto* box = p.Make("Box", {10, 0, 0}, false);
    box->center = {0, 1, 0};
    box->size = {2, 2, 2};
    box->transform().SetEulerAngles({0, 45, 0});
    const Aabb b = box->bounds();
    EXPECT_NEAR(b.center.x, 10, 1e-5f);
    EXPECT_NEAR(b.center.y, 1, 1e-5f);
    EXPECT_NEAR(b.extents.x, 1.41421f, 1e-4f);
    EXPECT_NEAR(b.extents.y, 1, 1e-5f);
    EXPECT_NEAR(b.extents.z, 1.41421f, 1e-4f);
}

TEST(ColliderShapeTest, AttachedRigidbodyIsFoundOnTheObjectOrAParent) {
    PhysicsFixture p;
    GameObject* bike = p.fx.engine().CreateObject("Bike");
    auto* body = bike->AddComponent<Rigidbody>();
    GameObject* wheel = bike->AddChild("Wheel");
    auto* wheelCollider = wheel->AddComponent<SphereCollider>();
    auto* loose = p.Make("Loose", {0, 0, 0}, false);
    EXPECT_EQ(wheelCollider->attachedRigidbody(), body);
    EXPECT_EQ(loose->attachedRigidbody(), nullptr);
}

}  // namespace
