#pragma once

#include "engine/ui/control.h"

namespace scrimo {

struct RankModel;

/// A strip of the league ladder: for each rank its icon, and then a pip for each further battle that it takes.
/// A pip is a button that nobody presses; it is lit while it is interactable.
class RankLadderUI final : public Component {
public:
    static constexpr int ranksInWindow = 3;

    Template rankIcon; ///< Its image is given the rank's icon.
    Template rankProgress;
    Handle<SceneObject> rankProgressParent;

    std::vector<std::vector<Handle<Button>>> listRankButton; ///< The pips of each rank, its icon first.
    int maxSubRankIndex = 0;                                 ///< The window's last rank on the ladder.

    /// Builds the window that begins with that rank, or near the top the one that ends the ladder. Its last rank shows
    /// only its icon.
    void CreateSubRank(std::string_view rankName);
    void CreateAllRank();
    /// Lights the strip up to that many battles into that rank.
    void SetRank(std::string_view rankName, int numberBattle) const;

private:
    void Clear();
    void AddRank(const RankModel& rank, int pipCount);
    Button& AddPip(const Template& source, std::string name) const;
};

} // namespace scrimo
