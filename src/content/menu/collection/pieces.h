#pragma once

#include "content/kit/kit.h"
#include "frontend/screens/cards/card_art.h"
#include "frontend/screens/chests/chest_widgets.h"
#include "frontend/widgets/prices.h"

// What the screens of the collection are built from, beyond the kit.
namespace scrimo {

/// Sky, rose and gold, from the commonest to the rarest.
kit::Tone ToneOf(Rarity rarity);

/// Cards are 3 wide to 4 tall.
CardArt& AddCardArt(SceneObject& parent, const Place& place);

/// An image for `ChestRarityToSprite` to fit into the place.
Image& AddChestPicture(SceneObject& parent, const Place& place);

struct CopiesBar {
    Slider& bar;
    Label& label;
};

CopiesBar AddCopiesBar(SceneObject& parent, const Place& place);

/// A dark strip, on which a price or a time stands out. The result is its row.
SceneObject& AddPlate(SceneObject& parent, std::string name, const Place& place);

/// The size of a dialog about a chest.
inline constexpr Vec2 chestDialogSize{720, 490};

/// Fills such a dialog but for its lowest 100 units.
ChestSummary AddChestSummary(const kit::DialogParts& dialog);

/// Dims the card of a hero who is still to be won, and hangs a padlock on it.
SceneObject& AddPadlock(SceneObject& card);

} // namespace scrimo
