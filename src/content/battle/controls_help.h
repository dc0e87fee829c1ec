#pragma once

namespace scrimo {

class SceneObject;

/// The table of keys and buttons that F1 shows, and a hint that it exists.
void AddControlsHelp(SceneObject& screen);

} // namespace scrimo
