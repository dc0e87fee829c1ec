#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

// How a fighter shows its condition. These only read the fighter and write render state, all in engine time, and
// they reach the renderers that were active when they started.

namespace scrimo {

class Animator;
class PlayerControl;
class ModelRenderer;

using RendererList = std::vector<Handle<ModelRenderer>>;

/// Flashes a fighter in a colour, and keeps it tinted while it is armoured.
class SetEmissionColor final : public Component {
public:
    static constexpr Color originColor = colors::black;
    static constexpr Color guardColor{0.6f, 0.6f, 0.6f, 1};
    static constexpr Color armorColor{0.6f, 0.56f, 0.278f, 1};
    static constexpr Color burnColor{0.58f, 0.23f, 0.06f, 1};
    static constexpr Color dieColor{1, 0.4f, 0, 1};

    Curve biasCurve; ///< The strength of a flash over its progress.
    Handle<SceneObject> renderRoot;

    /// A new flash replaces a running one.
    void TweenColor(Color color, float duration);
    void GuardColorEffect() { TweenColor(guardColor, 0.2f); }
    void UnstopAbleColorEffect() { TweenColor(armorColor, 0.4f); }
    void BurnColorEffect() { TweenColor(burnColor, 0.8f); }
    void DieColorEffect() { TweenColor(dieColor, 0.8f); }
    void SetColor(Color color) const;

    void OnStart() override;
    void OnFrame() override;
    /// A flash ends when its fighter leaves, rather than going on when it comes back.
    void OnDisable() override { tweenDuration = 0; }

private:
    Handle<PlayerControl> playerControl;
    RendererList listRenderer;
    Color targetColor = colors::clear;
    float tweenDuration = 0;
    float curDuration = 0;
    bool isFlashing = false;
    bool isSetArmorColor = false;
};

/// Runs the rim light of some renderers along a curve.
class SetRimBias final : public Component {
public:
    Curve biasCurve;
    Handle<SceneObject> renderRoot;

    void TweenBias(float duration);
    void SetBias(float bias) const;

    void OnStart() override;
    void OnFrame() override;

private:
    RendererList listRenderer;
    float tweenDuration = 0;
    float curDuration = 0;
    bool isTweening = false;
};

/// Widens a fighter's rim light while its animation cannot be stopped.
class RimWhenUnStopAble final : public Component {
public:
    /// Into the renderers' own materials, where a running `scrimo::SetRimBias` overrides it.
    void SetRimBias(float bias) const;

    void OnStart() override;
    void OnFrame() override;

private:
    Handle<Animator> animator;
    RendererList listRenderer;
    float lastIsUnStop = 0;
};

/// Makes a fighter blink while it is invulnerable.
class BlibWhenGod final : public Component {
public:
    void Blib();
    void StopBlib();

    void OnStart() override;
    void OnFrame() override;

private:
    void Show(bool isShown) const;

    Handle<PlayerControl> playerControl;
    RendererList listRenderer;
    bool lastGod = false;
    bool blib = true;
};

/// Turns a visual a little toward the camera, whichever side it faces.
class FaceToCamera final : public Component {
public:
    float faceToCameraAngle = 15;

    void OnFrame() override;
};

/// Drives one blend shape of a face from a curve of the animator on its object.
class FacialExpression final : public Component {
public:
    Handle<ModelRenderer> skinedMesh;
    int hurtIndex = 0;
    std::string curveName;

    void OnStart() override;
    void OnFrame() override;

private:
    Handle<Animator> animator;
};

} // namespace scrimo
