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

void TextAnimateColor::OnStart() { ownColor_ = Require<Label>().color; }

void TextAnimateColor::OnFrame() {
    Require<Label>().color = Lerp(startColor, endColor, InverseLerp(0, speed, time_));
    time_ += frameTime;
    if (time_ >= speed) {
        time_ = 0;
        std::swap(startColor, endColor);
    }
}

void TextAnimateColor::OnDisable() {
    if (auto* label = Get<Label>(); label && ownColor_)
        label->color = *ownColor_;
}

void TextAnimateDotDotDot::OnStart() {
    text_ = DecodeUtf8(Require<Label>().Text());
    Reveal(dotStartIndex);
    Every(updateInterval, updateInterval, [this] { Reveal(revealed_ < text_.size() ? revealed_ + 1 : dotStartIndex); });
}

void TextAnimateDotDotDot::Reveal(std::size_t count) {
    revealed_ = count;
    std::u32string shown = text_.substr(0, count);
    shown.resize(text_.size(), U' ');
    Require<Label>().SetText(EncodeUtf8(shown));
}

void TimerWithSlider::OnEnable() {
    frames_ = 0;
    isArmed_ = true;
}

void TimerWithSlider::OnStart() {
    if (auto* slider = Get<Slider>())
        slider->SetRange(0, interval);
}

void TimerWithSlider::OnFrame() {
    if (!isArmed_)
        return;
    const bool isDue = frames_++ >= FramesIn(interval);
    if (auto* slider = Get<Slider>())
        slider->SetValue(static_cast<float>(frames_) * frameTime);
    if (isDue) {
        isArmed_ = false;
        onTimer.Raise();
    }
}

void TitleAnalyticsEvent::PlayerManualOpenGoldStore() { TheServices().analytics.StoreOpened(StoreType::Soft); }

void TitleAnalyticsEvent::PlayerManualOpenDiamondStop() { TheServices().analytics.StoreOpened(StoreType::Premium); }

void OnClickRelay::OnFrame() {
    if (PerWorld<Input>().PointerPressed() && PerWorld<UiEvents>().focus.Selected())
        PlaySound("sfx_clickBeep");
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
