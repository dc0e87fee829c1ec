/*
 * Poses humanoid models and checks where their bones end up in the world. Strike wraps a pose in a
 * machine with a single state, builds a model of the given proportions and steps once, after which
 * At reads the bones. Models in one test share the world and stand in the same place, so their
 * positions can be compared directly.
 */
#include "engine/animation/animator.h"
#include "engine/animation/humanoid.h"
#include "engine/animation/state_machine.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

class HumanoidTest : public WorldTest {
protected:
    /// A model that holds the pose.
    Animator& Strike(const std::string& pose, const Proportions& build = {}, bool isMirrored = false) {
        // A state needs at least two keys, so the same pose is given on frames 0 and 1 and the
        // model stands still.
        const std::string text = "{rig: humanoid, start: Still, mirror: IsLeft, parameters: {IsLeft: bool}, "
                                 "states: {Still: {keys: {0: it, 1: it}}}, poses: {it: " +
                                 pose + "}}";
        SceneObject& model = CreateObject("Model");
        BuildHumanoid(model, build);
        // A deque does not move its elements when it grows at the end, so the machine of an
        // earlier model stays where it is when a test strikes a second pose.
        Animator& animator = model.Add<Animator>().Load(
            PerWorld<std::deque<StateMachine>>().emplace_back(AssetNode::Parse(text, "pose").As<StateMachine>()));
        animator.SetBool("IsLeft", isMirrored);
        world.Step();
        return animator;
    }

    static Vec3 At(const Animator& animator, Bone bone) { return animator.FindBone(BoneName(bone))->Position(); }
};

TEST_F(HumanoidTest, AnEmptyPoseIsTheRestPose) {
    const Animator& model = Strike("{}");
    for (std::size_t index = 0; index < boneCount; ++index) {
        const auto bone = static_cast<Bone>(index);
        EXPECT_THAT(At(model, bone), IsNear(RestPosition(bone, {}))) << BoneName(bone);
        // Angles are compared with a small tolerance, as rotations pass through rounded
        // arithmetic.
        EXPECT_LT(Angle(model.FindBone(BoneName(bone))->Rotation(), Quat{}), 0.2f) << BoneName(bone);
    }
}

TEST_F(HumanoidTest, LimbsReachTheirTargetsWhateverTheBuild) {
    for (const Proportions& build : {Proportions{}, {.leg = 0.35f, .hipWidth = 0.25f, .arm = 0.8f}}) {
        const Animator& model = Strike(
            "{pelvis: [0, -.3, .1], hips: [10, 30], chest: [20, -40], footL: [0, 0, .4], handR: [0, 0, 1.2]}", build);
        // Foot targets scale with the leg: 0.4 becomes 0.14 for a leg of 0.35. The foot stays flat
        // at ankle height although the pelvis sinks and the hips turn.
        EXPECT_THAT(At(model, Bone::FootL), IsNear({-build.hipWidth, build.ankle, 0.4f * build.leg}));
        EXPECT_THAT(model.FindBone("FootL")->Up(), IsNear(axis::up));
        EXPECT_GT(At(model, Bone::ShinR).z, At(model, Bone::ThighR).z) << "knees bend forward";
        // Measured from the shoulder, and straight ahead despite the turned chest. With an arm of
        // 0.8, a target of 1.2 lies 0.96 away, which the arm reaches by stretching.
        EXPECT_THAT(At(model, Bone::HandR) - At(model, Bone::UpperArmR), IsNear({0, 0, 1.2f * build.arm}));
        EXPECT_THAT(model.FindBone("HandR")->Scale(), IsNear({1, 1, 1})) << "only the arm stretches";
    }
}

TEST_F(HumanoidTest, AMirroredPoseHoldsThingsInTheOtherHand) {
    const std::string pose = "{spin: [20, 50], size: [1.2], chest: [10, 35, 5], handR: [.2, .3, .6, 1, 20, 30]}";
    const Animator& plain = Strike(pose);
    const Animator& mirrored = Strike(pose, {}, true);
    EXPECT_THAT(At(plain, Bone::Grip), IsNear(At(plain, Bone::HandR)));
    EXPECT_THAT(At(mirrored, Bone::Grip), IsNear(At(mirrored, Bone::HandL)));
    // Mirroring swaps left and right and negates x, so the left forearm is compared with the right
    // one of the plain model.
    EXPECT_THAT(At(mirrored, Bone::ForearmL), IsNear(At(plain, Bone::ForearmR) * Vec3(-1, 1, 1)));
    EXPECT_THAT(At(plain, Bone::Hold), IsNear((At(plain, Bone::HandL) + At(plain, Bone::HandR)) / 2.0f));
}

} // namespace
} // namespace scrimo
