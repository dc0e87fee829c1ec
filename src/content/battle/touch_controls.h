#pragma once

namespace scrimo {

class BaseGameLogic;
class SceneObject;

/// Puts the first player's move pad and buttons into the lower corners of the screen. They show the keys too.
SceneObject& AddTouchControls(SceneObject& screen, BaseGameLogic& logic);

} // namespace scrimo
