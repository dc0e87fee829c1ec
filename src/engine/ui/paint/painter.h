#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/paint/draw_list.h"
#include "engine/ui/panel_style.h"
#include "engine/ui/text/text_layout.h"

namespace scrimo {

class Atlas;
class ModelPainter;
class Pictures;
struct CornerKey;
struct Patch;

/// Where and how the element that is being painted appears.
struct PaintState {
    ScreenMapping mapping;
    float pixelsPerUnit = 1; ///< Of its canvas, whatever the element's own scale.
    float opacity = 1;
    bool grey = false;
};

struct TextPaint {
    Color color;
    float outline = 0;
    Color outlineColor = colors::black;
    float drop = 0; ///< How far the outline is drawn out below the letters.
};

/// Turns panels, pictures and texts, given in an element's own units, into the triangles of a draw list.
class Painter {
public:
    Painter(DrawList& list, Atlas& atlas, Fonts& fonts, Pictures& pictures, ModelPainter& models)
        : list_(list), atlas_(atlas), fonts_(fonts), pictures_(pictures), models_(models) {}

    void SetState(const PaintState& state);

    /// `picture`, if any, covers the face and stays inside the edge.
    void Panel(const Area& area, const PanelStyle& style, Color tint, const Sprite& picture = {});
    /// The picture covers the area; what stands over is cut off.
    void Picture(const Area& area, const Sprite& sprite, Color tint, float cornerRadius = 0);
    void Text(const TextLayout& text, Vec2 topLeft, const TextPaint& paint);

    /// While it lives, nothing is painted outside the limits given to it.
    class Clip {
    public:
        explicit Clip(Painter& painter) : painter_(painter), outer_(painter.list_.clips.size()) {}
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;
        ~Clip() { painter_.list_.clips.resize(outer_); }

        /// Keeps what lies to the left of the line from `from` to `to`.
        void KeepLeftOf(Vec2 from, Vec2 to);
        void KeepInside(const Area& area);

    private:
        Painter& painter_;
        std::size_t outer_;
    };

private:
    /// Premultiplied colours along the top and the bottom of something.
    struct Shade {
        Vec4 top;
        Vec4 bottom = top;
    };

    Vec4 Pigment(Color color) const;
    Area Snapped(const Area& area) const;
    void Quad(int page, const Area& area, const Area& texels, const Shade& shade);
    void Rounded(const Area& area, float radius, float ring, const Shade& shade);
    void Glyph(const PlacedGlyph& glyph, Vec2 origin, float outline, Color color);

    DrawList& list_;
    Atlas& atlas_;
    Fonts& fonts_;
    Pictures& pictures_;
    ModelPainter& models_;
    PaintState state_;
    float density_ = 1;   ///< Texels per unit at which things are rasterised.
    bool onGrid_ = false; ///< Texels fall on pixels, so edges can be made crisp.
};

} // namespace scrimo
