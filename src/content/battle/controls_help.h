#pragma once

namespace scrimo {

class Scene;
class SceneObject;

/// The table of keys and buttons that F1 or a gamepad's back button shows while `controls` are, over the whole battle
/// but for the `question`, and a hint on `controls` that it exists.
void AddControlsHelp(Scene& scene, SceneObject& controls, SceneObject& question);

} // namespace scrimo
