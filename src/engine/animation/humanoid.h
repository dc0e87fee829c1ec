#pragma once

#include "engine/math/vector.h"

#include <optional>
#include <string_view>

namespace scrimo {

class AssetNode;
class SceneObject;

/// The skeleton that all fighters share; parents come before their children. The model stands on y = 0 and faces +z.
/// At rest no bone is turned: arms and legs hang down -y, and toes point along +z.
enum class Bone {
    Hips,
    Chest,
    Head, ///< The neck joint; the head sits above it.
    UpperArmL,
    ForearmL,
    HandL,
    UpperArmR,
    ForearmR,
    HandR,
    ThighL,
    ShinL,
    FootL,
    ThighR,
    ShinR,
    FootR,
    Tail,
    Scarf,
    WingL,
    WingR,
    EarL,
    EarR,
    Grip, ///< Follows the acting hand: the right one, or the left when the pose is mirrored. For things held.
    Hold  ///< Midway between the hands, and never turned. For things carried in both.
};

inline constexpr std::size_t boneCount = static_cast<std::size_t>(Bone::Hold) + 1;

/// What sets one fighter's build apart. Poses say where hands and feet reach, so they fit any build.
struct Proportions {
    float ankle = 0.10f;         ///< Above the floor.
    float leg = 0.58f;           ///< From hip to ankle.
    float hipWidth = 0.14f;      ///< From the middle.
    float torso = 0.56f;         ///< From hips to neck.
    float shoulderWidth = 0.27f; ///< From the middle.
    float arm = 0.56f;           ///< From shoulder to wrist.
    float back = 0.18f;          ///< How far behind the spine the tail, the scarf and the wings begin.
};

void ReadAsset(const AssetNode& node, Proportions& proportions);

/// Also the name of the bone's object.
std::string_view BoneName(Bone bone);
/// None for the bones that are children of the model itself.
std::optional<Bone> ParentOf(Bone bone);
/// In the model's space.
Vec3 RestPosition(Bone bone, const Proportions& proportions);

/// Adds an object for each bone, at rest, under `model`.
void BuildHumanoid(SceneObject& model, const Proportions& proportions);

} // namespace scrimo
