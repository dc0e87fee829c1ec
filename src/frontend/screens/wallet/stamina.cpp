/*
 * Stamina refills by the clock: the profile holds a start stamp, and the counter compares it with
 * the present time in each frame, shows the rest and credits what is due. Nothing is counted
 * between frames, so time that passed while the counter was off is made up in its next frame. The
 * two buttons follow the room left and the readiness of a video.
 */
#include "frontend/screens/wallet/stamina.h"

#include "core/records/file_time.h"
#include "core/startup/scrimo3_main.h"
#include "core/util/text.h"

namespace scrimo {
namespace {

/// The stamp moves on with the points, so any number of counters credit each point once.
void CreditDuePoints(UserGameModel& profile, float overdue, std::int64_t now) {
    RefillAbleItem& stamina = profile.stamina;
    const double room = static_cast<double>(stamina.maxQuantity) - stamina.currentQuantity();
    // The one added is the point whose countdown has just run out. With a `refillRate` of 300 and
    // 650 seconds overdue, floor(650 / 300) + 1 gives 3 points.
    const double due = FloorToInt(std::abs(overdue / stamina.refillRate)) + 1.0;
    profile.AddStamina(ToInt(std::min(due, room)));
    if (!stamina.IsFull()) {
        // The part of the next point already waited for is kept: 650 overdue at a rate of 300 sets
        // the stamp 50 seconds before now.
        stamina.startRefillTimeStamp = AddSeconds(now, -std::fmod(overdue, stamina.refillRate));
    }
}

} // namespace

void RefillableItemUI::SetRefillItem(const RefillAbleItem& item) {
    textQuantity->SetText(FormatAmount(item.currentQuantity()) + "/" + FormatAmount(item.maxQuantity));
}

void RefillableItemUI::OnFrame() {
    UserGameModel& profile = userAccount->gameModel;
    const RefillAbleItem& stamina = profile.stamina;
    textRefillCountdown->Object().SetActive(!stamina.IsFull());
    if (stamina.IsFull()) {
        return;
    }
    const std::int64_t now = LocalFileTime();
    const double remaining = stamina.refillRate - SecondsBetween(stamina.startRefillTimeStamp, now);
    // The frame that credits a point shows zero and not a negative time.
    textRefillCountdown->SetText(ToStringDuration::ToString2(std::max(remaining, 0.0)));
    if (remaining <= 0) {
        CreditDuePoints(profile, static_cast<float>(-remaining), now);
    }
}

void StaminaButton::Redraw(UserGameModel& profile) {
    button->SetInteractable(!profile.stamina.IsFull());
    miniPlus->SetActive(!profile.stamina.IsFull());
}

void RefillStaminaWithAds::ShowStaminaRewardVideo() { Scrimo3Main::Instance().ShowStaminaRefillRewardVideo(); }

// The video is asked about on enabling only.
void RefillStaminaWithAds::OnEnable() { watchAdButton->SetInteractable(Scrimo3Main::Instance().IsStaminaVdoLoad()); }

} // namespace scrimo
