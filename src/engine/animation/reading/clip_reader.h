#pragma once

#include "engine/animation/reading/machine_source.h"
#include "engine/animation/state_machine.h"

#include <map>

namespace scrimo {

/// Reads the poses, keys, curves and events of a machine whose rig and parameters are known.
class ClipReader {
public:
    /// Checks every named pose, used or not.
    ClipReader(const MachineSource& source, const StateMachine& machine);

    /// `ease` is the state's own, for the keys that name none; it may be absent.
    std::vector<Clip::Key> ReadKeys(const AssetNode& keys, const AssetNode& ease);
    /// Adds the curves to the clip, each in place of an earlier one for the same parameter.
    void ReadTracks(const AssetNode& curves, Clip& clip) const;
    static std::vector<Clip::Cue> ReadCues(const AssetNode& events);
    static Curve ReadTravel(const AssetNode& travel);

private:
    /// Each of these changes what `node` speaks of, and leaves the rest of `key` as it is.
    void ReadKey(const AssetNode& node, Clip::Key& key, int depth);
    void ReadWords(const AssetNode& node, Clip::Key& key, int depth);
    void ReadChannel(const AssetNode& node, bool isAdded, Pose& pose) const;
    const Pose& NamedPose(const std::string& name, const AssetNode& user, int depth);

    const MachineSource& source_;
    const StateMachine& machine_;
    const Pose rest_;
    std::map<std::string, Pose> poses_;
};

} // namespace scrimo
