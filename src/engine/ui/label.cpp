/*
 * Lays out a label's text on demand and paints it. Set serves two separate settings, one for the
 * rectangle as it is and one for the preferred size, so measuring a label does not throw away the
 * layout that is painted. TextFitter turns the preferred size into the size of the rectangle.
 */
#include "engine/ui/label.h"

#include "engine/ui/canvas.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/text/utf8.h"

namespace scrimo {

void Label::SetText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    // The rules do not contain the text, so without this Set would go on returning the old layout.
    shown_.rules.reset();
    preferred_.rules.reset();
    if (Get<TextFitter>()) {
        PerWorld<Canvases>().RequestLayout();
    }
}

std::string Label::PlainText() const { return readsMarkup ? StripMarkup(text_) : EncodeUtf8(DecodeUtf8(text_)); }

Vec2 Label::PreferredSize(float widest) {
    // Set takes the outline off both sides, and here it is added back: with an outline of 2 and a
    // `widest` of 100 the text gets 96.
    return Set(preferred_, {widest, infinity}).size + Vec2(2 * style.outline, 0);
}

const TextLayout& Label::Layout() { return Set(shown_, Rect().Size()); }

Vec2 Label::TopLeft() {
    const Area room = Rect().Bounds().Inset({.left = style.outline, .right = style.outline});
    // Puts the point of the text at `alignment` on the same point of the room, so a centred text
    // that is too large stands out evenly.
    return room.At(style.alignment) + (anchor::topLeft - style.alignment) * Layout().size;
}

void Label::Paint(Painter& painter) {
    Painter::Clip clip(painter);
    if (!readsMarkup) {
        const float ink = style.outline;
        // Negative margins widen the clip, so that the outline and its drop are not cut off.
        clip.KeepInside(Rect().Bounds().Inset({.left = -ink, .top = -ink, .right = -ink, .bottom = -ink - style.drop}));
    }
    painter.Text(Layout(), TopLeft(),
                 {.color = color, .outline = style.outline, .outlineColor = style.outlineColor, .drop = style.drop});
}

const TextLayout& Label::Set(Setting& setting, Vec2 room) const {
    const TextRules rules{.size = style.size,
                          .weight = style.weight,
                          .room = room - Vec2(2 * style.outline, 0),
                          .wraps = style.wraps,
                          .smallestScale = style.smallestScale,
                          .alignment = style.alignment.x};
    // Empty rules differ from any others, which forces a layout at first use and after SetText.
    if (setting.rules != rules) {
        setting.rules = rules;
        setting.layout =
            LayOutText(PerWorld<Fonts>(), readsMarkup ? ParseMarkup(text_, style.size) : Unstyled(text_), rules);
    }
    return setting.layout;
}

void TextFitter::Arrange(UiRect& rect) {
    // The spare unit keeps rounding from making the text shrink in the rectangle made for it.
    const Vec2 wanted = glm::ceil(Require<Label>().PreferredSize(fitsWidth ? widest : rect.Size().x)) + 1.0f;
    // A side that is not fitted keeps its size.
    rect.SetSize({fitsWidth ? wanted.x : rect.Size().x, fitsHeight ? wanted.y : rect.Size().y});
}

} // namespace scrimo
