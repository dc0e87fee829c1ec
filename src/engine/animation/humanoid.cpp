/*
 * Turns a set of body measurements into the skeleton's rest pose. One table, built anew from the
 * proportions on each call, gives a joint's name, parent and offset; the name and parent lookups,
 * the rest positions and the scene objects are drawn from it, so they can't disagree. Rows stand
 * in the order of the `Bone` enum, because a bone's number is used as its index.
 */
#include "engine/animation/humanoid.h"

#include "engine/asset/asset_node.h"
#include "engine/scene/scene_object.h"

#include <array>

namespace scrimo {
namespace {

using enum Bone;

struct Joint {
    std::string_view name;
    std::optional<Bone> parent;
    Vec3 offset; ///< From the parent.
};

std::array<Joint, boneCount> Joints(const Proportions& build) {
    const Vec3 halfArm = axis::down * (build.arm / 2);
    const Vec3 halfLeg = axis::down * (build.leg / 2);
    // Shoulders end up at 0.3 + 0.52 = 0.82 of the torso's length above the hips.
    const float chestHeight = 0.3f * build.torso;
    const float shoulderHeight = 0.52f * build.torso;
    const Vec3 hips = axis::up * (build.ankle + build.leg);
    // Level with the wrists of hanging arms. With the default build that is 0.68 + 0.168 + 0.2912
    // - 0.56 = 0.5792 above the floor.
    const Vec3 hands = hips + axis::up * (chestHeight + shoulderHeight - build.arm);
    return {{
        {"Hips", {}, hips},
        {"Chest", Hips, {0, chestHeight, 0}},
        {"Head", Chest, {0, build.torso - chestHeight, 0}},
        {"UpperArmL", Chest, {-build.shoulderWidth, shoulderHeight, 0}},
        {"ForearmL", UpperArmL, halfArm},
        {"HandL", ForearmL, halfArm},
        {"UpperArmR", Chest, {build.shoulderWidth, shoulderHeight, 0}},
        {"ForearmR", UpperArmR, halfArm},
        {"HandR", ForearmR, halfArm},
        {"ThighL", Hips, {-build.hipWidth, 0, 0}},
        {"ShinL", ThighL, halfLeg},
        {"FootL", ShinL, halfLeg},
        {"ThighR", Hips, {build.hipWidth, 0, 0}},
        {"ShinR", ThighR, halfLeg},
        {"FootR", ShinR, halfLeg},
        {"Tail", Hips, {0, 0, -build.back}},
        {"Scarf", Chest, {0, 0.65f * build.torso, -build.back}},
        {"WingL", Chest, {-0.1f, 0.45f * build.torso, -build.back}},
        {"WingR", Chest, {0.1f, 0.45f * build.torso, -build.back}},
        {"EarL", Head, {-0.15f, 0.48f, 0}},
        {"EarR", Head, {0.15f, 0.48f, 0}},
        {"Grip", {}, hands + axis::right * build.shoulderWidth},
        {"Hold", {}, hands},
    }};
}

Joint JointOf(Bone bone, const Proportions& build = {}) { return Joints(build)[static_cast<std::size_t>(bone)]; }

} // namespace

void ReadAsset(const AssetNode& node, Proportions& proportions) {
    AssetFields(node)
        .Read("ankle", proportions.ankle)
        .Read("leg", proportions.leg)
        .Read("hipWidth", proportions.hipWidth)
        .Read("torso", proportions.torso)
        .Read("shoulderWidth", proportions.shoulderWidth)
        .Read("arm", proportions.arm)
        .Read("back", proportions.back)
        .Finish();
    // The rig divides by the limb lengths when it bends arms and legs, so neither may be 0.
    if (proportions.leg <= 0 || proportions.arm <= 0) {
        node.Fail("'leg' and 'arm' must be above 0");
    }
}

std::string_view BoneName(Bone bone) { return JointOf(bone).name; }
std::optional<Bone> ParentOf(Bone bone) { return JointOf(bone).parent; }

// Adds up offsets along the parents without turning them, which holds because no bone is turned at
// rest.
Vec3 RestPosition(Bone bone, const Proportions& proportions) {
    const Joint joint = JointOf(bone, proportions);
    return joint.parent ? RestPosition(*joint.parent, proportions) + joint.offset : joint.offset;
}

void BuildHumanoid(SceneObject& model, const Proportions& proportions) {
    std::vector<SceneObject*> bones;
    for (const Joint& joint : Joints(proportions)) {
        // Indexing `bones` here relies on a parent's row coming before those of its children.
        SceneObject& parent = joint.parent ? *bones[static_cast<std::size_t>(*joint.parent)] : model;
        bones.push_back(&parent.AddChild(std::string(joint.name)));
        bones.back()->SetLocalPosition(joint.offset);
    }
}

} // namespace scrimo
