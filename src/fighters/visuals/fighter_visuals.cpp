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

template <class Change> void ForEach(const RendererList& renderers, Change change) {
    for (ModelRenderer* renderer : renderers) {
        if (renderer != nullptr) {
            change(*renderer);
        }
    }
}

} // namespace

void SetEmissionColor::OnStart() {
    playerControl_ = Require<PlayerControl>();
    listRenderer_ = RenderersUnder(*renderRoot);
}

void SetEmissionColor::TweenColor(Color color, float duration) {
    targetColor_ = color;
    tweenDuration_ = duration;
    curDuration_ = 0;
    isFlashing_ = true;
}

void SetEmissionColor::SetColor(Color color) const {
    ForEach(listRenderer_, [color](Renderer& renderer) { renderer.block.emission = color; });
}

void SetEmissionColor::OnFrame() {
    if (playerControl_->IsArmor() != isSetArmorColor_) {
        isSetArmorColor_ = !isSetArmorColor_;
        SetColor(isSetArmorColor_ ? armorColor : originColor);
    }
    if (curDuration_ < tweenDuration_) {
        SetColor(Lerp(originColor, targetColor_, biasCurve.Evaluate(curDuration_ / tweenDuration_)));
        curDuration_ += frameTime;
    } else if (std::exchange(isFlashing_, false)) {
        SetColor(originColor);
        isSetArmorColor_ = false;
    }
}

void SetRimBias::OnStart() { listRenderer_ = RenderersUnder(*renderRoot); }

void SetRimBias::TweenBias(float duration) {
    tweenDuration_ = duration;
    curDuration_ = 0;
    isTweening_ = true;
}

void SetRimBias::SetBias(float bias) const {
    ForEach(listRenderer_, [bias](Renderer& renderer) { renderer.block.rimBias = bias; });
}

void SetRimBias::OnFrame() {
    if (curDuration_ < tweenDuration_) {
        SetBias(biasCurve.Evaluate(curDuration_ / tweenDuration_));
        curDuration_ += frameTime;
    } else if (std::exchange(isTweening_, false)) {
        SetBias(biasCurve.Evaluate(1));
    }
}

void RimWhenUnStopAble::OnStart() {
    animator_ = Require<PlayerControl>().animator;
    listRenderer_ = RenderersUnder(animator_->Object());
}

void RimWhenUnStopAble::OnFrame() {
    const float unstoppable = animator_->GetFloat(animCurves::isUnStopAble);
    if (std::exchange(lastIsUnStop_, unstoppable) != unstoppable) {
        const float bias = 1 - unstoppableRimWidening * std::max(unstoppable, 0.0f);
        ForEach(listRenderer_, [bias](Renderer& renderer) { renderer.material.rimBias = bias; });
    }
}

void BlibWhenGod::OnStart() {
    playerControl_ = Require<PlayerControl>();
    lastGod_ = playerControl_->isGod;
    listRenderer_ = RenderersUnder(playerControl_->animator->Object());
}

void BlibWhenGod::OnFrame() {
    if (std::exchange(lastGod_, playerControl_->isGod) == playerControl_->isGod) {
        return;
    }
    StopBlib();
    if (lastGod_) {
        Blib();
        Every(blinkPeriod, blinkPeriod, [this] { Blib(); });
    }
}

void BlibWhenGod::Blib() { Show(std::exchange(blib_, !blib_)); }

void BlibWhenGod::StopBlib() {
    CancelCalls();
    blib_ = true;
    Show(true);
}

void BlibWhenGod::Show(bool isShown) const {
    ForEach(listRenderer_, [isShown](Renderer& renderer) { renderer.SetEnabled(isShown); });
}

void FaceToCamera::OnFrame() { Object().SetLocalRotation(Yaw(Sign(Forward().x) * faceToCameraAngle)); }

void FacialExpression::OnStart() { animator_ = Require<Animator>(); }

void FacialExpression::OnFrame() {
    skinedMesh->SetBlendShapeWeight(hurtIndex, animator_->GetFloat(curveName) * fullBlendShape);
}

} // namespace scrimo
