/*
 * Offers a video to continue a run while a countdown goes from start to end, and raises eventEnd
 * when it gets there.
 */
#include "frontend/screens/results/panel_continue.h"

#include "core/util/text.h"
#include "services/services.h"

namespace scrimo {

void PanelContinue::OnEnable() {
    continueButton->SetActive(TheServices().videos.IsReady());
    // Stop also resets cur, so each showing counts from start.
    Stop();
    countdown = Start(CountDown());
    eventStart.Raise();
}

Routine PanelContinue::CountDown() {
    textNum->SetText(FormatAmount(cur));
    while (cur > end) {
        co_await Seconds(1);
        textNum->SetText(FormatAmount(--cur));
    }
    End();
}

void PanelContinue::ContinueWithAds() {
    // The countdown is halted first, or it could raise eventEnd while the video plays.
    Stop();
    TheServices().videos.Show(*this, "ContinueArcade", [this](ShowResult) { eventContinue.Raise(); });
}

void PanelContinue::End() {
    Stop();
    eventEnd.Raise();
}

void PanelContinue::Stop() {
    cur = start;
    countdown.Stop();
}

} // namespace scrimo
