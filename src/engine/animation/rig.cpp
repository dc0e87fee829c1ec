/*
 * Lays out a rig's channels in one run of numbers and works on poses that follow that layout.
 * AddChannel and AddPair build the layout, and its order fixes what each number of a pose means,
 * so a pose fits only the rig it was made for. Reflect does the work of both Mirror and SwapSides.
 * ObjectRig is the simple case, with nine numbers for each bone.
 */
#include "engine/animation/rig.h"

namespace scrimo {
namespace {

class ObjectRig final : public Rig {
public:
    explicit ObjectRig(const std::vector<std::string>& objectNames) {
        constexpr Dial angle{.isAngle = true};
        // Mirroring across x = 0 turns the sign of x in a move, and of the second and third angles
        // in a turn.
        constexpr Dial sidedAngle{.isAngle = true, .isSided = true};
        constexpr Dial factor{.rest = 1};
        for (const std::string& name : objectNames) {
            AddBone(name);
            AddChannel(name + ".move", {{.isSided = true}, {}, {}});
            AddChannel(name + ".turn", {angle, sidedAngle, sidedAngle});
            AddChannel(name + ".size", {factor, factor, factor});
        }
    }

    // Reads the pose straight through, so the order here must match that of the channels in the
    // constructor: move, turn, size. The second bone starts at number 9. `rest` needs an entry for
    // each one in `placed`.
    void Place(const Pose& pose, bool /*isMirrored*/, std::span<const BonePlacement> rest,
               std::span<BonePlacement> placed) const override {
        auto read = [dial = pose.data()]() mutable {
            // Stepping ahead first leaves the three reads free of side effects, so the order in
            // which the arguments are evaluated does not matter.
            dial += 3;
            return Vec3(dial[-3], dial[-2], dial[-1]);
        };
        for (std::size_t bone = 0; bone < placed.size(); ++bone) {
            placed[bone] = {.position = rest[bone].position + read(),
                            .rotation = rest[bone].rotation * Euler(read()),
                            .scale = rest[bone].scale * read()};
        }
    }
};

} // namespace

const Rig::Channel* Rig::FindChannel(std::string_view name) const {
    const auto found = std::ranges::find(channels_, name, &Channel::name);
    return found != channels_.end() ? &*found : nullptr;
}

Pose Rig::RestPose() const {
    Pose pose(dials_.size());
    std::ranges::transform(dials_, pose.begin(), &Dial::rest);
    return pose;
}

void Rig::Mirror(Pose& pose) const { Reflect(pose, false); }
void Rig::SwapSides(Pose& pose) const { Reflect(pose, true); }

void Rig::Unwind(Pose& pose) const {
    for (std::size_t index = 0; index < dials_.size(); ++index) {
        if (dials_[index].isAngle) {
            // 350 becomes 530, wraps to 170 and ends as -10.
            pose[index] = Wrap(pose[index] + 180, 360) - 180;
        }
    }
}

void Rig::AddChannel(std::string name, std::initializer_list<Dial> dials) {
    // The size is read before the dials are added, so it is where this channel begins. A twin
    // equal to `first` marks a channel in the middle.
    channels_.push_back(
        {.name = std::move(name), .first = dials_.size(), .count = dials.size(), .twin = dials_.size()});
    dials_.insert(dials_.end(), dials);
}

void Rig::AddPair(const std::string& name, std::initializer_list<Dial> dials) {
    AddChannel(name + "L", dials);
    AddChannel(name + "R", dials);
    // With three dials each, a pair added at 9 has L at 9 and R at 12; the swap makes their twins
    // 12 and 9.
    std::swap(channels_.end()[-2].twin, channels_.back().twin);
}

void Rig::Reflect(Pose& pose, bool onlyPairs) const {
    for (const Channel& channel : channels_) {
        if (onlyPairs && channel.twin == channel.first) {
            continue;
        }
        for (std::size_t dial = 0; dial < channel.count; ++dial) {
            float& value = pose[channel.first + dial];
            // Holds only for the first channel of a pair. Swapping again at the second would undo
            // it; each side still turns its own signs.
            if (channel.twin > channel.first) {
                std::swap(value, pose[channel.twin + dial]);
            }
            value = dials_[channel.first + dial].isSided ? -value : value;
        }
    }
}

std::unique_ptr<Rig> MakeObjectRig(const std::vector<std::string>& objectNames) {
    return std::make_unique<ObjectRig>(objectNames);
}

} // namespace scrimo
