#include "engine/animation/humanoid.h"
#include "engine/animation/rig.h"

#include <cstring>

namespace scrimo {
namespace {

/// How much longer than its bones a limb may grow to reach a target; it is what makes a blow look fast.
constexpr float longestStretch = 1.35f;

struct Triple {
    float x, y, z;

    Vec3 Vector() const { return {x, y, z}; }
    /// Leans forward by x, having turned to the right by y, having tilted by z. With the lean last, it stays in the
    /// plane of a side view however far the part has turned.
    Quat Rotation() const { return Part(x, axis::right) * Part(y, axis::up) * Part(z, axis::forward); }

    static Quat Part(float degrees, Vec3 around) {
        return degrees == 0 ? Quat{} : glm::angleAxis(Radians(degrees), around);
    }
};

Quat Pitch(float degrees) { return Triple::Part(degrees, axis::right); }

struct Hand {
    Triple reach; ///< From the shoulder, in arm lengths.
    float size;
    float droop;
    float flare; ///< Swings the elbow outward.
};

struct Foot {
    Triple reach; ///< From where it stands at rest, in leg lengths.
    float point;  ///< Turns the toes down.
    float size;
    float flare; ///< Swings the knee and the toes outward.
};

/// A pose, in the order of the rig's channels. Directions are the body's own, before `spin` turns all of it;
/// only the tail, the scarf, the wings and the ears turn relative to their parents.
struct Dials {
    Triple shift; ///< Moves everything, in leg lengths.
    Triple spin;
    float size;
    Triple pelvis; ///< Moves the hips and leaves the feet, in leg lengths.
    Triple hips, chest, head;
    Hand handL, handR;
    Foot footL, footR;
    Triple tail, scarf;
    Triple wings, ears; ///< Of the right wing and the left ear; the other one mirrors it.
};

/// The shortest turn between two directions of unit length.
Quat Swing(Vec3 from, Vec3 to) {
    const Quat turn(1 + Dot(from, to), Cross(from, to));
    return turn.w > 1e-6f ? glm::normalize(turn) : Pitch(180);
}

Quat Mirrored(Quat rotation) { return {rotation.w, rotation.x, -rotation.y, -rotation.z}; }

/// Places the bones for one pose.
class Solver {
public:
    Solver(const Dials& dials, std::span<const BonePlacement> rest, std::span<BonePlacement> placed)
        : dials_(dials), rest_(rest), placed_(placed) {}

    void Solve(bool isMirrored) {
        std::ranges::copy(rest_, placed_.begin());
        PlaceTrunk();
        PlaceLeg(Bone::ThighL, dials_.footL, -1);
        PlaceLeg(Bone::ThighR, dials_.footR, 1);
        const BonePlacement left = PlaceArm(Bone::UpperArmL, dials_.handL, -1);
        const BonePlacement right = PlaceArm(Bone::UpperArmR, dials_.handR, 1);
        At(Bone::Grip) = InModel(isMirrored ? left : right);
        At(Bone::Hold).position = InModel({.position = (left.position + right.position) / 2.0f}).position;
        PlaceTrimmings();
    }

private:
    /// The far end of a limb, in the body's space.
    struct Reached {
        Vec3 offset;
        Quat rotation; ///< Of the lower bone.
        float stretch = 1;
    };

    static Bone Below(Bone bone, int joints) { return static_cast<Bone>(static_cast<int>(bone) + joints); }
    BonePlacement& At(Bone bone) { return placed_[static_cast<std::size_t>(bone)]; }
    Vec3 Offset(Bone bone) const { return rest_[static_cast<std::size_t>(bone)].position; }
    float LimbLength(Bone upper) const { return -2 * Offset(Below(upper, 1)).y; }

    /// From the body's space, which has its origin where the hips are at rest.
    BonePlacement InModel(const BonePlacement& inBody) const {
        return {.position = dials_.shift.Vector() * leg_ + (Offset(Bone::Hips) + spin_ * inBody.position) * dials_.size,
                .rotation = spin_ * inBody.rotation,
                .scale = Vec3(dials_.size)};
    }

    void PlaceTrunk() {
        At(Bone::Hips) = InModel({.position = pelvis_, .rotation = hips_});
        At(Bone::Chest).rotation = Inverse(hips_) * chest_;
        At(Bone::Head).rotation = Inverse(chest_) * dials_.head.Rotation();
    }

    /// Bends two equal bones so that they end at `target`. `aim` points the straight limb there, and the middle joint
    /// leaves that line backward for a positive `side`.
    Reached Bend(Bone upper, Quat parent, Quat aim, Vec3 target, float side) {
        const float length = LimbLength(upper);
        const float extent = std::min(Length(target) / length, longestStretch);
        const float cosine = std::min(extent, 1.0f);
        const Quat bend(std::sqrt((1 + cosine) / 2), side * std::sqrt((1 - cosine) / 2), 0, 0);
        const float stretch = std::max(extent, 1.0f);
        At(upper).rotation = Inverse(parent) * aim * bend;
        At(upper).scale = Vec3(stretch);
        At(Below(upper, 1)).rotation = Inverse(bend * bend);
        return {.offset = aim * axis::down * (extent * length), .rotation = aim * Inverse(bend), .stretch = stretch};
    }

    void PlaceLeg(Bone thigh, const Foot& foot, float outward) {
        const Vec3 joint = pelvis_ + hips_ * Offset(thigh);
        const Vec3 target = Offset(thigh) + (axis::down + foot.reach.Vector()) * leg_ - joint;
        const Quat flare = Triple::Part(foot.flare * outward, axis::up);
        const Reached ankle = Bend(thigh, hips_, Swing(axis::down, Normalized(target)) * flare, target, -1);
        At(Below(thigh, 2)).rotation = Inverse(ankle.rotation) * flare * Pitch(foot.point);
        At(Below(thigh, 2)).scale = Vec3(foot.size / ankle.stretch);
    }

    /// Returns the hand in the body's space.
    BonePlacement PlaceArm(Bone upperArm, const Hand& hand, float outward) {
        // Arms swing from straight ahead, so that hanging and overhead are both far from the one direction that
        // has no shortest turn.
        static const Quat ahead = Pitch(-90);
        const Vec3 target = hand.reach.Vector() * LimbLength(upperArm);
        const Quat aim =
            Swing(axis::forward, Normalized(target)) * ahead * Triple::Part(-hand.flare * outward, axis::up);
        const Reached wrist = Bend(upperArm, chest_, aim, target, 1);
        BonePlacement& placed = At(Below(upperArm, 2));
        placed.rotation = Pitch(hand.droop);
        placed.scale = Vec3(hand.size / wrist.stretch);
        const Vec3 shoulder = pelvis_ + hips_ * Offset(Bone::Chest) + chest_ * Offset(upperArm);
        return {.position = shoulder + wrist.offset, .rotation = wrist.rotation * placed.rotation};
    }

    void PlaceTrimmings() {
        At(Bone::Tail).rotation = dials_.tail.Rotation();
        At(Bone::Scarf).rotation =
            Pitch(-dials_.chest.x / 2) * dials_.scarf.Rotation(); // It hangs as much as it trails.
        At(Bone::WingR).rotation = dials_.wings.Rotation();
        At(Bone::WingL).rotation = Mirrored(At(Bone::WingR).rotation);
        At(Bone::EarL).rotation = dials_.ears.Rotation();
        At(Bone::EarR).rotation = Mirrored(At(Bone::EarL).rotation);
    }

    const Dials& dials_;
    std::span<const BonePlacement> rest_;
    std::span<BonePlacement> placed_;

    const float leg_ = LimbLength(Bone::ThighL);
    const Vec3 pelvis_ = dials_.pelvis.Vector() * leg_;
    const Quat spin_ = dials_.spin.Rotation();
    const Quat hips_ = dials_.hips.Rotation();
    const Quat chest_ = dials_.chest.Rotation();
};

class HumanoidRig final : public Rig {
public:
    HumanoidRig() {
        for (std::size_t bone = 0; bone < boneCount; ++bone) {
            AddBone(std::string(BoneName(static_cast<Bone>(bone))));
        }
        constexpr Dial sideways{.isSided = true};
        constexpr Dial factor{.rest = 1};
        constexpr Dial angle{.isAngle = true};
        constexpr Dial sidedAngle{.isAngle = true, .isSided = true};
        const std::initializer_list<Dial> offset{sideways, {}, {}};
        const std::initializer_list<Dial> turn{angle, sidedAngle, sidedAngle};

        AddChannel("shift", offset);
        AddChannel("spin", turn);
        AddChannel("size", {factor});
        AddChannel("pelvis", offset);
        AddChannel("hips", turn);
        AddChannel("chest", turn);
        AddChannel("head", turn);
        AddPair("hand", {sideways, {.rest = -1}, {}, factor, angle, angle});
        AddPair("foot", {sideways, {}, {}, angle, factor, angle});
        AddChannel("tail", turn);
        AddChannel("scarf", turn);
        AddChannel("wings", {angle, angle, angle});
        AddChannel("ears", {angle, angle, angle});
    }

    void Place(const Pose& pose, bool isMirrored, std::span<const BonePlacement> rest,
               std::span<BonePlacement> placed) const override {
        Dials dials;
        std::memcpy(&dials, pose.data(), sizeof dials);
        Solver(dials, rest, placed).Solve(isMirrored);
    }
};

} // namespace

std::unique_ptr<Rig> MakeHumanoidRig() { return std::make_unique<HumanoidRig>(); }

} // namespace scrimo
