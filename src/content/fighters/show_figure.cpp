/*
 * Puts together a model in fine detail, an animator that loads its moves without their behaviours,
 * and a blob shadow.
 */
#include "content/fighters/show_figure.h"

#include "engine/animation/animator.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/model_renderer.h"

namespace scrimo {

void AddShowFigure(SceneObject& object, const std::string& model) {
    AddModel(object, model).detail = Detail::Fine;
    object.Add<Animator>().Load(model, Animator::Behaviours::Skip);
    object.Add<BlobShadow>();
}

} // namespace scrimo
