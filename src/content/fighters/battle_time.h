#pragma once

#include "fighters/time/witch_time.h"

namespace scrimo {

/// Gives a battle its hit-stop and slow motions. The camera is the object to shake; it and the special shot may be
/// null. The scene still has to call `WitchTime::InitEvent` once the fighters are there.
WitchTime& AddBattleTime(SceneObject& holder, SceneObject* gameCamera = nullptr, VirtualCamera* specialVCam = nullptr);

} // namespace scrimo
