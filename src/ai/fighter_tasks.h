#pragma once

#include "engine/behaviour/task_settings.h"

namespace scrimo {

/// The conditions and actions from which the trees of computer fighters are built. Their tree is on a child of the
/// fighter. They see the battle through the fighters' queries, and act through the same requests as a human.
const TaskTypes& FighterTasks();

} // namespace scrimo
