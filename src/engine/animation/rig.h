#pragma once

#include "engine/math/rotation.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace scrimo {

/// The numbers of all of a rig's channels, one after another. Poses blend number by number.
using Pose = std::vector<float>;

/// Where a bone is, relative to its parent.
struct BonePlacement {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
};

/// What a pose can say about a set of bones, and how that places them.
class Rig {
public:
    /// One number of a pose.
    struct Dial {
        float rest = 0;
        bool isAngle = false;
        bool isSided = false; ///< A mirror turns its sign.
    };

    /// The few numbers that a pose gives under one name.
    struct Channel {
        std::string name;
        std::size_t first = 0;
        std::size_t count = 0;
        std::size_t twin = 0; ///< Where the channel of the other side begins; `first` for one in the middle.
    };

    virtual ~Rig() = default;

    /// Works out a placement for each of `Bones`, given where they are at rest.
    virtual void Place(const Pose& pose, bool isMirrored, std::span<const BonePlacement> rest,
                       std::span<BonePlacement> placed) const = 0;

    const std::vector<std::string>& Bones() const { return bones_; }
    /// Null when there is none of that name.
    const Channel* FindChannel(std::string_view name) const;
    Pose RestPose() const;

    void Mirror(Pose& pose) const;
    /// Mirrors only what comes in pairs: the other half of a stride.
    void SwapSides(Pose& pose) const;
    /// Takes whole turns out of every angle, so that a blend from the pose goes the short way round.
    void Unwind(Pose& pose) const;

protected:
    void AddBone(std::string name) { bones_.push_back(std::move(name)); }
    void AddChannel(std::string name, std::initializer_list<Dial> dials);
    /// Adds the channels `name`L and `name`R.
    void AddPair(const std::string& name, std::initializer_list<Dial> dials);

private:
    void Reflect(Pose& pose, bool onlyPairs) const;

    std::vector<std::string> bones_;
    std::vector<Channel> channels_;
    std::vector<Dial> dials_;
};

/// A rig for plain objects. Each has the channels NAME.move, NAME.turn and NAME.size, all relative to how it was built.
std::unique_ptr<Rig> MakeObjectRig(const std::vector<std::string>& objectNames);
/// The rig for the skeleton of humanoid.h.
std::unique_ptr<Rig> MakeHumanoidRig();

} // namespace scrimo
