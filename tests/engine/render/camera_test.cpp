/*
 * Checks where a camera puts points on the screen and how shots steer it. The fixture owns one
 * camera rig; a test adds shots and targets as scene objects, steps the world so that they take
 * effect, and then reads the camera's position, lens or view. Screen size is a value of the world,
 * so a test can swap it between steps.
 */
#include "engine/render/camera/virtual_camera.h"
#include "engine/render/screen.h"
#include "engine/render/world_bend.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

class Cameras : public WorldTest {
protected:
    SceneObject& At(Vec3 position) {
        SceneObject& object = CreateObject("Thing");
        object.SetPosition(position);
        return object;
    }

    VirtualCamera& Framing(std::initializer_list<TargetGroup::Target> targets) {
        SceneObject& object = CreateObject("Shot");
        object.SetRotation(Euler(16, 0, 0));
        auto& shot = object.Add<VirtualCamera>();
        shot.group = object.Add<TargetGroup>();
        shot.group->targets = targets;
        // Without damping, a single step brings the camera to its final place.
        shot.damping = 0;
        return shot;
    }

    // Viewport coordinates run from 0 to 1, so a visible point is less than 0.5 from the centre on
    // both axes. The depth check rejects points behind the camera, whose x and y could still fall
    // in range.
    bool Sees(Vec3 point) const {
        const Vec3 seen = camera.WorldToViewport(point);
        return seen.z > 0 && std::max(std::abs(seen.x - 0.5f), std::abs(seen.y - 0.5f)) < 0.5f;
    }

    Camera& camera = AddCameraRig(CreateObject("Rig"));
};

TEST_F(Cameras, ScreenPointsRaysAndTheProjectionAgreeOnEveryScreen) {
    camera.Object().SetLocalPlacement({1, 4, -12}, Euler(15, 10, 0));
    const Vec3 point{4, 2, 1};
    for (const Screen screen : {Screen{1024, 768}, Screen{1280, 720}, Screen{2520, 1080}}) {
        PerWorld<Screen>() = screen;
        const Vec3 pixel = camera.WorldToScreen(point);
        EXPECT_THAT(camera.ScreenToRay(pixel).At(Distance(camera.Position(), point)), IsNear(point));

        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which the halving and the shift turn into the viewport's 0
        // to 1; w itself is the depth.
        EXPECT_THAT(Vec3(Vec2(clip) / clip.w * 0.5f + 0.5f, clip.w), IsNear(camera.WorldToViewport(point)));
    }
    EXPECT_LT(camera.WorldToScreen({0, 0, -30}).z, 0);
}

TEST_F(Cameras, TheHighestPriorityIsBlendedToAndLeftAgain) {
    At({0, 0, -10}).Add<VirtualCamera>();
    world.Step();
    EXPECT_THAT(camera.Position(), IsNear({0, 0, -10})) << "the first shot is a cut";

    auto& close = At({4, 0, -10}).Add<VirtualCamera>();
    close.priority = 20;
    close.fieldOfView = 50;
    close.blendSeconds = 1;
    // Has to lose to the shots with higher priority, or x = 99 would drag the camera away.
    At({99, 0, 0}).Add<VirtualCamera>().priority = 5;
    world.RunFor(0.5f);
    // Half of the one-second blend has passed: x is midway from 0 to 4, and the lens midway from
    // 30 to 50.
    EXPECT_THAT(camera.Position(), IsNear({2, 0, -10}));
    EXPECT_NEAR(camera.fieldOfView, 40, 0.01f);

    close.Object().SetActive(false);
    world.RunFor(1);
    EXPECT_THAT(camera.Position(), IsNear({0, 0, -10}));
}

TEST_F(Cameras, AShotFollowsAndAimsBesideItsTargetAndLeavesTheShakeAlone) {
    auto& shot = At({}).Add<VirtualCamera>();
    shot.follow = shot.lookAt = At({5, 1, 0});
    shot.trackedObjectOffset = {1, 0, 0};
    world.Step();
    EXPECT_THAT(camera.Position(), IsNear(Vec3(5, 1, 0) + shot.followOffset));
    EXPECT_THAT(camera.Forward(), IsNear(Direction(camera.Position(), {6, 1, 0})));

    // This local rotation stands for the shake; the next step must steer the camera without
    // overwriting it.
    camera.Object().SetLocalRotation(Yaw(3));
    world.Step();
    EXPECT_NEAR(Angle(camera.Object().LocalRotation(), Quat()), 3, 0.01f);
}

TEST_F(Cameras, AGroupIsKeptInViewOnEveryScreen) {
    Framing({{At({-9, 1, -3}), 3, 2}, {At({7, 1, 3}), 0.5f, 1}, {At({0, 4, 0}), 0.5f, 1}});
    for (const Screen screen : {Screen{1024, 768}, Screen{2520, 1080}}) {
        PerWorld<Screen>() = screen;
        world.Step();
        // Each point lies just inside its target's radius: -9 - 1.8 = -10.8 for radius 2, and 7 +
        // 0.8 and 4 + 0.8 for radius 1.
        EXPECT_TRUE(Sees({-10.8f, 1, -3}) && Sees({7.8f, 1, 3}) && Sees({0, 4.8f, 0}));
        EXPECT_FALSE(Sees({-14, 1, -3})) << "and no wider than it needs";
    }
}

TEST_F(Cameras, AGroupStaysWithItsHeavyMembersAndForgetsThoseThatAreGone) {
    SceneObject& other = At({28, 1, 0});
    const VirtualCamera& shot = Framing({{At({-20, 1, 0}), 3, 2}, {other, 0.5f, 1}});
    world.Step();
    EXPECT_TRUE(Sees({-20, 1, 0}));

    other.SetPosition({1000, 1000, 0});
    world.Step();
    // The light member is now too far off to count, so the heavy one is framed as if alone, at the
    // minimum distance.
    EXPECT_NEAR(Distance(camera.Position(), {-20, 1, 0}), shot.group->minDistance, 0.01f);
}

TEST_F(Cameras, TheFitterWidensTheLensWithItsMultiplier) {
    auto& fitter = camera.Object().Add<FieldOfViewFitter>();
    fitter.camera = camera;
    fitter.target = At({0, 0, 10});
    for (const float zoom : {1.0f, 2.5f}) {
        fitter.zoomMultiplier = zoom;
        world.RunFor(2);
        EXPECT_NEAR(camera.WorldToViewport({0, fitter.targetRadius * zoom, 10}).y, 1, 1e-3f);
    }
}

TEST_F(Cameras, AFollowerStaysWhereItsTargetAppearsInTheBentWorld) {
    auto& bend = CreateObject("Stage").Add<WorldBend>();
    bend.bend = {.sideways = 0.01f, .away = 0.1f};
    auto& follower = CreateObject("Proxy").Add<BendFollower>();
    follower.target = At({10, 5, 2});
    world.Step();
    // The drop of 1.4 equals 0.01 * 10 * 10 + 0.1 * 2 * 2, which takes y from 5 to 3.6.
    EXPECT_THAT(follower.Position(), IsNear({10, 3.6f, 2}));

    bend.Object().Destroy();
    world.Step();
    EXPECT_THAT(follower.Position(), IsNear({10, 5, 2}));
}

} // namespace
} // namespace scrimo
