/*
 * Carries the course of a result screen that the modes share. A mode fills leagueName, isWin and
 * reward and calls Present, which fixes totalExp and starts the counting. Step guards what
 * follows: a video can start only while presenting, its callback leads to Summarise, and Summarise
 * pays once. The experience bar runs level by level, pausing at each level-up until a listener of
 * eventLevelup continues it. That animation only changes what is displayed, so the payout does not
 * depend on how far it has come.
 */
#include "frontend/screens/results/result_screen.h"

#include "core/profile/user_account_model.h"
#include "core/records/prefs.h"
#include "core/util/saturating.h"
#include "engine/time/tween.h"
#include "services/services.h"

namespace scrimo {
namespace {

constexpr float expBarDelay = 1;
constexpr float defeatExpShare = 0.3f;
constexpr int levelsPerEpicChest = 5;
constexpr int levelsPerLegendChest = 10;

} // namespace

// The reward

PVPResult ResultScreen::ReadVersusResult(LeagueName fallbackLeague, const std::function<bool(LeagueName)>& isPaidHere) {
    const auto stored = prefs::GetRecord<PVPResult>(GlobalPrefKey::StrLastPVPResult);
    const auto league = stored ? ParseEnum<LeagueName>(stored->leagueName) : std::nullopt;
    // The name must parse before the mode's own test is asked, as that test takes a league and not
    // a string.
    if (league && isPaidHere(*league)) {
        return *stored;
    }
    LogError("Can't load StrLastPVPResult");
    return DefeatIn(fallbackLeague);
}

float ResultScreen::VersusExp() const {
    // The cast makes this a float division, so level 5 gives 3.5 + 10 = 13.5, and 4.05 after a
    // defeat.
    const float base = static_cast<float>(TheProfile().CurrentLevel()) / 10 * 7 + 10;
    return isWin ? base : base * defeatExpShare;
}

ChestType ResultScreen::ChestOfLevel(int level) {
    // Tested first, because level 10 is a multiple of 5 as well and would otherwise give an Epic
    // chest.
    if (level % levelsPerLegendChest == 0) {
        return ChestType::Legend;
    }
    return level % levelsPerEpicChest == 0 ? ChestType::Epic : ChestType::Rare;
}

void ResultScreen::ReportOutcome(std::string name, int index, AnalyticsParameters parameters) const {
    // Without a team the outcome is still reported, only without members and level.
    if (const TeamModel* team = TheProfile().GetTeam(leagueName)) {
        for (int number = 0; const PlayerInGame& member : team->listCharacter) {
            parameters[fmt::format("Member{}", number++)] = member.characterName;
        }
        parameters["PlayerLv"] = team->level;
    }
    if (isWin) {
        TheServices().analytics.LevelComplete(std::move(name), index, std::move(parameters));
    } else {
        TheServices().analytics.LevelFail(std::move(name), index, std::move(parameters));
    }
}

// The presentation

void ResultScreen::Present(float bonus) {
    // Until this is set, both the video and the summary turn calls away, so nothing is paid from a
    // reward that is not ready.
    step = Step::Presenting;
    // A damaged ticket must not take anything away.
    reward.exp = std::max(0, reward.exp);
    reward.currency.num = std::max(0, reward.currency.num);
    bonusGold = std::max(0, FloorToInt(bonus));

    textVictory->SetText(isWin ? "VICTORY!" : "DEFEAT!");
    textBonusGold->SetText("Watch ADS +" + FormatAmount(bonusGold));
    bonusPanel->SetActive(bonusGold > 0 && TheServices().videos.IsReady());
    ShowTeam();

    const UserGameModel& profile = TheProfile();
    curLevel = profile.CurrentLevel();
    // Fixed here from the profile's experience and the reward. The bar runs towards it and
    // PayLevels stores it.
    totalExp = SaturatingAdd(profile.currentPlayerExp, reward.exp);
    textPlayerLevel->SetText(std::to_string(curLevel));
    RunExpBar(profile.currentPlayerExp, expBarDelay);
    Count(*textExp, reward.exp, 0);
    eventPresented.Raise();
}

void ResultScreen::ShowTeam() const {
    const TeamModel* team = TheProfile().GetTeam(leagueName);
    for (std::size_t index = 0; Image * image : listTeamImage) {
        const bool isMember = team != nullptr && index < team->listCharacter.size();
        image->Object().SetActive(isMember);
        if (isMember) {
            // The index moves on only for a member, so once the team runs out the remaining images
            // are switched off.
            image->sprite = charNameToSprite->SpriteOf(team->listCharacter[index++].characterName);
            image->UseNaturalSize();
        }
    }
}

void ResultScreen::Count(Label& label, int amount, float delay, std::function<void()> onComplete) {
    label.SetText("0");
    const auto show = [label = Handle(label), amount](float share) {
        label->SetText(FormatAmount(static_cast<double>(share) * amount));
    };
    TweenValue(*this, 0, 1, countSeconds, show, {.delay = delay, .onComplete = std::move(onComplete)});
}

void ResultScreen::RunExpBar(int from, float delay) {
    nextLevelExp = UserGameModel::GetExpAtLevel(SaturatingAdd(curLevel, 1));
    UpdateExpBar(static_cast<float>(from));
    // The bar stops at the end of the level or at the total, whichever is lower. If the level ends
    // at 100 and the total is 130, it stops at 100 and a level-up is due.
    TweenValue(*this, static_cast<float>(from), static_cast<float>(std::min(nextLevelExp, totalExp)), countSeconds,
               [this](float exp) { UpdateExpBar(exp); }, {.delay = delay, .onComplete = [this] { CompleteExpBar(); }});
}

void ResultScreen::UpdateExpBar(float twSliderExp) const {
    const auto levelBase = static_cast<float>(UserGameModel::GetExpAtLevel(curLevel));
    sliderPlayerExp->SetValue(InverseLerp(levelBase, static_cast<float>(nextLevelExp), twSliderExp));
}

void ResultScreen::CompleteExpBar() {
    if (IsLevelUpDue()) {
        eventLevelup.Raise();
    }
}

void ResultScreen::UpdateTextPlayerLevel() {
    // Has to happen before ContinueExpBar, which takes the end of the level from curLevel.
    // Otherwise the same level would be run again and raise eventLevelup once more.
    curLevel = SaturatingAdd(curLevel, 1);
    textPlayerLevel->SetText(std::to_string(curLevel));
    sliderPlayerExp->SetValue(0);
}

void ResultScreen::ContinueExpBar() { RunExpBar(0, 0); }

// The bonus video

void ResultScreen::ShowRewardedAd() {
    const auto handle = [this](ShowResult result) { HandleShowResult(result); };
    // The step changes only when Show reports true, so after a refusal the player can still use
    // Done.
    if (step == Step::Presenting && TheServices().videos.Show(*this, videoPlacement, handle)) {
        step = Step::WatchingVideo;
        buttonDone->SetActive(false);
    }
}

void ResultScreen::HandleShowResult(ShowResult result) {
    isGetDoubleGold = LogShowResult(result);
    // Back to Presenting, because Summarise does nothing in any other step.
    step = Step::Presenting;
    Summarise();
}

// The summary

void ResultScreen::Summarise() {
    if (step != Step::Presenting) {
        return;
    }
    // Set before anything is paid, so a second call returns above, even one made during the
    // payout.
    step = Step::Paid;
    UserGameModel& profile = TheProfile();
    PayCurrency(profile);
    PayLevels(profile);
    PayModeReward(profile);
    // A rewarded video clears the pending interstitial, and any other ending sets it.
    prefs::SetInt(GlobalPrefKey::IntPendingInterstitial, isGetDoubleGold ? 0 : 1);
    eventSummaryDone.Raise();
}

void ResultScreen::PayCurrency(UserGameModel& profile) const {
    const CurrencyModel& finalRewardCurrency = reward.currency;
    if (finalRewardCurrency.currency == KVCurrency::GOLD) {
        profile.AddGold(finalRewardCurrency.num);
    } else if (finalRewardCurrency.currency == KVCurrency::DIAMOND) {
        profile.AddDiamond(finalRewardCurrency.num);
    } else {
        LogError("Pvp reward currency not support {}", EnumName(finalRewardCurrency.currency));
    }
    // The bonus is gold whatever the main currency is, and is paid on top of it.
    if (isGetDoubleGold) {
        profile.AddGold(bonusGold);
    }
}

void ResultScreen::PayLevels(UserGameModel& profile) const {
    // Read before SetExp, since afterwards the profile reports the new level.
    int level = profile.CurrentLevel();
    profile.SetExp(totalExp);
    const int newLevel = profile.CurrentLevel();
    if (newLevel > level) {
        profile.stamina.SetCurrentQuantity(profile.stamina.maxQuantity);
        TheServices().analytics.LevelUp("Player", newLevel);
    }
    // Each level passed gives its own chest: going from 8 to 10 gives one for 9, a Rare, and one
    // for 10, a Legend.
    while (level < newLevel) {
        profile.AddChest(ChestOfLevel(++level));
    }
}

} // namespace scrimo
