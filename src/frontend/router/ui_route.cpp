/*
 * Screens are shown by switching their object on and off, with an optional fade between. isOpen
 * records what was last asked for and changes at once, while the object stays active until a
 * closing fade has ended. The handles of the fade and of the pending close are kept so that a
 * later request can stop them midway.
 */
#include "frontend/router/ui_route.h"

#include "engine/ui/label.h"

namespace scrimo {
namespace {

constexpr float messageCloseSeconds = 0.5f;

} // namespace

void UIRoute::Open(std::string payload) {
    _payload = std::move(payload);
    uiFader = Get<UIFader>();
    // A screen that is already open gets only its new payload, without another fade.
    if (!IsOpen()) {
        isOpen = true;
        closing.Stop();
        SetTouchable(true);
        Object().SetSiblingIndex(std::numeric_limits<int>::max());
        Object().SetActive(true);
        if (uiFader) {
            Fade(uiFader->fadeOpen);
        }
    }
    Start(ToInvokePlayload());
}

void UIRoute::Close() {
    isOpen = false;
    SetTouchable(false);
    if (!Object().IsActive()) {
        Hide();
    } else if (!closing.IsRunning()) {
        closing = Start(ToClose());
    }
}

void UIRoute::Hide() {
    isOpen = false;
    fading.Stop();
    // Full alpha is put back for the next opening, which may have no fader to do it.
    Group().alpha = 1;
    Object().SetActive(false);
}

/// A screen that lies inside another may be switched off with it before its own fade has ended.
void UIRoute::OnDisable() {
    if (!isOpen) {
        Hide();
    }
}

void UIRoute::SetTouchable(bool isTouchable) const {
    if (auto* gate = Get<PointerGate>()) {
        gate->SetEnabled(isTouchable);
    }
}

void UIRoute::Fade(const UIFadeModel& fade) {
    fading.Stop();
    Group().alpha = fade.from;
    fading = TweenValue(*this, fade.from, fade.to, fade.duration, [this](float alpha) { Group().alpha = alpha; },
                        {.delay = fade.delay});
}

Routine UIRoute::ToInvokePlayload() {
    // The payload is read after the wait, so two calls of Open in one frame raise the event twice,
    // both with the later payload.
    co_await EndOfFrame();
    onPayload.Raise(_payload);
}

Routine UIRoute::ToClose() {
    if (uiFader) {
        Fade(uiFader->fadeClose);
        co_await Seconds(uiFader->fadeClose.delay + uiFader->fadeClose.duration);
    }
    Hide();
}

void UIMessageBox::Open(std::string message) {
    auto* uiText = Object().GetInChildren<Label>(true);
    if (!uiText) {
        return;
    }
    // A hide still pending from the previous message would otherwise take this one away.
    closing.Stop();
    if (auto* animation = Get<TweenAnimation>()) {
        animation->Play("Open");
    }
    uiText->SetText(std::move(message));
    Object().SetActive(true);
}

void UIMessageBox::Close() {
    auto* animation = Object().GetInChildren<TweenAnimation>(true);
    if (!animation) {
        return ToClose();
    }
    animation->Play("Close");
    closing.Stop();
    closing = After(messageCloseSeconds, [this] { ToClose(); });
}

void UIMessageBox::ToClose() { Object().SetActive(false); }

} // namespace scrimo
