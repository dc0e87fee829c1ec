#pragma once

namespace scrimo {

class SceneObject;

/// Fills a page with the widgets and commands that no menu needs. They act on the real profile.
void AddSpareWidgets(SceneObject& page);

} // namespace scrimo
