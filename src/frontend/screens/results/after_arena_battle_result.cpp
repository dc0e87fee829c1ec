/*
 * Works out what an arena battle changes: score, gold, experience and, after a win, a chest.
 * OnStart reads the result and the ticket, fills the reward and derives finalScore, from which
 * ArenaReached tells the arena after the battle. The display uses that forecast, because the
 * profile keeps its old score until PayModeReward runs in the summary. lastArenaId holds the arena
 * from before, and both the arrows and the payout compare against it.
 */
#include "frontend/screens/results/after_arena_battle_result.h"

#include "core/profile/tickets.h"
#include "core/tables/arena_lookup.h"
#include "core/util/saturating.h"

namespace scrimo {
namespace {

constexpr int scoreOfWin = 25;
constexpr int scoreOfDefeat = -20;
constexpr int goldOfFirstArena = 20;
constexpr int goldPerArena = 5;
constexpr float bonusShare = 0.8f;

/// A ticket for no known arena counts as missing, since the gold depends on the arena's place.
ArenaAdmission ReadTicket() {
    const ArenaLookup& ladder = ArenaLookup::Instance();
    if (auto stored = GetTicket<ArenaAdmission>(GlobalPrefKey::StrArenaAdmission)) {
        return *std::move(stored);
    }
    LogError("Can't load StrArenaAdmission");
    // The fallback needs a ladder with at least one arena, as at(0) throws on an empty list.
    const std::string& first = ladder.listArena.at(0).arenaId;
    return {.bet = {KVCurrency::STAMINA, 1},
            .arenaId = first,
            .reward = ladder.GetChestSlotRewardFromArena(first, ChestType::Rare)};
}

} // namespace

void AfterArenaBattleResult::OnStart() {
    UserGameModel& profile = TheProfile();
    leagueName = LeagueName::ARENA;
    // Must be read before the payout changes the score, or a change of arena could no longer be
    // noticed.
    lastArenaId = profile.GetCurrentArena().arenaId;
    if (profile.GetTeam(leagueName) == nullptr) {
        LogError("No  Arena Team");
    }
    const PVPResult result =
        ReadVersusResult(leagueName, [](LeagueName league) { return league == LeagueName::ARENA; });
    const ArenaAdmission ticket = ReadTicket();
    const int arenaIndex = ArenaLookup::Instance().GetArenaIndex(ticket.arenaId);
    isWin = result.winnerTeam == 0;
    ReportOutcome("PVP" + result.leagueName, arenaIndex);

    // An arena at index 3 gives 20 + 5 * 3 = 35 gold. A win pays 35 and offers a bonus of 28, and
    // a defeat pays 17, since the division drops the half.
    const int gold = goldOfFirstArena + goldPerArena * arenaIndex;
    reward = {.exp = FloorToInt(VersusExp()),
              .rankPoint = isWin ? scoreOfWin : scoreOfDefeat,
              .currency = {KVCurrency::GOLD, isWin ? gold : gold / 2},
              .chestSlotData = ticket.reward};
    // The score does not fall below zero: 10 points and a defeat give 0, not -10.
    finalScore = std::max(0, SaturatingAdd(profile.currentArenaScore, reward.rankPoint));

    arenaUp->SetActive(false);
    arenaDown->SetActive(false);
    // Needs isWin, the reward and finalScore, so it follows all three.
    ShowChest();
    Present(isWin ? static_cast<float>(gold) * bonusShare : 0);
    Count(*textGold, reward.currency.num, 0);
    // The arrows stay hidden until the score has been counted, and the callback then shows the one
    // that fits.
    Count(*textRankPoint, reward.rankPoint, countSeconds, [this] { ShowArenaUpDown(); });
}

const ArenaModel& AfterArenaBattleResult::ArenaReached() const {
    return ArenaLookup::Instance().GetArenaByScore(finalScore);
}

void AfterArenaBattleResult::ShowChest() const {
    panelReward->SetActive(isWin);
    rewardGoldCard->SetActive(isWin);
    rewardChestCard->Object().SetActive(isWin);
    slotFull->SetActive(isWin && !TheProfile().IsHaveEmptyChestSlot());
    if (isWin) {
        const ChestType type = reward.chestSlotData.chestModel.chestType;
        chestRaritySprite->SetSpriteToImage(*rewardChestImage, type, /*isRatioFitter=*/true, /*isScaleByRarity=*/true);
        rewardChestCard->SetChest(type, ArenaReached());
    }
}

void AfterArenaBattleResult::ShowArenaUpDown() const {
    const ArenaLookup& ladder = ArenaLookup::Instance();
    // Places on the ladder are compared, so a positive number means a higher arena and zero leaves
    // both arrows hidden.
    const int climb = ladder.GetArenaIndex(ArenaReached().arenaId) - ladder.GetArenaIndex(lastArenaId);
    arenaUp->SetActive(climb > 0);
    arenaDown->SetActive(climb < 0);
}

void AfterArenaBattleResult::PayModeReward(UserGameModel& profile) {
    if (isWin) {
        // The chest belongs to the arena reached after this battle. ArenaReached goes by
        // finalScore, so it does not depend on the score being added below.
        profile.AssignEmptyChest(ArenaReached().arenaId, reward.chestSlotData);
    }
    profile.AddArenaScore(reward.rankPoint);
    // Compared after the score is added, so the old arena is stored only when the battle has moved
    // the player to another one.
    if (profile.GetCurrentArena().arenaId != lastArenaId) {
        prefs::SetString(GlobalPrefKey::StrLastArenaIdBeforeUpdate, lastArenaId);
    }
}

} // namespace scrimo
