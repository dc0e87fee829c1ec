#pragma once

#include <string_view>

namespace scrimo {

class PlayerControl;

/// Fills the fighter's two slots with that hero's skills. It is the last step of a fighter's recipe, and needs the
/// fighter's animator, bones and hit object. A name that is no hero's gets none.
void AddHeroSkills(PlayerControl& fighter, std::string_view hero);

} // namespace scrimo
