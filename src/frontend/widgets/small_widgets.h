#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace scrimo {

/// Swings its label's colour back and forth.
class TextAnimateColor final : public Component {
public:
    Color startColor;
    Color endColor;
    float speed = 0.3f; ///< Seconds for one way.

    void OnEnable() override { time = 0; }
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    std::optional<Color> ownColor;
    float time = 0;
};

/// Reveals the end of its label's text character by character, again and again.
class TextAnimateDotDotDot final : public Component {
public:
    std::size_t dotStartIndex = 0;
    float updateInterval = 0.1f;

    void OnStart() override;

private:
    void Reveal(std::size_t count);

    std::u32string text;
    std::size_t revealed = 0;
};

/// Raises an event once, some time after it is enabled. A slider beside it shows the time that has passed.
class TimerWithSlider final : public Component {
public:
    float interval = 1;
    Event<> onTimer;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    int frames = 0;
    bool isArmed = false;
};

/// Reports that the player went to a store of their own accord.
class TitleAnalyticsEvent final : public Component {
public:
    void PlayerManualOpenGoldStore();
    void PlayerManualOpenDiamondStop();
};

/// Clicks whenever a press selects a control; for screens whose controls have no sound of their own.
class OnClickRelay final : public Component {
public:
    void OnFrame() override;
};

struct RectCloneValue {
    /// Gives one rectangle the anchors, pivot, size and world position of another.
    static void CloneValue(UiRect& rectSelf, const UiRect& rectMaster);
};

/// Sets the one property of an image's mask, "_SomeProp": how far inside the image's edge the mask ends.
class ModifyMaskMaterial final : public Component {
public:
    static constexpr float someProp = 3;

    Handle<Image> image;

    void OnStart() override { image->Rect().clipInset = someProp; }
};

/// Plays the particles on its object while a toggle is on.
class toggleParticleSystem final : public Component {
public:
    Handle<Toggle> toggleButton;

    void onOff();
};

/// Marks the bar of tabs.
class TabbarMenu final : public Component {};

/// Marks the page of play modes.
class PlayMenu final : public Component {};

} // namespace scrimo
