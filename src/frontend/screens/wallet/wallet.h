#pragma once

#include "core/profile/user_account_model.h"
#include "engine/time/tween.h"
#include "engine/ui/slider.h"
#include "frontend/widgets/prices.h"

namespace scrimo {

/// Counts a label from the amount that it last showed to a new one.
class AmountCounter {
public:
    int last = -1;

    void CountTo(int amount, Label& label);

private:
    Tween count;
};

/// The player bar: who the player is, and what they have.
class UserInfo final : public AccountObserver {
public:
    Handle<Label> textGold;
    Handle<Label> textDiamond;
    Handle<Image> portraitImage;
    Handle<Label> textUserName;
    Handle<Image> flagImage;
    Handle<Label> textLevel;
    Handle<Slider> progressExp;
    Handle<SceneObject> noticeName; ///< Shown until the player has looked at the profile.

    void OnCreate() override;

private:
    void Redraw(UserGameModel& profile) override;

    AmountCounter twGold;
    AmountCounter twDiamond;
};

class PanelUserGold final : public AccountObserver {
public:
    Handle<Label> textGold;

private:
    void Redraw(UserGameModel& profile) override { tw.CountTo(profile.goldAmount, *textGold); }

    AmountCounter tw;
};

class PanelUserDiamond final : public AccountObserver {
public:
    Handle<Label> textDiamond;

private:
    void Redraw(UserGameModel& profile) override { tw.CountTo(profile.diamondAmount, *textDiamond); }

    AmountCounter tw;
};

/// Beside a button, it trades gems for gold.
class GemToGoldButton final : public AccountObserver {
public:
    int gainGold = 1000;
    int lostDiamond = 30;
    Handle<Label> textGold;
    Handle<TextPriceColor> textPrice;

    void ConvertGemToGold();

private:
    void Redraw(UserGameModel& profile) override;
};

} // namespace scrimo
