#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace scrimo {

struct LabelStyle {
    float size = 24;
    FontWeight weight = FontWeight::Heavy;
    Vec2 alignment = anchor::center;
    bool wraps = false;
    /// A text that is too large shrinks as far as this, and beyond that ends in an ellipsis.
    float smallestScale = 0.5f;
    float outline = 0;
    Color outlineColor = colors::black;
    float drop = 0; ///< How far the outline is drawn out below the letters.
};

/// A text in any script, kept inside its rectangle. It is shaped when it is first needed, and again only after a
/// change.
class Label final : public Graphic {
public:
    LabelStyle style;
    /// Off for what players have typed, which is shown as it stands and never drawn out of the rectangle, however
    /// high its marks are stacked. The tags are listed in markup.h.
    bool readsMarkup = true;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    /// Without markup, and as valid UTF-8.
    std::string PlainText() const;

    /// The room that the text would like when it is not to be wider than `widest`.
    Vec2 PreferredSize(float widest = infinity);
    const TextLayout& Layout();
    /// Of the text, in the object's space.
    Vec2 TopLeft();

    void Paint(Painter& painter) override;

private:
    struct Setting {
        std::optional<TextRules> rules;
        TextLayout layout;
    };

    const TextLayout& Set(Setting& setting, Vec2 room) const;

    std::string text_;
    Setting shown_;
    Setting preferred_;
};

/// Sizes a label's rectangle to its text.
class TextFitter final : public LayoutRule {
public:
    bool fitsWidth = true;
    bool fitsHeight = false;
    float widest = infinity;

    void Arrange(UiRect& rect) override;
};

} // namespace scrimo
