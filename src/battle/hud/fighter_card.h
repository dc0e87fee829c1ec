#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace scrimo {

class HitAbleObject;
class Image;
class Label;
class ManaController;
class Slider;
class UiRect;

class MpBar final : public Component {
public:
    Handle<ManaController> targetManaController;
    Handle<Slider> mpSlider;

    void OnFrame() override;
};

/// A fighter's card: portrait, lives, health and mana. The fighter itself keeps the health bar up to date.
class PlayerOnScreenHUD final : public Component {
public:
    Handle<UiRect> dummyRect; ///< Where the portrait goes; its image takes the picture.
    Handle<Label> textLife;
    Handle<Slider> hpSlider;
    Handle<MpBar> mpBar;
    Handle<Image> fillImage;

    /// With the hero's name, the picture and the team, for the card's own dressing.
    Event<const std::string&, const Sprite&, int> eventPotraitLoaded;
    Event<int> eventLifeSet;

    int life = 0;
    int team = 0;

    void LoadPotrait(const std::string& name, const Sprite& inPotrait, int inTeam);
    void SetLife(int l);
};

/// Sorts the cards among its children into two columns.
class LeftRightHud final : public Component {
public:
    Handle<SceneObject> left; ///< For team 0.
    Handle<SceneObject> right;

    void SetLeftRight() const;
};

/// A health bar for anything that can be hit.
class PlayerHpHUD final : public Component {
public:
    Handle<Slider> slider;
    Handle<HitAbleObject> hitObject;

    void OnFrame() override;

private:
    float lastCurHp = 0;
};

class ManaUI final : public Component {
public:
    Handle<ManaController> manaController;
    Handle<Label> text;

    void OnFrame() override;
};

/// A second bar that trails a first one, and so shows how much a combo has taken.
class LerpProgressBar final : public Component {
public:
    Handle<Slider> targetSlider;
    Handle<Slider> selfSlider;

    void OnFrame() override;

private:
    float targetValue = 0;
    float delay = 0;
};

/// Shows a slider's value by pushing a whole bar out of a mask, so that the bar keeps its shape.
class MaskMoveSlider final : public Component {
public:
    Handle<Slider> mainSlider;
    Handle<UiRect> movingBar;

    void UpdatePos();

    void OnCreate() override;
    void OnFrame() override;

private:
    float sliderVal = 0;
};

} // namespace scrimo
