/*
 * Paints an image whole or, for a partial fill, under a clip: one strip for the straight fills,
 * one or two wedges for the round ones. PaintWhole does the drawing in either case and knows
 * nothing of the fill, so a part stays where it lies in the full image and is not rescaled.
 */
#include "engine/ui/image.h"

#include "engine/ui/paint/painter.h"
#include "engine/ui/paint/pictures.h"

namespace scrimo {

Vec2 Image::NaturalSize() const { return PerWorld<Pictures>().NaturalSize(sprite); }

void Image::UseNaturalSize() {
    // Without a picture the rectangle keeps its size instead of collapsing to zero.
    if (!keepsSize && NaturalSize() != Vec2(0)) {
        Rect().SetSize(NaturalSize());
    }
}

void Image::Paint(Painter& painter) {
    if (fillAmount >= 1) {
        return PaintWhole(painter);
    }
    // Put as a negation so that NaN is turned away along with zero and less.
    if (!(fillAmount > 0)) {
        return;
    }

    Area part{{0, 0}, {1, 1}};
    switch (fillFrom) {
    case FillFrom::Clockwise:
        return PaintSector(painter, 0, fillAmount);
    case FillFrom::Anticlockwise:
        // An amount of 0.25 gives the sector from 0.75 to 1, the quarter that ends at the top.
        return PaintSector(painter, 1 - fillAmount, 1);
    case FillFrom::Left:
        part.max.x = fillAmount;
        break;
    case FillFrom::Right:
        part.min.x = 1 - fillAmount;
        break;
    case FillFrom::Bottom:
        part.max.y = fillAmount;
        break;
    case FillFrom::Top:
        part.min.y = 1 - fillAmount;
        break;
    }
    Painter::Clip clip(painter);
    clip.KeepInside({Rect().Bounds().At(part.min), Rect().Bounds().At(part.max)});
    PaintWhole(painter);
}

void Image::PaintWhole(Painter& painter) const {
    const Area bounds = Rect().Bounds();
    if (panel) {
        return painter.Panel(bounds, *panel, color, sprite);
    }
    const Vec2 natural = NaturalSize();
    if (natural == Vec2(0)) {
        return;
    }
    const Vec2 scales = bounds.Size() / natural;
    // A 200 by 100 picture in a 100 by 100 rectangle has scales 0.5 and 1; the smaller one makes
    // it 100 by 50.
    const Area inside = Area::Around(bounds.Center(), natural * std::min(scales.x, scales.y));
    painter.Picture(fit == Fit::Cover ? bounds : inside, sprite, color);
}

/// Turns count clockwise from the top. Two cuts bound at most half a turn, so a wider sector is painted in two.
void Image::PaintSector(Painter& painter, float fromTurn, float toTurn) const {
    const Vec2 center = Rect().Bounds().Center();
    auto rim = [&](float turn) { return center + Vec2(std::sin(2 * pi * turn), std::cos(2 * pi * turn)); };
    // An amount of 0.75 is painted as 0 to 0.5 and 0.5 to 0.75. Up to half a turn the second
    // sector is empty and skipped.
    const float middle = std::min(fromTurn + 0.5f, toTurn);
    for (const auto& [from, to] : {std::pair(fromTurn, middle), std::pair(middle, toTurn)}) {
        if (from >= to) {
            continue;
        }
        Painter::Clip clip(painter);
        clip.KeepLeftOf(rim(from), center);
        clip.KeepLeftOf(center, rim(to));
        PaintWhole(painter);
    }
}

} // namespace scrimo
