#pragma once

namespace scrimo {

class PlayerControl;

/// Everything by which a fighter is seen and heard to act and to suffer: sparks, dust, flashes and sounds. None of
/// it changes the fight.
void AddFighterFeedback(PlayerControl& fighter);

} // namespace scrimo
