/*
 * Gold and gems are shown by counters that remember the last amount and run the label up or down
 * to a new one. `UserInfo` also compares that remembered amount with the profile to choose its
 * sounds. The trade button changes the profile and then redraws itself.
 */
#include "frontend/screens/wallet/wallet.h"

#include "core/tables/flag_lookup.h"
#include "core/tables/potrait_lookup.h"
#include "engine/audio/audio.h"
#include "services/services.h"

namespace scrimo {
namespace {

constexpr float countSeconds = 1.2f;
constexpr float spendSoundDelay = 0.1f;

} // namespace

void AmountCounter::CountTo(int amount, Label& label) {
    if (amount == last) {
        return;
    }
    // `last` takes the new amount at once, while the label still counts. A change from 100 to 150
    // and then to 80 makes the second count start at 150, even if the label had not got there.
    const double from = std::exchange(last, amount);
    label.SetText(FormatAmount(amount));
    count.Stop();
    // The share is tweened and not the amount, which may have more digits than a float.
    count = TweenValue(label, 0, 1, countSeconds, [&label, from, amount](float share) {
        // From 100 to 150, a share of 0.5 shows 125. `from` is a double, so the sum keeps its
        // digits and a share of 1 lands on the amount exactly.
        label.SetText(FormatAmount(from + (amount - from) * share));
    });
}

void UserInfo::OnCreate() {
    // The counters start at the present amounts, before the base class runs, so the first redraw
    // neither counts up from -1 nor plays a sound for a gain.
    twGold.last = TheProfile().goldAmount;
    twDiamond.last = TheProfile().diamondAmount;
    textGold->SetText(FormatAmount(twGold.last));
    textDiamond->SetText(FormatAmount(twDiamond.last));
    AccountObserver::OnCreate();
}

void UserInfo::Redraw(UserGameModel& profile) {
    textLevel->SetText(fmt::format("LV.{}", profile.CurrentLevel()));
    progressExp->SetValue(profile.ProgressExpAtCurrentLevel());
    noticeName->SetActive(!profile.isEverViewName);
    portraitImage->sprite = PotraitLookup::Instance().SpriteOf(profile.currentPortraitId);
    textUserName->SetText(ShownName(profile.userName));
    if (const FlagModel* flag = FlagLookup::Instance().GetFlagModel(profile.countryId)) {
        flagImage->sprite = flag->flagSprite;
    }

    // The sounds come before `CountTo`, which overwrites `last`. Spending sounds once even if both
    // amounts fell, while 30 gems fewer and 1000 gold more play both the spending and the coin
    // sound.
    if (profile.goldAmount < twGold.last || profile.diamondAmount < twDiamond.last) {
        PerWorld<Audio>().Play("sfx_spend", 1, spendSoundDelay);
    }
    if (profile.goldAmount > twGold.last) {
        PlaySound("sfx_coin");
    }
    if (profile.diamondAmount > twDiamond.last) {
        PlaySound("sfx_gem");
    }
    twGold.CountTo(profile.goldAmount, *textGold);
    twDiamond.CountTo(profile.diamondAmount, *textDiamond);
}

void GemToGoldButton::ConvertGemToGold() {
    UserGameModel& profile = TheProfile();
    profile.RemoveDiamond(lostDiamond);
    profile.AddGold(gainGold);
    TheServices().analytics.StoreItemClick(StoreType::Soft, fmt::format("ConvertGold{}", gainGold));
    // At once, so that a second finger in the same frame finds the button off.
    Redraw(profile);
}

void GemToGoldButton::Redraw(UserGameModel& profile) {
    textGold->SetText(FormatAmount(gainGold));
    textPrice->SetTargetPrice(lostDiamond);
    textPrice->SetCurrentPrice(profile.diamondAmount);
    // Read after both prices are set. Holding exactly the price is enough: 30 gems pay for 30.
    Require<Button>().SetInteractable(textPrice->IsEnough());
}

} // namespace scrimo
