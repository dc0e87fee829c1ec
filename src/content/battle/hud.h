#pragma once

#include "content/kit/theme.h"

namespace scrimo {

class BaseGameLogic;
class LeftRightHud;

/// Blue for the player's team, red for every other.
inline kit::Tone TeamTone(int team) { return team == 0 ? kit::Tone::Sky : kit::Tone::Coral; }

/// Puts the fighters' cards along the top of the screen, and gives the logic its templates for cards, name tags,
/// guard gauges and team markers.
LeftRightHud& AddFighterHud(SceneObject& screen, BaseGameLogic& logic);

} // namespace scrimo
