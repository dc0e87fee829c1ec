/*
 * Shows a player's rank in a league, writes the ticket for a chosen tier, and shows or pays a
 * stored ticket. `PlayButton` turns the toggle that is on into a tier index and hands it to
 * `EnterRankUI::SetPvpBet`, which checks the balance and stores fee and reward. `PanelPvpConfirm`
 * later reads that ticket back by league. One tier index addresses all the lists of `EnterRankUI`,
 * so their order must agree.
 */
#include "frontend/screens/play/league_entry.h"

#include "core/profile/tickets.h"
#include "core/tables/rank_ladder.h"

namespace scrimo {

void CurrentRankProgressUI::SetCurrentRankProgress(int curBattle, int maxBattle) {
    textRankUp->SetText(fmt::format("Rank Up\r\n{}/{}", curBattle, maxBattle));
    // The text is already written by now, so the numbers are right even when there are too few
    // pips to show them.
    if (std::ssize(listProgress) < std::max(curBattle, maxBattle)) {
        return LogError("current or max battle over listProgres size");
    }
    int index = 0;
    for (Button* pip : listProgress) {
        // With 2 wins of 5, pips 0 to 4 are visible and only pips 0 and 1 are lit; the rest of the
        // list is hidden.
        pip->Object().SetActive(index < maxBattle);
        pip->SetInteractable(index < curBattle);
        if (index++ < curBattle) {
            LogInfo("{}{}", pip->Object().Parent()->name, pip->Name());
        }
    }
}

void CurrentRankProgressUI::OnStart() {
    for (Button* pip : listProgress) {
        pip->SetInteractable(false);
    }
}

void EnterRankUI::SetPvpBet(int difficultIndex) {
    // A negative index becomes a huge unsigned one, and `at` then throws; `PlayButton` filters out
    // -1 beforehand.
    const auto tier = static_cast<std::size_t>(difficultIndex);
    const CurrencyModel& fee = listPvpFree.at(tier);
    const std::optional<int> balance = TheProfile().Balance(fee.currency);
    // No balance means that the currency is not supported, which is an error and not a lack of
    // money.
    if (!balance) {
        return LogUnsupportedFee(fee.currency);
    }
    if (*balance < fee.num) {
        return RaiseNotEnough(fee.currency);
    }
    prefs::SetRecord(GlobalPrefKey::StrPVPAdmission,
                     PVPAdmission{.bet = fee, .difficultTier = difficultIndex, .reward = listPvpReward.at(tier)});
    eventConfirmPvp.Raise();
}

void EnterRankUI::Redraw(UserGameModel& profile) {
    // The rewards set the count, so the labels and sprites need at least as many entries, or `at`
    // throws.
    for (std::size_t tier = 0; tier < listPvpReward.size(); ++tier) {
        listTextReward.at(tier)->SetText(FormatAmount(listPvpReward[tier].num));
        listCurrencySprite.at(tier)->SetImageSprite(listPvpReward[tier].currency);
    }
    if (const auto standing = profile.GetRank(leagueName)) {
        Start(RefreshRankBattle(*standing));
    }
}

// Takes the standing by value, because the routine goes on in a later frame, after its caller has
// returned.
Routine EnterRankUI::RefreshRankBattle(LeagueStanding standing) {
    const RankLadder& ladder = RankLadder::Instance();
    const RankModel& rank = ladder.RankOrFirst(standing.rankName);
    textRankName->SetText(rank.rankName);
    imageRank->sprite = rank.rankSprite;
    imageRank->UseNaturalSize();
    // The index counts from 0 and the player sees it from 1: index 0 reads "Rank 1".
    textEnterButton->SetText(fmt::format("<size=24>Enter</size>\nRank {}", ladder.GetRankIndex(rank.rankName) + 1));

    // The pips put themselves out when they start.
    const int needed = rank.battleAmountToNext;
    // Waits so that `CurrentRankProgressUI::OnStart` cannot switch off pips that were lit just
    // before.
    co_await NextFrame();
    currentRankProgress->SetCurrentRankProgress(standing.battles, needed);
    textRankVictoryCount->SetText(fmt::format("{}/{}", standing.battles, needed));
    // Both counts become floats first, since 3 / 4 in integers would give 0 instead of 0.75.
    victoryBar->SetValue(static_cast<float>(standing.battles) / static_cast<float>(needed));
}

void PlayButton::PlayGame() {
    if (enterRank && GetToggleIndex() >= 0) {
        enterRank->SetPvpBet(GetToggleIndex());
    }
}

void PlayButton::UpdatePvpFeeText() {
    // With no toggle on, the last fee stays on show.
    if (GetToggleIndex() < 0) {
        return;
    }
    const CurrencyModel& fee = enterRank->listPvpFree.at(static_cast<std::size_t>(GetToggleIndex()));
    pricePvpFee->SetTargetPrice(fee.num);
    if (const auto balance = TheProfile().Balance(fee.currency)) {
        pricePvpFee->SetCurrentPrice(*balance);
    }
    feeCurrentcySprite->SetImageSprite(fee.currency);
}

void PanelPvpConfirm::SetTextCostAndReward() {
    // Without a readable ticket the panel shows the fallback's amounts, so its labels are never
    // left blank.
    const auto admission =
        GetTicket<PVPAdmission>(GlobalPrefKey::StrPVPAdmission, leagueName).value_or(PVPAdmission::Fallback());
    textCost->SetText(FormatAmount(admission.bet.num));
    currencySpriteCost->SetImageSprite(admission.bet.currency);
    textReward->SetText(FormatAmount(admission.reward.num));
    currencySpritReward->SetImageSprite(admission.reward.currency);
}

void PanelPvpConfirm::PayPvpFree() {
    const auto admission = GetTicket<PVPAdmission>(GlobalPrefKey::StrPVPAdmission, leagueName);
    if (!admission) {
        LogError("Can't Get PVP admission");
    }
    const CurrencyModel bet = admission.value_or(PVPAdmission::Fallback()).bet;
    LogInfo("Pay Pvp free {} {}", bet.num, EnumName(bet.currency));
    PayFee(bet);
}

} // namespace scrimo
