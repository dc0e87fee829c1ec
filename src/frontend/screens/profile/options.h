#pragma once

#include "engine/ui/slider.h"

namespace scrimo {

/// The volumes apply while the sliders move, and are stored when the panel closes.
class PanelOption final : public Component {
public:
    Handle<Slider> musicSlider;
    Handle<Slider> sfxSlider;

    void SetVolumeMusic(float volume);
    void SetVolumeSfx(float volume);

    void OnEnable() override;
    void OnDisable() override { Store(); }
    void OnQuit() override { Store(); }

private:
    void Store() const;
};

/// Opens the game's page on a social network, and pays for the visit once.
class PanelFacebookButton final : public Component {
public:
    static constexpr int rewardDiamond = 50;

    void ClickLikeFB();

    void OnCreate() override;
};

} // namespace scrimo
