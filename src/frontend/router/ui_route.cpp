#include "frontend/router/ui_route.h"

#include "engine/ui/label.h"

namespace scrimo {
namespace {

constexpr float messageCloseSeconds = 0.5f;

} // namespace

void UIRoute::Open(std::string payload) {
    payload_ = std::move(payload);
    uiFader_ = Get<UIFader>();
    if (!IsOpen()) {
        isOpen = true;
        closing_.Stop();
        SetTouchable(true);
        Object().SetSiblingIndex(std::numeric_limits<int>::max());
        Object().SetActive(true);
        if (uiFader_)
            Fade(uiFader_->fadeOpen);
    }
    Start(ToInvokePlayload());
}

void UIRoute::Close() {
    isOpen = false;
    SetTouchable(false);
    if (!Object().IsActive()) {
        Hide();
    } else if (!closing_.IsRunning()) {
        closing_ = Start(ToClose());
    }
}

void UIRoute::Hide() {
    isOpen = false;
    fade_.Stop();
    Group().alpha = 1;
    Object().SetActive(false);
}

/// A screen that lies inside another may be switched off with it before its own fade has ended.
void UIRoute::OnDisable() {
    if (!isOpen)
        Hide();
}

void UIRoute::SetTouchable(bool isTouchable) const {
    if (auto* gate = Get<PointerGate>())
        gate->SetEnabled(isTouchable);
}

void UIRoute::Fade(const UIFadeModel& fade) {
    fade_.Stop();
    Group().alpha = fade.from;
    fade_ = TweenValue(*this, fade.from, fade.to, fade.duration, [this](float alpha) { Group().alpha = alpha; },
                       {.delay = fade.delay});
}

Routine UIRoute::ToInvokePlayload() {
    co_await EndOfFrame();
    onPayload.Raise(payload_);
}

Routine UIRoute::ToClose() {
    if (uiFader_) {
        Fade(uiFader_->fadeClose);
        co_await Seconds(uiFader_->fadeClose.delay + uiFader_->fadeClose.duration);
    }
    Hide();
}

void UIMessageBox::Open(std::string message) {
    auto* uiText = Object().GetInChildren<Label>(true);
    if (!uiText)
        return;
    closing_.Stop();
    if (auto* animation = Get<TweenAnimation>())
        animation->Play("Open");
    uiText->SetText(std::move(message));
    Object().SetActive(true);
}

void UIMessageBox::Close() {
    auto* animation = Object().GetInChildren<TweenAnimation>(true);
    if (!animation)
        return ToClose();
    animation->Play("Close");
    closing_.Stop();
    closing_ = After(messageCloseSeconds, [this] { ToClose(); });
}

void UIMessageBox::ToClose() { Object().SetActive(false); }

} // namespace scrimo
