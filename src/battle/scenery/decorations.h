#pragma once

#include "engine/scene/component.h"

// Small behaviours for the scenery of stages and menus. None of them touches the rules of a battle.
namespace scrimo {

class Renderer;

/// Remembers the layer that its object was made on.
class ConstainLayer final : public Component {
public:
    Layer originLayer = Layer::Default;

    void OnCreate() override { originLayer = Object().GetLayer(); }
};

/// Keeps the size in the world that its object was made with, however the objects above it are scaled.
class ConstainScale final : public Component {
public:
    Vec3 globalScale{1, 1, 1};

    void OnCreate() override { globalScale = Object().Scale(); }
    void OnFrame() override;
};

/// As `ConstainScale`, but it settles for the size that it could reach.
class ResumeScale final : public Component {
public:
    Vec3 truescale{1, 1, 1};

    void OnCreate() override { truescale = Object().Scale(); }
    void OnFrame() override;
};

using DistanceChangeEvent = Event<float>;

class DistanceChangDetection final : public Component {
public:
    Handle<SceneObject> p1;
    Handle<SceneObject> p2;
    DistanceChangeEvent onValueChange;

    float dis = 0; ///< As last reported.

    void OnStart() override { sqrDis = SquaredLength(p2->Position() - p1->Position()); }
    void OnFrame() override;

private:
    float sqrDis = 0;
};

/// Repeats a texture more often as its object is stretched, so that the pattern keeps its size.
class TileWhenStretch final : public Component {
public:
    Handle<Renderer> selfRenderer;
    Vec2 minimumTile{1, 1};
    float minimumStrech = 1;
    bool stretchX = true;
    bool stretchY = false;

    void SetStrech(float strech) const;
};

class TextureOffsetSpeed final : public Component {
public:
    Handle<Renderer> selfRenderer;
    float xSpeed = 1;
    float ySpeed = 0;

    void OnFrame() override;
};

/// Repeats the texture of its object's renderer once for each unit of the object's scale.
class AutoTile final : public Component {
public:
    void OnFrame() override;
};

/// Makes the lens flare on its object flicker like a flame.
class FlareBlink final : public Component {
public:
    float flareMinBrightness = 0.2f;
    float flareMaxBrightness = 0.5f;

    void OnCreate() override { random = Random(Serial()); }
    void OnFrame() override;

private:
    Random random{0};
};

/// Squashes its object along the line of sight.
class FlatToCamera final : public Component {
public:
    Vec3 lookAtCamVec;

    void OnFrame() override;
};

/// Starts its object's animation at a random point, so that copies do not move in step.
class RandomAnimationNormalizeTime final : public Component {
public:
    void OnStart() override;
};

class ChangePlaylist final : public Component {
public:
    void Change(std::string_view playlistName) const;
};

} // namespace scrimo
