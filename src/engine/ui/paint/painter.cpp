/*
 * Breaks panels, pictures and texts into textured quadrilaterals, working in the element's units
 * with y up. SetState must come first, since it fixes the density at which shapes are requested
 * from the atlas and whether they can be snapped to pixels. Panels are layers of Rounded shapes,
 * which like pictures and glyphs end in Quad, where units become screen positions. Clip adds half
 * planes to the draw list, and these cut whatever is added while it lives.
 */
#include "engine/ui/paint/painter.h"

#include "engine/ui/paint/atlas.h"

#include <cmath>

namespace scrimo {
namespace {

/// Filling this many pixels without a texture saves a software renderer more than the extra draw call costs.
constexpr float plainFillPixels = 20000;
constexpr float shadowOpacity = 0.28f;
constexpr float strikeHeight = 0.33f;
constexpr float strikeThickness = 0.09f;

// The clamp keeps the rounded value within an int and turns negative lengths into 0.
int Whole(float pixels) { return static_cast<int>(std::lround(std::clamp(pixels, 0.0f, 1e6f))); }

/// An element that grows and shrinks is rasterised at a few sizes only.
float RasterScale(float scale) {
    if (scale < 1.2f) {
        return 1;
    }
    return scale < 1.7f ? 1.5f : 2.5f;
}

float ShorterSide(const Area& area) { return std::min(area.Size().x, area.Size().y); }

} // namespace

void Painter::SetState(const PaintState& state) {
    state_ = state;
    const ScreenMapping& mapping = state.mapping;
    // The longer axis decides, so a stretched element is not rasterised too coarsely. With 2
    // pixels per unit and an element scaled by 1.3, the density becomes 2 * 1.5 = 3.
    const float scale = std::max(glm::length(mapping.right), glm::length(mapping.up)) / state.pixelsPerUnit;
    density_ = state.pixelsPerUnit * RasterScale(scale);
    // Holds only when one unit is exactly density_ pixels along both axes, without turning or
    // mirroring. Snapped relies on this when it divides by density_ to get back to units.
    onGrid_ = glm::length(mapping.right - Vec2(density_, 0)) + glm::length(mapping.up - Vec2(0, density_)) < 1e-3f;
}

void Painter::Panel(const Area& area, const PanelStyle& style, Color tint, const Sprite& picture) {
    if (area.IsEmpty()) {
        return;
    }
    const Area outer = Snapped(area);
    const float radius = std::min(style.radius, ShorterSide(outer) / 2);
    const float innerRadius = std::max(radius - style.edge / 2, 0.0f);
    // Carries only the tint's alpha: the edge fades with the panel but keeps its own hue, while
    // face and lip take the whole tint.
    const Color opacity{1, 1, 1, tint.a};
    // What lies under the edge ends in its middle, so that no colour shows round it and no gap within.
    const Area body = outer.Inset(style.edge / 2);
    // With an edge of 4 and a lip of 6 the face starts 2 + 6 + 2 = 10 above the bottom of `outer`;
    // the edge covers 4 of these, which leaves the full 6 of the lip in sight.
    const Area face = body.Inset({.bottom = style.lip > 0 ? style.lip + style.edge / 2 : 0});

    // Paints only the part of a shape below `height`. Callers pass the level at which the corners
    // of the layer above have become straight sides; higher up that layer hides the shape, so
    // filling it would be wasted.
    auto paintBelow = [&](float height, const Area& shape, float shapeRadius, Color color) {
        Clip clip(*this);
        clip.KeepLeftOf({1, height}, {0, height});
        Rounded(shape, shapeRadius, 0, {Pigment(color)});
    };
    if (style.shadow > 0) {
        const Color shadow = style.edgeColor * Color{1, 1, 1, shadowOpacity * tint.a};
        paintBelow(outer.min.y + radius, outer.Moved({0, -style.shadow}), radius, shadow);
    }
    if (style.lip > 0) {
        paintBelow(face.min.y + innerRadius, body, innerRadius, style.lipColor * tint);
    }
    Rounded(face, innerRadius, 0, {Pigment(style.top * tint), Pigment(style.bottom * tint)});
    if (picture) {
        Picture(face, picture, tint, innerRadius);
    }
    if (style.shine > 0) {
        const float inset = style.edge / 2 + std::min(3.0f, face.Size().y / 10);
        const Area gloss = face.Inset({inset, inset, inset, face.Size().y / 2});
        // Taking the inset off the radius keeps the corners of the gloss concentric with those of
        // the face.
        Rounded(gloss, std::max(innerRadius - inset, 0.0f), 0,
                {Pigment({1, 1, 1, style.shine * tint.a}), Pigment({1, 1, 1, style.shine * tint.a / 4})});
    }
    if (style.edge > 0) {
        Rounded(outer, radius, style.edge, {Pigment(style.edgeColor * opacity)});
    }
}

void Painter::Picture(const Area& area, const Sprite& sprite, Color tint, float cornerRadius) {
    if (area.IsEmpty()) {
        return;
    }
    // Lowers the density when the longer side would not fit a page: 1200 units at density 2 would
    // need 2400 texels, so 2046 / 1200 = 1.705 is used instead.
    const float density = std::min(density_, Atlas::largestPatch / std::max(area.Size().x, area.Size().y));
    const PictureKey key{.name = sprite.name,
                         .width = std::max(Whole(area.Size().x * density), 1),
                         .height = std::max(Whole(area.Size().y * density), 1),
                         .cornerRadius = Whole(cornerRadius * density),
                         .grey = state_.grey};
    const Patch patch = atlas_.Picture(key, pictures_, models_);
    if (patch.texels.IsEmpty()) {
        return;
    }
    const Vec2 corner = Snapped(area).min;
    // The size comes from the rounded key, not from the area, so that a patch of the requested
    // size is shown texel for pixel when on the grid. A patch of another size is stretched over
    // the same place.
    Quad(patch.page, {corner, corner + Vec2(key.width, key.height) / density}, patch.texels, {Pigment(tint)});
}

void Painter::Text(const TextLayout& text, Vec2 topLeft, const TextPaint& paint) {
    // All outlines go first, or one letter's would bite into its neighbour.
    if (paint.outline > 0) {
        const Color color = paint.outlineColor * Color{1, 1, 1, paint.color.a};
        const float outline = paint.outline * text.scale;
        for (const PlacedGlyph& glyph : text.glyphs) {
            if (paint.drop > 0) {
                Glyph(glyph, topLeft - Vec2(0, paint.drop * text.scale), outline, color);
            }
            Glyph(glyph, topLeft, outline, color);
        }
    }
    for (const PlacedGlyph& glyph : text.glyphs) {
        const Color color = glyph.style.color ? *glyph.style.color * Color{1, 1, 1, paint.color.a} : paint.color;
        Glyph(glyph, topLeft, 0, color);
        if (!glyph.style.struck) {
            continue;
        }
        const Vec2 start = topLeft + glyph.pen + Vec2(0, glyph.size * strikeHeight);
        Rounded(Snapped({start, start + Vec2(glyph.advance, glyph.size * strikeThickness)}), 0, 0, {Pigment(color)});
    }
}

void Painter::Clip::KeepLeftOf(Vec2 from, Vec2 to) {
    const ScreenMapping& mapping = painter_.state_.mapping;
    const Vec2 through = mapping.ToScreen(from);
    const Vec2 along = mapping.ToScreen(to) - through;
    // A mapping that mirrors swaps left and right on the screen, so the normal must then be turned
    // the other way. Its length does not matter, as clipping uses only signs and ratios of depths.
    const bool mirrored = mapping.right.x * mapping.up.y < mapping.right.y * mapping.up.x;
    painter_.list_.clips.push_back({through, mirrored ? Vec2(along.y, -along.x) : Vec2(-along.y, along.x)});
}

void Painter::Clip::KeepInside(const Area& area) {
    // The four lines run anticlockwise, which puts the inside on the left of each.
    KeepLeftOf(area.min, area.min + Vec2(1, 0));
    KeepLeftOf(area.min, area.min - Vec2(0, 1));
    KeepLeftOf(area.max, area.max - Vec2(1, 0));
    KeepLeftOf(area.max, area.max + Vec2(0, 1));
}

Vec4 Painter::Pigment(Color color) const {
    Vec3 rgb(color.r, color.g, color.b);
    if (state_.grey) {
        rgb = glm::dot(rgb, Vec3(0.3f, 0.6f, 0.1f)) * Vec3(0.84f, 0.82f, 0.92f);
    }
    return Vec4(rgb, 1) * (color.a * state_.opacity);
}

Area Painter::Snapped(const Area& area) const {
    if (!onGrid_) {
        return area;
    }
    auto snap = [&](Vec2 point) {
        // Rounds to the nearest pixel; the extra 0.001 sends halves upwards despite small float
        // errors. At density 2 and origin 0, 10.3 maps to 20.6, becomes pixel 21 and returns as
        // 10.5.
        return (glm::floor(state_.mapping.ToScreen(point) + 0.501f) - state_.mapping.origin) / density_;
    };
    return {snap(area.min), snap(area.max)};
}

void Painter::Quad(int page, const Area& area, const Area& texels, const Shade& shade) {
    // Texels count downwards while units count upwards, hence 1 - y.
    auto corner = [&](float x, float y) {
        return DrawList::Corner{.position = state_.mapping.ToScreen(area.At({x, y})),
                                .texel = texels.At({x, 1 - y}),
                                .color = y > 0 ? shade.top : shade.bottom};
    };
    list_.AddQuad(page, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

/// Nine slices, all taken from the picture of one corner.
void Painter::Rounded(const Area& area, float radius, float ring, const Shade& shade) {
    if (area.IsEmpty() || (shade.top.a <= 0 && shade.bottom.a <= 0)) {
        return;
    }
    const float halfSide = ShorterSide(area) / 2 * density_;
    // Subtracting 0.49 makes rounding go mostly down, so that two corners fit side by side: a half
    // side of 10.7 allows a radius of 10.
    const CornerKey key{.radius = std::min(Whole(radius * density_), Whole(halfSide - 0.49f)),
                        .ringQuarters = Whole(ring * density_ * 4)};
    const Patch& patch = atlas_.Corner(key);
    const float reach = std::min(static_cast<float>(key.Reach()), halfSide);
    // The slices start one texel outside the area, which leaves room for the soft rim of the
    // corner. With a reach of 8 an outer slice is 9 texels wide and samples texels 0 to 9.
    const Area outer = area.Inset(-1 / density_);
    const Area inner = area.Inset(reach / density_);
    const std::array xs{outer.min.x, inner.min.x, inner.max.x, outer.max.x};
    const std::array ys{outer.min.y, inner.min.y, inner.max.y, outer.max.y};
    // The equal middle values make the straight parts repeat a single row or column, and the
    // descending end mirrors the corner for the opposite side.
    const std::array texels{0.0f, reach + 1, reach + 1, 0.0f};
    auto colorAt = [&](float y) {
        return glm::mix(shade.bottom, shade.top, std::clamp((y - area.min.y) / area.Size().y, 0.0f, 1.0f));
    };

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Area slice{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            const bool isMiddle = row == 1 && column == 1;
            if (slice.IsEmpty() || (isMiddle && ring > 0)) {
                continue;
            }
            const bool isPlain = isMiddle && slice.Size().x * slice.Size().y * density_ * density_ > plainFillPixels;
            // The rows are swapped because Quad flips y; this way the outer rim meets texel 0 at
            // the bottom as well as at the top.
            const Area source{{texels[column], texels[row + 1]}, {texels[column + 1], texels[row]}};
            Quad(isPlain ? DrawList::plain : patch.page, slice, source.Moved(patch.texels.min),
                 {colorAt(slice.max.y), colorAt(slice.min.y)});
        }
    }
}

void Painter::Glyph(const PlacedGlyph& glyph, Vec2 origin, float outline, Color color) {
    const GlyphKey key{glyph.face, glyph.index, Whole(glyph.size * density_ * 4), Whole(outline * density_ * 4)};
    const Patch& patch = atlas_.Glyph(key, fonts_);
    if (patch.texels.IsEmpty()) {
        return;
    }
    const Vec2 size = patch.texels.Size() / density_;
    // The pen is snapped rather than the glyph's corner, so letters on one line share a baseline
    // whatever their bearings.
    const Vec2 pen = Snapped({origin + glyph.pen, origin + glyph.pen}).min;
    const Vec2 corner = pen + patch.bearing / density_ - Vec2(0, size.y);
    Quad(patch.page, {corner, corner + size}, patch.texels, {Pigment(color)});
}

} // namespace scrimo
