#pragma once

#include "frontend/screens/chests/chest_widgets.h"
#include "frontend/screens/results/result_screen.h"

namespace scrimo {

/// The result of an arena battle: the score rises or falls, and a win puts the ticket's chest into a free slot.
class AfterArenaBattleResult final : public ResultScreen {
public:
    Handle<Label> textRankPoint; ///< Counts the change of the score.
    Handle<SceneObject> arenaUp;
    Handle<SceneObject> arenaDown;

    // Shown after a win.
    Handle<SceneObject> panelReward;
    Handle<SceneObject> rewardGoldCard;
    Handle<PanelChestCard> rewardChestCard;
    Handle<Image> rewardChestImage;
    Handle<ChestRarityToSprite> chestRaritySprite;
    Handle<SceneObject> slotFull;

    std::string lastArenaId; ///< Where the player stood before the battle.
    int finalScore = 0;

    AfterArenaBattleResult() : ResultScreen("DoubleGoldPvp") {}

    const ArenaModel& ArenaReached() const;
    void SubmitNewRank() { Summarise(); }

    void OnStart() override;

private:
    void PayModeReward(UserGameModel& profile) override;

    void ShowChest() const;
    void ShowArenaUpDown() const;
};

} // namespace scrimo
