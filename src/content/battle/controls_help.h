#pragma once

namespace scrimo {

class SceneObject;

/// The table of keys and buttons that F1 or a gamepad's back button shows, and a hint that it exists.
void AddControlsHelp(SceneObject& screen);

} // namespace scrimo
