#pragma once

#include "engine/render/model/model.h"

namespace scrimo {

/// Turns the model's list of shapes, and the models that it uses, into one mesh. Throws `AssetError`.
Mesh Bake(const Model& model, Detail detail);

} // namespace scrimo
