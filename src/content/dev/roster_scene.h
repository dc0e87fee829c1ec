#pragma once

namespace scrimo {

class World;

/// DevRoster: all heroes in a line-up. The one whose portrait is pressed spars, with endless mana, against a partner
/// who does not fight back. Buttons throw the kinds of projectile that no hero has.
void DefineRosterScene(World& world);

} // namespace scrimo
