/*
 * Builds the parts of a screen that are looked at rather than operated, by adding children to a
 * parent and setting their components. Most pictures and panels come from Picture, which makes the
 * element with its Image; Shape puts a panel style on that, and wells, pills, bars and badges are
 * Shapes with their own looks. Several pieces read the size of a fresh UiRect to derive font sizes
 * and insets. Those numbers are worked out once, while building, so a later resize does not update
 * them here.
 */
#include "content/kit/pieces.h"

#include "content/kit/motions.h"
#include "engine/scene/spinner.h"

namespace scrimo::kit {

SceneObject& AddScreen(Scene& scene, std::string name, int sortOrder) {
    return AddCanvas(scene.Add(std::move(name)), sortOrder).Object();
}

Image& Shape(SceneObject& parent, std::string name, const Place& place, const PanelStyle& look) {
    Image& image = Picture(parent, std::move(name), place);
    image.panel = look;
    return image;
}

Image& Panel(SceneObject& parent, std::string name, const Place& place, Tone tone) {
    Image& panel = Shape(parent, std::move(name), place, PanelLook(tone));
    panel.catchesPointer = true;
    return panel;
}

Image& Well(SceneObject& parent, std::string name, const Place& place, Tone tone) {
    return Shape(parent, std::move(name), place, WellLook(tone));
}

Image& Backdrop(SceneObject& parent) {
    Image& backdrop = Shape(parent, "Backdrop", place::Fill(-2), {.top = night, .bottom = Color::Hex(0xA565C0)});
    backdrop.catchesPointer = true;
    constexpr int starCount = 26;
    // The fixed seed scatters the stars in the same way each time.
    Random scatter(7);
    for (int star = 0; star < starCount; ++star) {
        // Each star keeps to its own 26th of the width, which avoids gaps and clumps: star 0
        // stands at 0.019 and star 25 at 0.981. Only the height is random.
        const Vec2 point{(static_cast<float>(star) + 0.5f) / starCount, scatter.Range(0.1f, 0.97f)};
        const Place place{.anchorMin = point, .anchorMax = point, .size = Vec2(scatter.Int(3, 9) * 3)};
        // The opacity grows with point.y, from 0.19 at 0.1 to about 0.54 at 0.97.
        Picture(backdrop.Object(), "Star", place, {"decor/sparkle"}).color = cream.WithAlpha(0.15f + point.y * 0.4f);
    }
    return backdrop;
}

// No name gives an empty sprite, not the bare folder "icons/".
Sprite IconSprite(std::string_view icon) { return icon.empty() ? Sprite{} : Sprite{"icons/" + std::string(icon)}; }

Image& Picture(SceneObject& parent, std::string name, const Place& place, Sprite sprite) {
    auto& image = AddElement(parent, std::move(name), place).Add<Image>();
    image.sprite = std::move(sprite);
    image.keepsSize = true;
    return image;
}

Image& Icon(SceneObject& parent, std::string_view icon, const Place& place) {
    return Picture(parent, "Icon", place, IconSprite(icon));
}

Image& Framed(SceneObject& parent, std::string name, const Place& place, Sprite sprite, Tone tone) {
    Image& image = Picture(parent, std::move(name), place, std::move(sprite));
    // The frame is scaled by the shorter side, so a picture of 230 by 190 is framed as for 190.
    const float side = std::min(image.Rect().Size().x, image.Rect().Size().y);
    image.panel = FrameLook(tone, side);
    return image;
}

Image& Rays(SceneObject& parent, const Place& place, Color color) {
    constexpr float degreesPerSecond = 14;
    Image& rays = Picture(parent, "Rays", place, {"decor/rays"});
    rays.color = color;
    rays.Object().Add<Spinner>(axis::back, degreesPerSecond);
    return rays;
}

Label& Text(SceneObject& parent, std::string words, const Place& place, const TextLook& look) {
    auto& label = AddElement(parent, "Text", place).Add<Label>();
    label.style = look.style;
    label.color = look.color;
    label.SetText(std::move(words));
    return label;
}

Label& Words(SceneObject& parent, std::string words, const TextLook& look, float widest) {
    // The width starts at 0 and is left to the fitter; the height is the font size and a fifth
    // more, 33.6 for a size of 28.
    Label& label = Text(parent, std::move(words), place::Sized(0, look.style.size * 1.2f), look);
    label.Object().Add<TextFitter>().widest = widest;
    return label;
}

Label& Ribbon(SceneObject& parent, std::string words, const Place& place, Tone tone) {
    SceneObject& ribbon = AddElement(parent, "Ribbon", place);
    const PanelStyle look = ButtonLook(tone);
    // The tails take the darker lip colour and are added before the banner, so that it covers
    // their inner ends.
    const PanelStyle tail{.top = look.lipColor, .radius = 10, .edge = look.edge, .edgeColor = ink};
    Shape(ribbon, "Tail", place::Left(70, {.left = -30, .top = 20, .bottom = -6}), tail)
        .Object()
        .SetLocalRotation(Euler(0, 0, 8));
    Shape(ribbon, "Tail", place::Right(70, {.top = 20, .right = -30, .bottom = -6}), tail)
        .Object()
        .SetLocalRotation(Euler(0, 0, -8));
    Shape(ribbon, "Banner", place::Fill(), look);
    const float size = ribbon.Require<UiRect>().Size().y * 0.56f;
    // The bottom inset skips the lip, so the words are centred on the face of the banner: a lip of
    // 7 gives an inset of 8.
    return Text(ribbon, std::move(words), place::Fill({16, 0, 16, look.lip + 1}), text::heading.Sized(size));
}

Stack& Row(SceneObject& parent, std::string name, const Place& place, float spacing) {
    auto& row = AddElement(parent, std::move(name), place).Add<Stack>();
    row.spacing = spacing;
    return row;
}

Stack& Column(SceneObject& parent, std::string name, const Place& place, float spacing) {
    Stack& column = Row(parent, std::move(name), place, spacing);
    column.flow = Flow::Down;
    return column;
}

AmountParts Amount(SceneObject& parent, std::string name, const Place& place, std::string_view icon,
                   std::string amount) {
    SceneObject& row = Row(parent, std::move(name), place, 4).Object();
    const Vec2 size = row.Require<UiRect>().Size();
    // Braced initialisers run from left to right, so the icon is added before the words and comes
    // first in the row. A place of 160 by 40 gives an icon of 40, a font size of 31.2 and words up
    // to 120 wide. A place no wider than it is tall sets no limit on the words.
    return {.icon = Icon(row, icon, place::Sized(size.y, size.y)),
            .label = Words(row, std::move(amount), text::label.Sized(size.y * 0.78f),
                           size.x > size.y ? size.x - size.y : infinity),
            .object = row};
}

AmountParts Counter(SceneObject& parent, std::string name, const Place& place, std::string_view icon,
                    std::string amount) {
    const PanelStyle look{
        .top = ink.WithAlpha(0.85f), .bottom = night.WithAlpha(0.85f), .radius = 16, .edge = 3, .edgeColor = ink};
    SceneObject& pill = Shape(parent, std::move(name), place, look).Object();
    const float height = pill.Require<UiRect>().Size().y;
    // With a height of 40 the icon is 48 wide and starts 12 outside the pill, so it ends at 36,
    // just where the text begins.
    return {.icon = Icon(pill, icon, place::At(anchor::left, {-height * 0.3f, 0}, Vec2(height * 1.2f))),
            .label = Text(pill, std::move(amount), place::Fill({height * 0.9f, 0, 10, 1}),
                          text::label.Sized(height * 0.62f)),
            .object = pill};
}

Slider& Bar(SceneObject& parent, std::string name, const Place& place, Tone tone) {
    const PanelStyle look{.top = ink, .bottom = night, .radius = infinity, .edge = 3, .edgeColor = ink};
    SceneObject& track = Shape(parent, std::move(name), place, look).Object();
    auto& bar = track.Add<Slider>();
    // The fill lies in an inner element that is inset by the edge, so even a full bar leaves the
    // border visible.
    bar.fill = Shape(AddElement(track, "Inside", place::Fill(look.edge)), "Fill", place::Fill(), FillLook(tone)).Rect();
    // Disabled because this slider shows a value and is not meant to be dragged.
    bar.SetEnabled(false);
    bar.SetRange(0, 1);
    return bar;
}

BadgeParts Badge(SceneObject& parent, std::string words, Tone tone) {
    constexpr float height = 34;
    // One character gives a width equal to the height, and each further one adds 11, so "12" is 45
    // wide. The clamp keeps empty words at 34 too. The count is in bytes, so a character outside
    // ASCII widens the badge more.
    const float width = height + 11 * std::max(static_cast<float>(words.size()) - 1, 0.0f);
    Image& badge = Shape(parent, "Badge", place::At(anchor::topRight, {8, 10}, {width, height}), BadgeLook(tone));
    // Keeps the badge on its corner when the parent lines up its children.
    badge.Rect().ignoresLayout = true;
    badge.Object().Add<Throb>();
    return {badge.Object(), Text(badge.Object(), std::move(words), place::Fill({3, 0, 3, 1}), text::small)};
}

} // namespace scrimo::kit
