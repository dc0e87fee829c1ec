#pragma once

#include "content/kit/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layouts.h"
#include "engine/ui/slider.h"

// What is only looked at. Each function adds a child to `parent`; sizes are in the units of a 1280x720 screen.
namespace scrimo::kit {

/// A top-level object with a canvas over the whole screen.
SceneObject& AddScreen(Scene& scene, std::string name, int sortOrder = 0);

/// Any panel style. The pointer goes through it.
Image& Shape(SceneObject& parent, std::string name, const Place& place, const PanelStyle& look);
/// It stops the pointer.
Image& Panel(SceneObject& parent, std::string name, const Place& place, Tone tone = Tone::Cream);
/// A hollow in a panel of that tone.
Image& Well(SceneObject& parent, std::string name, const Place& place, Tone tone = Tone::Cream);
/// A sky at lantern time over all of the parent, for screens without a scene behind them.
Image& Backdrop(SceneObject& parent);

/// One of assets/art/icons/.
Sprite IconSprite(std::string_view icon);
/// A picture that stays within its place, whatever sprite it is given later.
Image& Picture(SceneObject& parent, std::string name, const Place& place, Sprite sprite = {});
Image& Icon(SceneObject& parent, std::string_view icon, const Place& place);
/// A picture that covers a rounded, inked tile: portraits and cards. Flags bring their own frame.
Image& Framed(SceneObject& parent, std::string name, const Place& place, Sprite sprite = {}, Tone tone = Tone::Sky);
/// Slowly turning rays of light, to put behind a prize.
Image& Rays(SceneObject& parent, const Place& place, Color color = gold);

/// It shrinks to fit its place.
Label& Text(SceneObject& parent, std::string words, const Place& place, const TextLook& look = text::label);
/// For a row: as wide as its words, up to `widest`.
Label& Words(SceneObject& parent, std::string words, const TextLook& look = text::label, float widest = infinity);
/// A heading on a banner.
Label& Ribbon(SceneObject& parent, std::string words, const Place& place, Tone tone = Tone::Coral);

/// These line up their children, which only need a size.
Stack& Row(SceneObject& parent, std::string name, const Place& place, float spacing = 12);
Stack& Column(SceneObject& parent, std::string name, const Place& place, float spacing = 12);

struct AmountParts {
    Image& icon;
    Label& label;
    SceneObject& object;
};

/// An icon and a number side by side, as tall as the place and in its middle.
AmountParts Amount(SceneObject& parent, std::string name, const Place& place, std::string_view icon,
                   std::string amount = "0");
/// An amount on a dark pill, with the icon over its left end.
AmountParts Counter(SceneObject& parent, std::string name, const Place& place, std::string_view icon,
                    std::string amount = "0");

/// A progress bar. A caption can be added to its object.
Slider& Bar(SceneObject& parent, std::string name, const Place& place, Tone tone = Tone::Mint);

struct BadgeParts {
    SceneObject& object;
    Label& label;
};

/// A throbbing notice on the parent's top right corner.
BadgeParts Badge(SceneObject& parent, std::string words = "!", Tone tone = Tone::Coral);

} // namespace scrimo::kit
