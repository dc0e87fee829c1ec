/*
 * Drives small components that act on the widgets around them. The text animations and the timer
 * prepare their label or slider in OnStart, then advance it frame by frame or through a repeating
 * call. The others respond to a press, a toggle or a store visit, or copy a rectangle, and carry
 * nothing over from one call to the next.
 */
#include "frontend/widgets/small_widgets.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui_events.h"
#include "services/services.h"

namespace scrimo {

void TextAnimateColor::OnStart() { ownColor = Require<Label>().color; }

void TextAnimateColor::OnFrame() {
    Require<Label>().color = Lerp(startColor, endColor, InverseLerp(0, speed, time));
    time += frameTime;
    if (time >= speed) {
        time = 0;
        // With the ends swapped and the time at 0, the next way starts from the colour this one
        // was heading for.
        std::swap(startColor, endColor);
    }
}

void TextAnimateColor::OnDisable() {
    if (auto* label = Get<Label>(); label && ownColor) {
        label->color = *ownColor;
    }
}

void TextAnimateDotDotDot::OnStart() {
    text = DecodeUtf8(Require<Label>().Text());
    Reveal(dotStartIndex);
    Every(updateInterval, updateInterval, [this] { Reveal(revealed < text.size() ? revealed + 1 : dotStartIndex); });
}

void TextAnimateDotDotDot::Reveal(std::size_t count) {
    revealed = count;
    std::u32string shown = text.substr(0, count);
    // Spaces stand in for the hidden characters, so the length stays the same: "Wait..." at 5
    // shows "Wait." and two spaces.
    shown.resize(text.size(), U' ');
    Require<Label>().SetText(EncodeUtf8(shown));
}

void TimerWithSlider::OnEnable() {
    frames = 0;
    isArmed = true;
}

void TimerWithSlider::OnStart() {
    if (auto* slider = Get<Slider>()) {
        slider->SetRange(0, interval);
    }
}

void TimerWithSlider::OnFrame() {
    if (!isArmed) {
        return;
    }
    // The count before this frame decides: if FramesIn gives 60, the event comes on the 61st
    // frame.
    const bool isDue = frames++ >= FramesIn(interval);
    if (auto* slider = Get<Slider>()) {
        slider->SetValue(static_cast<float>(frames) * frameTime);
    }
    if (isDue) {
        // Disarmed before the event, so that a handler that enables the timer again leaves it
        // armed.
        isArmed = false;
        onTimer.Raise();
    }
}

void TitleAnalyticsEvent::PlayerManualOpenGoldStore() { TheServices().analytics.StoreOpened(StoreType::Soft); }

void TitleAnalyticsEvent::PlayerManualOpenDiamondStop() { TheServices().analytics.StoreOpened(StoreType::Premium); }

void OnClickRelay::OnFrame() {
    if (PerWorld<Input>().PointerPressed() && PerWorld<UiEvents>().focus.Selected()) {
        PlaySound("sfx_clickBeep");
    }
}

void RectCloneValue::CloneValue(UiRect& rectSelf, const UiRect& rectMaster) {
    rectSelf.SetPlace(rectMaster.GetPlace());
    rectSelf.Object().SetPosition(rectMaster.Position());
}

void toggleParticleSystem::onOff() {
    for (ParticleSystem* particles : Object().GetAllInChildren<ParticleSystem>()) {
        if (toggleButton->IsOn()) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
}

} // namespace scrimo
