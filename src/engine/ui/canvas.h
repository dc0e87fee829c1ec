#pragma once

#include "engine/ui/ui_rect.h"

namespace scrimo {

/// The root of an interface. Below another canvas it is only a switch: while disabled, nothing of it is shown.
class Canvas final : public Component {
public:
    /// A screen canvas is at least this large in its own units, and grows in one direction to fill the screen.
    static constexpr Vec2 designSize{1280, 720};

    /// It stands at its object's place in the world, faces the camera, and is drawn over the scene. Its units are
    /// those of the object's scale.
    bool inWorld = false;
    /// Higher ones are drawn later, and hit first. Those in the world come before all others.
    int sortOrder = 0;
    /// Whether keys and gamepads can select its controls. Not where they steer a fighter.
    bool takesFocus = true;
    /// A screen canvas that is laid out over the whole screen, also over the strip that `Canvases::KeepTop` keeps.
    bool keepsWholeScreen = false;

    void OnCreate() override;

    bool IsRoot() const;
    void FitToScreen();
};

/// Makes an object a screen canvas, already of the right size.
Canvas& AddCanvas(SceneObject& object, int sortOrder = 0);
Canvas& AddWorldCanvas(SceneObject& object, Vec2 size, float worldUnitsPerUnit = 0.01f);

/// Fades or locks everything below it at once.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;   ///< Otherwise its controls do nothing, but still stop the pointer.
    bool catchesPointer = true; ///< Otherwise the pointer goes through it.
};

/// While this is disabled, the pointer goes through everything below it, and keys pass it by.
class PointerGate final : public Component {};

/// An element as it appears on the screen.
struct ShownElement {
    UiRect* rect = nullptr;
    ScreenMapping mapping;
    float pixelsPerUnit = 1;         ///< Of its canvas.
    Area clip;                       ///< In pixels.
    Area room;                       ///< In pixels: the part of the screen that its canvas is laid out in.
    const UiRect* clipper = nullptr; ///< The nearest element above it that clips.
    float opacity = 1;
    bool grey = false;
    bool catchesPointer = true;
    bool interactable = true;
    bool takesFocus = true;

    SceneObject& Object() const { return rect->Object(); }
    Area OnScreen() const { return mapping.ToScreen(rect->Bounds()); }
    bool IsInView() const { return opacity > 0 && !OnScreen().Overlap(clip).IsEmpty(); }
    /// Whether a pointer at that pixel would stop at this element.
    bool IsHitAt(Vec2 point) const;
};

/// A world's canvases. It lays them out at the end of each frame in which something has changed.
class Canvases {
public:
    explicit Canvases(World& world);

    void Add(Canvas& canvas);
    void RequestLayout() { isLayoutRequested_ = true; }
    /// Keeps a strip of that many pixels along the top of the screen free of every screen canvas but those that keep
    /// the whole screen: the others are laid out in the room below it. 0 gives the whole screen back.
    void KeepTop(float pixels);
    float KeptTop() const { return keptTop_; }
    /// Brings the layout up to date now, for code that needs places in the frame in which it made the elements.
    void LayOut();
    /// How often the canvases have been walked for layout.
    int LayoutCount() const { return layoutCount_; }

    /// Every active element of every enabled canvas, back to front. Good until objects are next freed.
    std::vector<ShownElement> Shown();

private:
    std::vector<Canvas*> Roots();

    World& world_;
    std::vector<Handle<Canvas>> canvases_;
    std::uint64_t laidOutStructure_ = 0;
    Vec2 laidOutScreen_{};
    float keptTop_ = 0;
    bool isLayoutRequested_ = true;
    int layoutCount_ = 0;
};

} // namespace scrimo
