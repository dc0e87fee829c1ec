#pragma once

#include "engine/scene/template.h"

namespace scrimo {

class PlayerControl;

/// Everything by which a fighter is seen and heard to act and to suffer: sparks, dust, flashes and sounds. None of
/// it changes the fight.
void AddFighterFeedback(PlayerControl& fighter);

/// The light in which a fighter enters a stage that is already in play.
Template ArrivalEffect();

} // namespace scrimo
