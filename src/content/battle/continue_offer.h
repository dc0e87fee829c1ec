#pragma once

#include "frontend/screens/results/panel_continue.h"

namespace scrimo {

/// Adds the hidden dialog that offers to go on with a lost run. It hides again once the player has decided.
PanelContinue& AddContinueOffer(Scene& scene);

} // namespace scrimo
