#pragma once

#include "core/profile/user_account_model.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace scrimo {

/// The stamina counter. While it is enabled it also credits the points that have fallen due.
class RefillableItemUI final : public AccountObserver {
public:
    Handle<Label> textQuantity;
    Handle<Label> textRefillCountdown; ///< Hidden at the maximum.

    void SetRefillItem(const RefillAbleItem& item);

    void OnFrame() override;

private:
    void Redraw(UserGameModel& profile) override { SetRefillItem(profile.stamina); }
};

/// Offers more stamina only while there is room for it.
class StaminaButton final : public AccountObserver {
public:
    Handle<Button> button;
    Handle<SceneObject> miniPlus;

private:
    void Redraw(UserGameModel& profile) override;
};

class RefillStaminaWithAds final : public Component {
public:
    Handle<Button> watchAdButton;

    void ShowStaminaRewardVideo();

    void OnEnable() override;
};

} // namespace scrimo
