#pragma once

#include <string>

namespace scrimo {

class SceneObject;

/// Makes the object a figure that is only looked at, from close by: it has a model's moves and a shadow, and no rules.
void AddShowFigure(SceneObject& object, const std::string& model);

} // namespace scrimo
