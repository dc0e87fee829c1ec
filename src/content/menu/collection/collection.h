#pragma once

#include "content/menu/menu_frame.h"

// The menu's chests, shops and upgrades.
namespace scrimo {

class ChestSlotUI;
class ShopUI;

void AddShopPage(const MenuFrame& menu);
void AddHeroesPage(const MenuFrame& menu);
void AddChestsPage(const MenuFrame& menu);

/// The four timed slots in `row`, and their two dialogs.
std::vector<ChestSlotUI*> AddChestSlots(const MenuFrame& menu, SceneObject& row);

/// Ends the chain that opens the menu with what has happened since the last visit: a new chest flies to its place, and
/// the arena list shows a move to another arena.
void AddNews(const MenuFrame& menu, Chain& welcome, const std::vector<ChestSlotUI*>& slots, ShopUI& arenaList);

} // namespace scrimo
