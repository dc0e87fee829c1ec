/*
 * Turns the asset text of poses, keys, curves, events and travel into clip data. A key starts as
 * the rig's rest pose with the state's easing, and `ReadKey`, `ReadWords` and `ReadChannel` then
 * change it step by step. Named poses go through the same steps, may build on one another, and are
 * kept once read. The checks rely on `Fail` not returning, since the code after them uses the
 * value that was checked.
 */
#include "engine/animation/reading/clip_reader.h"

#include "engine/asset/parse_number.h"

#include <fmt/core.h>

namespace scrimo {
namespace {

/// The frame under which an entry stands.
float FrameOf(const AssetNode& entry) {
    const auto frame = ParseNumber<unsigned>(entry.Key());
    if (!frame) {
        entry.Fail(fmt::format("'{}' is not a frame", entry.Key()));
    }
    return static_cast<float>(*frame);
}

void SetEase(std::string_view name, const AssetNode& where, Clip::Key& key) {
    static const std::map<std::string_view, Ease> eases{{"linear", Ease::Linear}, {"smooth", Ease::InOutSine},
                                                        {"in", Ease::InQuad},     {"out", Ease::OutCubic},
                                                        {"back", Ease::OutBack},  {"hold", Ease::Linear}};
    const auto found = eases.find(name);
    if (found == eases.end()) {
        where.Fail(fmt::format("there is no easing '{}'", name));
    }
    key.ease = found->second;
    // Written for the other names too, so a key's own easing cancels a `hold` taken from the
    // state.
    key.isSudden = name == "hold";
}

/// It is 0 until its first key.
Curve ReadFrameCurve(const AssetNode& node, Curve::Shape shape) {
    // A single entry of 2 at frame 8 gives the keys (0, 0) and (8, 2): a ramp when linear, a jump
    // at frame 8 when stepped.
    std::vector<Curve::Key> keys{{0, 0}};
    for (const AssetNode& entry : node.Entries()) {
        keys.push_back({FrameOf(entry), entry.As<float>()});
    }
    return {std::move(keys), shape};
}

} // namespace

ClipReader::ClipReader(const MachineSource& source, const StateMachine& machine)
    : source_(source), machine_(machine), rest_(machine.rig->RestPose()) {
    // The result is dropped; reading each pose here brings out its mistakes even if no state uses
    // it.
    for (const AssetNode& pose : source.Names("poses")) {
        NamedPose(pose.Key(), pose, 0);
    }
}

std::vector<Clip::Key> ClipReader::ReadKeys(const AssetNode& keys, const AssetNode& ease) {
    std::vector<Clip::Key> read;
    for (const AssetNode& entry : keys.Entries()) {
        Clip::Key key{.time = FrameOf(entry), .pose = rest_};
        // Times rise strictly from 0, so together with the minimum of two keys the last one is
        // always later than frame 0.
        if (read.empty() ? key.time != 0 : key.time <= read.back().time) {
            entry.Fail("keys begin at frame 0 and follow in order");
        }
        // Comes before `ReadKey`, so that an easing named in the key replaces this one.
        SetEase(ease.Or<std::string>("smooth"), ease, key);
        ReadKey(entry, key, 0);
        read.push_back(std::move(key));
    }
    if (read.size() < 2) {
        keys.Fail("a state needs at least two keys");
    }
    return read;
}

void ClipReader::ReadTracks(const AssetNode& curves, Clip& clip) const {
    for (const AssetNode& entry : curves.Entries()) {
        const auto parameter = machine_.FindParameter(entry.Key());
        if (!parameter || machine_.Parameters()[*parameter].type != StateMachine::Parameter::Type::Curve) {
            entry.Fail(fmt::format("there is no curve '{}'", entry.Key()));
        }
        // Lets a caller read weaker definitions first and have stronger ones replace them, curve
        // by curve.
        std::erase_if(clip.tracks, [&](const Clip::Track& track) { return track.parameter == *parameter; });
        clip.tracks.push_back({*parameter, entry.IsMap() ? ReadFrameCurve(entry, Curve::Shape::Stepped)
                                                         : Curve::Constant(entry.As<float>())});
    }
}

std::vector<Clip::Cue> ClipReader::ReadCues(const AssetNode& events) {
    std::vector<Clip::Cue> cues;
    for (const AssetNode& entry : events.Entries()) {
        cues.push_back({FrameOf(entry), entry.Text()});
    }
    return cues;
}

Curve ClipReader::ReadTravel(const AssetNode& travel) { return ReadFrameCurve(travel, Curve::Shape::Linear); }

void ClipReader::ReadKey(const AssetNode& node, Clip::Key& key, int depth) {
    if (node.IsScalar()) {
        ReadWords(node, key, depth);
        return;
    }
    // Read ahead of the loop wherever it stands, because it replaces the whole pose and would wipe
    // out channels that were already set.
    if (const AssetNode base = node["from"]) {
        ReadWords(base, key, depth);
    }
    // Entries take effect in the order they are written. Setting a dial to 5 and then adding 10
    // gives 15; adding first and then setting it gives 5.
    for (const AssetNode& entry : node.Entries()) {
        if (entry.Key() == "ease") {
            SetEase(entry.Text(), entry, key);
        } else if (entry.Key() == "add") {
            for (const AssetNode& change : entry.Entries()) {
                ReadChannel(change, true, key.pose);
            }
        } else if (entry.Key() != "from") {
            ReadChannel(entry, false, key.pose);
        }
    }
}

void ClipReader::ReadWords(const AssetNode& node, Clip::Key& key, int depth) {
    // A pose enters `poses_` only after it has been read, so one that leads back to itself is not
    // found there. The depth counts the steps from pose to pose for this check.
    CheckNesting(node, depth);
    const std::vector<std::string> words = SplitAt(node.Text(), " ");
    // Copies the pose, so the words that follow leave the stored one unchanged.
    key.pose = NamedPose(words.front(), node, depth + 1);
    // The words work from left to right, and one that is neither `mirrored` nor `swapped` must be
    // an easing.
    for (const std::string& word : std::span(words).subspan(1)) {
        if (word == "mirrored") {
            machine_.rig->Mirror(key.pose);
        } else if (word == "swapped") {
            machine_.rig->SwapSides(key.pose);
        } else {
            SetEase(word, node, key);
        }
    }
}

void ClipReader::ReadChannel(const AssetNode& node, bool isAdded, Pose& pose) const {
    const Rig::Channel* channel = machine_.rig->FindChannel(node.Key());
    if (channel == nullptr) {
        node.Fail(fmt::format("the rig has no channel '{}'", node.Key()));
    }
    const auto values = node.As<std::vector<float>>();
    if (values.size() > channel->count) {
        node.Fail(fmt::format("'{}' takes at most {} numbers", node.Key(), channel->count));
    }
    // Numbers left out at the end mean no change when adding, and the rest value when setting. For
    // three dials, `[5]` adds 5, 0, 0, or sets the first to 5 and puts the other two back to rest.
    for (std::size_t dial = 0; dial < channel->count; ++dial) {
        const std::size_t index = channel->first + dial;
        if (isAdded) {
            pose[index] += dial < values.size() ? values[dial] : 0;
        } else {
            pose[index] = dial < values.size() ? values[dial] : rest_[index];
        }
    }
}

const Pose& ClipReader::NamedPose(const std::string& name, const AssetNode& user, int depth) {
    if (!poses_.contains(name)) {
        const std::vector<AssetNode> definitions = source_.Definitions("poses", name);
        // `rest` needs no definition, but one that is given takes precedence over the rig's own
        // rest pose.
        if (definitions.empty() && name != "rest") {
            user.Fail(fmt::format("there is no pose '{}'", name));
        }
        Clip::Key key{.pose = rest_};
        if (!definitions.empty()) {
            // The last definition counts alone; earlier ones are not merged into it. Any easing it
            // names stays behind in the local key.
            ReadKey(definitions.back(), key, depth);
        }
        poses_.emplace(name, std::move(key.pose));
    }
    // The reference stays valid while more poses are added, as a `std::map` does not move its
    // elements.
    return poses_.at(name);
}

} // namespace scrimo
