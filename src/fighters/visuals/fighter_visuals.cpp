/*
 * Shows a fighter's condition through its model. The colour flash and the bias tween are started
 * by a call and then advanced by OnFrame, while the other components compare or copy the fighter's
 * or animator's state every frame. Those that change renderers collect them once in OnStart, so
 * renderers added later are not affected. Emission and the tweened bias go into each renderer's
 * block, whereas the unstoppable rim is written to the material.
 */
#include "fighters/visuals/fighter_visuals.h"

#include "engine/render/model_renderer.h"
#include "fighters/animation/animation_contract.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

constexpr float unstoppableRimWidening = 0.6f;
constexpr float blinkPeriod = 0.06f;
constexpr float fullBlendShape = 100;

RendererList RenderersUnder(SceneObject& root) {
    const std::vector<ModelRenderer*> renderers = root.GetAllInChildren<ModelRenderer>();
    return {renderers.begin(), renderers.end()};
}

// Skips entries that have become null since the list was made.
template <class Change> void ForEach(const RendererList& renderers, Change change) {
    for (ModelRenderer* renderer : renderers) {
        if (renderer != nullptr) {
            change(*renderer);
        }
    }
}

} // namespace

void SetEmissionColor::OnStart() {
    playerControl = Require<PlayerControl>();
    listRenderer = RenderersUnder(*renderRoot);
}

void SetEmissionColor::TweenColor(Color color, float duration) {
    targetColor = color;
    tweenDuration = duration;
    curDuration = 0;
    isFlashing = true;
}

void SetEmissionColor::SetColor(Color color) const {
    ForEach(listRenderer, [color](Renderer& renderer) { renderer.block.emission = color; });
}

void SetEmissionColor::OnFrame() {
    // Paints only when the armor state changes, not every frame. A running flash is written after
    // this and so covers the armor colour.
    if (playerControl->IsArmor() != isSetArmorColor) {
        isSetArmorColor = !isSetArmorColor;
        SetColor(isSetArmorColor ? armorColor : originColor);
    }
    if (curDuration < tweenDuration) {
        SetColor(Lerp(originColor, targetColor, biasCurve.Evaluate(curDuration / tweenDuration)));
        curDuration += frameTime;
    } else if (std::exchange(isFlashing, false)) {
        SetColor(originColor);
        // Makes the next frame compare afresh: if the fighter still has armor, the flag no longer
        // matches and the armor colour is painted again over the origin colour.
        isSetArmorColor = false;
    }
}

void SetRimBias::OnStart() { listRenderer = RenderersUnder(*renderRoot); }

void SetRimBias::TweenBias(float duration) {
    tweenDuration = duration;
    curDuration = 0;
    isTweening = true;
}

void SetRimBias::SetBias(float bias) const {
    ForEach(listRenderer, [bias](Renderer& renderer) { renderer.block.rimBias = bias; });
}

void SetRimBias::OnFrame() {
    if (curDuration < tweenDuration) {
        SetBias(biasCurve.Evaluate(curDuration / tweenDuration));
        curDuration += frameTime;
    } else if (std::exchange(isTweening, false)) {
        // The steps above stop short of the curve's end, so its final value is set here, once. A
        // duration of zero comes straight here without dividing by it.
        SetBias(biasCurve.Evaluate(1));
    }
}

void RimWhenUnStopAble::OnStart() {
    animator = Require<PlayerControl>().animator;
    listRenderer = RenderersUnder(animator->Object());
}

void RimWhenUnStopAble::OnFrame() {
    const float unstoppable = animator->GetFloat(animCurves::isUnStopAble);
    if (std::exchange(lastIsUnStop, unstoppable) != unstoppable) {
        // A curve value of 0 gives a bias of 1, and a value of 1 gives 0.4; negative values count
        // as 0.
        SetRimBias(1 - unstoppableRimWidening * std::max(unstoppable, 0.0f));
    }
}

void RimWhenUnStopAble::SetRimBias(float bias) const {
    ForEach(listRenderer, [bias](Renderer& renderer) { renderer.material.rimBias = bias; });
}

void BlibWhenGod::OnStart() {
    playerControl = Require<PlayerControl>();
    lastGod = playerControl->isGod;
    listRenderer = RenderersUnder(playerControl->animator->Object());
}

void BlibWhenGod::OnFrame() {
    // The exchange hands back the old value and stores the new one, so below this point lastGod
    // holds the current state.
    if (std::exchange(lastGod, playerControl->isGod) == playerControl->isGod) {
        return;
    }
    // Runs on both changes: it clears any earlier blinking before a new one starts, and leaves the
    // model visible when the state ends.
    StopBlib();
    if (lastGod) {
        Blib();
        Every(blinkPeriod, blinkPeriod, [this] { Blib(); });
    }
}

// Shows the old value and stores its opposite. After StopBlib the first call therefore keeps the
// model visible, and the next, 0.06 seconds later, hides it.
void BlibWhenGod::Blib() { Show(std::exchange(blib, !blib)); }

void BlibWhenGod::StopBlib() {
    CancelCalls();
    blib = true;
    Show(true);
}

void BlibWhenGod::Show(bool isShown) const {
    ForEach(listRenderer, [isShown](Renderer& renderer) { renderer.SetEnabled(isShown); });
}

void FaceToCamera::OnFrame() { Object().SetLocalRotation(Yaw(Sign(Forward().x) * faceToCameraAngle)); }

void FacialExpression::OnStart() { animator = Require<Animator>(); }

void FacialExpression::OnFrame() {
    // Scales the curve to the weight's range, so 0.5 becomes a weight of 50.
    skinedMesh->SetBlendShapeWeight(hurtIndex, animator->GetFloat(curveName) * fullBlendShape);
}

} // namespace scrimo
