/*
 * Turns a tone into the colours and measures of panels, buttons, wells, frames and fills. ShadesOf
 * gives three shades for a tone, and the look functions spread them over the top, the bottom and
 * the lip. Some looks start from another and change a few fields, so an edit to PanelLook also
 * reaches buttons and tiles, and one to FillLook reaches badges.
 */
#include "content/kit/theme.h"

namespace scrimo::kit {
namespace {

struct Shades {
    Color light;
    Color full;
    Color deep;
};

// Cream leaves the switch for the last return, which also serves values outside the enum. Without
// a default label, compilers can warn when a new tone has no case.
Shades ShadesOf(Tone tone) {
    switch (tone) {
    case Tone::Gold:
        return {Color::Hex(0xFFDE5C), Color::Hex(0xFFB427), Color::Hex(0xD9771A)};
    case Tone::Sky:
        return {Color::Hex(0x62D0FF), Color::Hex(0x35A5F5), Color::Hex(0x2569C4)};
    case Tone::Mint:
        return {Color::Hex(0x5CE8A8), Color::Hex(0x2BC584), Color::Hex(0x178762)};
    case Tone::Coral:
        return {Color::Hex(0xFF8A6B), Color::Hex(0xF75A4F), Color::Hex(0xB83446)};
    case Tone::Rose:
        return {Color::Hex(0xF58BD6), Color::Hex(0xD957B8), Color::Hex(0x94338F)};
    case Tone::Dusk:
        return {Color::Hex(0x9569D6), Color::Hex(0x7249B3), Color::Hex(0x4B3085)};
    case Tone::Night:
        return {Color::Hex(0x4A357F), night, Color::Hex(0x2C1F4F)};
    case Tone::Cream:
        break;
    }
    return {cream, Color::Hex(0xFCE9C2), Color::Hex(0xDDB483)};
}

} // namespace

PanelStyle PanelLook(Tone tone) {
    const Shades shades = ShadesOf(tone);
    return {.top = shades.light,
            .bottom = shades.full,
            .radius = 24,
            .edge = 4,
            .edgeColor = ink,
            .lip = 8,
            .lipColor = shades.deep,
            .shadow = 6};
}

PanelStyle ButtonLook(Tone tone) {
    PanelStyle look = PanelLook(tone);
    look.radius = 19;
    look.lip = 7;
    look.shine = 0.26f;
    look.shadow = 4;
    return look;
}

PanelStyle TileLook(Tone tone) {
    PanelStyle look = ButtonLook(tone);
    look.shine = 0;
    return look;
}

PanelStyle WellLook(Tone tone) {
    const Shades shades = ShadesOf(tone);
    return {.top = Lerp(shades.full, shades.deep, tone == Tone::Cream ? 0.45f : 0.9f), .radius = 16};
}

PanelStyle FrameLook(Tone tone, float side) {
    const Shades shades = ShadesOf(tone);
    return {.top = shades.light,
            .bottom = shades.full,
            .radius = Clamp(side / 5, 6, 20),
            .edge = side < 64 ? 3.0f : 4.0f,
            .edgeColor = ink};
}

PanelStyle FillLook(Tone tone) {
    const Shades shades = ShadesOf(tone);
    return {.top = shades.light, .bottom = shades.full, .radius = infinity, .shine = 0.35f};
}

PanelStyle BadgeLook(Tone tone) {
    PanelStyle look = FillLook(tone);
    look.edge = 3;
    look.edgeColor = ink;
    return look;
}

TextLook TextLook::Sized(float size) const {
    TextLook look = *this;
    look.style.size = size;
    // `style` still holds the old size here, which must not be zero. Going from 28 to 56 doubles
    // an outline of 3 to 6.
    look.style.outline *= size / style.size;
    look.style.drop *= size / style.size;
    return look;
}

TextLook TextLook::Aligned(Vec2 point) const {
    TextLook look = *this;
    look.style.alignment = point;
    return look;
}

} // namespace scrimo::kit
