#include "frontend/screens/profile/options.h"

#include "core/profile/user_account_model.h"
#include "core/records/prefs.h"
#include "engine/audio/audio.h"
#include "services/services.h"

namespace scrimo {
namespace {

/// Tries the network's app, and the browser when that has not taken the player out of the game. It has an object of
/// its own, since the button that starts it hides at once.
class SocialPageOpener final : public Component {
public:
    void OnCreate() override {
        Open(TheServices().settings.social.appLink);
        After(appStartSeconds, [this] {
            if (!leftApp) {
                Open(TheServices().settings.social.webLink);
            }
            Object().Destroy();
        });
    }
    void OnPause(bool /*isPaused*/) override { leftApp = true; }

private:
    static constexpr float appStartSeconds = 1;

    static void Open(const std::string& link) {
        if (!link.empty()) {
            TheServices().OpenLink(link);
        }
    }

    bool leftApp = false;
};

} // namespace

void PanelOption::SetVolumeMusic(float volume) { PerWorld<Audio>().SetMusicVolume(volume); }

void PanelOption::SetVolumeSfx(float volume) { PerWorld<Audio>().SetMasterVolume(volume); }

void PanelOption::OnEnable() {
    musicSlider->SetValue(prefs::GetFloat(GlobalPrefKey::VolumeMusic, 1));
    sfxSlider->SetValue(prefs::GetFloat(GlobalPrefKey::VolumeSfx, 1));
}

void PanelOption::Store() const {
    prefs::SetFloat(GlobalPrefKey::VolumeMusic, PerWorld<Audio>().MusicVolume());
    prefs::SetFloat(GlobalPrefKey::VolumeSfx, PerWorld<Audio>().MasterVolume());
}

void PanelFacebookButton::ClickLikeFB() {
    CreateObject("Social Page Opener").Add<SocialPageOpener>();
    prefs::SetInt(GlobalPrefKey::IntLikeFacebookPage, 1);
    TheProfile().AddDiamond(rewardDiamond);
    Object().SetActive(false);
}

void PanelFacebookButton::OnCreate() {
    if (prefs::GetInt(GlobalPrefKey::IntLikeFacebookPage) != 0) {
        Object().SetActive(false);
    }
}

} // namespace scrimo
