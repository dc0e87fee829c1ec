#pragma once

#include "engine/ui/label.h"
#include "engine/ui/panel_style.h"

/// The look of the game's screens, and the pieces that they are built from.
namespace scrimo::kit {

inline constexpr Color ink = Color::Hex(0x241B3A);
inline constexpr Color night = Color::Hex(0x3B2A66);
inline constexpr Color dusk = Color::Hex(0x7A4FB5);
inline constexpr Color coral = Color::Hex(0xFF6B57);
inline constexpr Color gold = Color::Hex(0xFFC53D);
inline constexpr Color mint = Color::Hex(0x3DDC97);
inline constexpr Color sky = Color::Hex(0x4CC3FF);
inline constexpr Color cream = Color::Hex(0xFFF6DF);

/// The colour of a panel, a button or a bar. Gold is for the one button that leads on.
enum class Tone { Gold, Sky, Mint, Coral, Rose, Dusk, Night, Cream };

PanelStyle PanelLook(Tone tone);
PanelStyle ButtonLook(Tone tone);
/// A button without gloss, for a large one that carries pictures and several lines.
PanelStyle TileLook(Tone tone);
/// A hollow in a panel of that tone.
PanelStyle WellLook(Tone tone);
/// An inked tile behind a picture, rounded to suit its shorter side.
PanelStyle FrameLook(Tone tone, float side = 100);
/// The filled part of a bar.
PanelStyle FillLook(Tone tone);
/// An inked pill or disc: badges, stamps and markers.
PanelStyle BadgeLook(Tone tone);

/// How a text is written. The methods give variations: `text::label.Left().Colored(gold)`.
struct TextLook {
    LabelStyle style;
    Color color;

    /// The outline keeps its proportion.
    TextLook Sized(float size) const;
    TextLook Colored(Color other) const { return {style, other}; }
    TextLook Aligned(Vec2 point) const;
    TextLook Left() const { return Aligned(anchor::left); }
    TextLook Right() const { return Aligned(anchor::right); }
};

namespace text {

// White with an ink outline: good on anything.
inline constexpr TextLook title{{.size = 64, .outline = 5.5f, .outlineColor = ink, .drop = 5}};
inline constexpr TextLook heading{{.size = 38, .outline = 4, .outlineColor = ink, .drop = 3}};
inline constexpr TextLook label{{.size = 28, .outline = 3, .outlineColor = ink, .drop = 2}};
inline constexpr TextLook small{{.size = 21, .outline = 2.5f, .outlineColor = ink, .drop = 1}};

// Sentences, which wrap.
inline constexpr TextLook onLight{{.size = 25, .weight = FontWeight::Text, .wraps = true}, night};
inline constexpr TextLook onDark{onLight.style, cream};

} // namespace text

} // namespace scrimo::kit
