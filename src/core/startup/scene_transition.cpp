/*
 * Runs a scene load behind a covering screen. SceneTransition creates the canvas, lets it fade in,
 * follows the load, and then starts the fade-out and destroys its own object, while the canvas
 * finishes on its own. Both work as routines spread over frames, so their steps depend on the
 * order of the waits.
 */
#include "core/startup/scene_transition.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace scrimo {
namespace {

constexpr float barCreepSeconds = 5;
constexpr float settleSeconds = 0.1f;

} // namespace

void TransitionCanvas::OnCreate() {
    cg = Object().GetOrAdd<CanvasGroup>();
    img = Object().GetInChildren<Image>();
    progressBar = Object().GetInChildren<Slider>();
    cg->alpha = 0;
    Object().KeepAcrossLoads();
}

void TransitionCanvas::FadeOut() {
    if (progressBar) {
        progressBar->Object().SetActive(false);
    }
    Start(DoFadeOut());
}

void TransitionCanvas::SetProgressValue(float value) {
    if (progressBar) {
        // Covers a share of the remaining distance at each call, so the bar slows as it nears the
        // value. With a frame of 0.02 seconds the share is 0.004.
        progressBar->SetValue(Lerp(progressBar->Value(), value, frameTime / barCreepSeconds));
    }
}

Routine TransitionCanvas::DoFadeIn() {
    for (cg->alpha = 0; cg->alpha < 1; co_await EndOfFrame()) {
        cg->alpha = MoveTowards(cg->alpha, 1, frameTime / fadeInDuration);
    }
    fadeInDone = true;
}

Routine TransitionCanvas::DoFadeOut() {
    // Keeps the two fades from changing alpha at the same time. Only DoFadeIn sets the flag here,
    // so FadeOut needs a FadeIn before it.
    while (!fadeInDone) {
        co_await NextFrame();
    }
    while (cg->alpha > 0) {
        cg->alpha = MoveTowards(cg->alpha, 0, frameTime / fadeOutDuration);
        co_await EndOfFrame();
    }
    Object().DestroyAfter(settleSeconds);
}

void SceneTransition::LoadScene(const std::string& name) {
    if (!name.empty()) {
        sceneName = name;
    }
    if (withTransition) {
        Start(DoLoadSceneAsync());
    } else {
        TheWorld().scenes.Load(sceneName);
    }
}

Routine SceneTransition::DoLoadSceneAsync() {
    isLoading = true;
    trCanvas = Instantiate(transitionTemplate).Require<TransitionCanvas>();
    co_await NextFrame();
    ShowCanvas();
    co_await Seconds(fadeInDuration);

    const std::shared_ptr<SceneLoad> load = TheWorld().scenes.LoadAsync(sceneName);
    // FollowLoad lifts this once the load is ready, so the loop below has to call it until the
    // load is done.
    load->isHeldBack = true;
    const float loadStart = EngineTime();
    while (!load->isDone) {
        FollowLoad(*load);
        co_await NextFrame();
    }
    // From here IsLoading is false, although the minimum wait and the fade-out are still to come.
    isLoading = false;

    while (EngineTime() - loadStart < minimumWaitingDuration) {
        co_await NextFrame();
    }
    // The screen was there to keep taps from the old scene. The new one may have them.
    trCanvas->cg->catchesPointer = false;
    co_await Seconds(settleSeconds);
    trCanvas->FadeOut();
    Object().Destroy();
}

void SceneTransition::ShowCanvas() {
    trCanvas->fadeInDuration = fadeInDuration;
    trCanvas->fadeOutDuration = fadeOutDuration;
    if (Image* image = trCanvas->img) {
        if (sprite) {
            image->sprite = sprite;
        }
        image->color = color;
    }
    trCanvas->FadeIn();
}

void SceneTransition::FollowLoad(SceneLoad& load) {
    // Scaled so that a load that is ready but held back shows as 1 rather than as a part.
    loadingProgress = Clamp01(load.progress / SceneLoad::readyProgress);
    OnValueChanged.Raise(loadingProgress);
    trCanvas->SetProgressValue(loadingProgress);
    if (load.progress >= SceneLoad::readyProgress) {
        load.isHeldBack = false;
        trCanvas->SetProgressValue(1);
    }
}

} // namespace scrimo
