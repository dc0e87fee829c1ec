#pragma once

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace scrimo {

class CanvasGroup;
class Image;
class Slider;

/// The screen that covers a change of scene. It outlives the old scene, and destroys itself once it has faded out.
class TransitionCanvas final : public Component {
public:
    Handle<CanvasGroup> cg;
    Handle<Image> img;          ///< The first image of the screen.
    Handle<Slider> progressBar; ///< May be none.
    float fadeInDuration = 1;
    float fadeOutDuration = 1;
    bool fadeInDone = false;

    void FadeIn() { Start(DoFadeIn()); }
    /// Begins when the fade-in has finished.
    void FadeOut();
    bool IsFadeInDone() const { return fadeInDone; }
    /// The bar creeps toward the value.
    void SetProgressValue(float value);

    void OnCreate() override;

private:
    Routine DoFadeIn();
    Routine DoFadeOut();
};

using TransitionProgressFloatEvent = Event<float>;

/// One load of a scene behind a transition screen. It destroys its object afterwards.
class SceneTransition final : public Component {
public:
    Template transitionTemplate; ///< Carries a `TransitionCanvas`.
    Handle<TransitionCanvas> trCanvas;
    bool withTransition = true;
    std::string sceneName;
    float fadeInDuration = 0.25f;
    float fadeOutDuration = 1;
    float minimumWaitingDuration = 0; ///< From the start of the load to the fade-out.
    Sprite sprite;
    Color color = colors::clear;
    TransitionProgressFloatEvent OnValueChanged;
    float loadingProgress = 0;

    /// An empty name stands for `sceneName`.
    void LoadScene(const std::string& name);
    /// The old scene is still there.
    bool IsLoading() const { return isLoading; }

    void OnStart() override { Object().KeepAcrossLoads(); }

private:
    Routine DoLoadSceneAsync();
    void ShowCanvas();
    void FollowLoad(SceneLoad& load);

    bool isLoading = false;
};

} // namespace scrimo
