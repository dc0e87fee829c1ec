/*
 * Builds and lights a strip of ranks, each a row of buttons with the rank's icon in front.
 * CreateSubRank or CreateAllRank replaces the strip, and SetRank then only switches the buttons,
 * finding a rank by the name that AddRank gave its icon.
 */
#include "frontend/screens/results/rank_ladder_ui.h"

#include "core/tables/rank_ladder.h"
#include "engine/ui/image.h"

namespace scrimo {

void RankLadderUI::CreateSubRank(std::string_view rankName) {
    const RankLadder& ladder = RankLadder::Instance();
    const int first = std::max(0, ladder.GetRankIndex(rankName));
    // On a ladder of 10, index 4 gives the window 4 to 6. Index 9 is cut to a last index of 9, and
    // the loop below starts at 7 to keep three ranks.
    maxSubRankIndex = std::min(first + ranksInWindow, static_cast<int>(ladder.listRank.size())) - 1;

    Clear();
    for (int index = std::max(0, maxSubRankIndex + 1 - ranksInWindow); index <= maxSubRankIndex; ++index) {
        const RankModel& rank = ladder.listRank[static_cast<std::size_t>(index)];
        AddRank(rank, index == maxSubRankIndex ? 1 : rank.battleAmountToNext);
    }
}

void RankLadderUI::CreateAllRank() {
    Clear();
    for (const RankModel& rank : RankLadder::Instance().listRank) {
        AddRank(rank, rank.battleAmountToNext);
    }
}

void RankLadderUI::SetRank(std::string_view rankName, int numberBattle) const {
    bool isPassed = false;
    for (const auto& pips : listRankButton) {
        const bool isCurrent = pips.front()->Name() == rankName;
        for (int battles = 0; Button * pip : pips) {
            // The icon counts as zero battles, so 2 battles light the icon and two pips. Ranks
            // before the current one are fully lit, later ones dark.
            pip->SetInteractable(isCurrent ? battles++ <= numberBattle : !isPassed);
        }
        isPassed = isPassed || isCurrent;
    }
}

void RankLadderUI::Clear() {
    for (const auto& pips : std::exchange(listRankButton, {})) {
        for (const Handle<Button>& pip : pips) {
            pip->Object().Destroy();
        }
    }
}

void RankLadderUI::AddRank(const RankModel& rank, int pipCount) {
    Button& icon = AddPip(rankIcon, rank.rankName);
    icon.Require<Image>().sprite = rank.rankIcon;
    auto& pips = listRankButton.emplace_back(1, icon);
    // The icon is already in the row, so a count of 5 adds four pips.
    while (std::ssize(pips) < pipCount) {
        pips.emplace_back(AddPip(rankProgress, ">"));
    }
}

Button& RankLadderUI::AddPip(const Template& source, std::string name) const {
    auto& pip = rankProgressParent->AddChild(std::move(name), source).Require<Button>();
    pip.SetInteractable(false);
    return pip;
}

} // namespace scrimo
