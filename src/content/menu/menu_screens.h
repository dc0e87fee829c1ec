#pragma once

#include "content/menu/menu_frame.h"

// The screens that make up the scene Menu.
namespace scrimo {

class ShopUI;

void AddPlayerBar(const MenuFrame& menu);
void AddOptions(const MenuFrame& menu);
void AddStaminaOffer(const MenuFrame& menu);
void AddProfileEditor(const MenuFrame& menu);

/// Returns the empty place for the four chest slots, 520 by 150.
SceneObject& AddPlayPage(const MenuFrame& menu);
ShopUI& AddArenaList(SceneObject& page);

/// The route "/starter". The event is raised when the player has a hero.
Event<>& AddStarterChoice(const MenuFrame& menu);

} // namespace scrimo
