#pragma once

#include "engine/render/model/model.h"
#include "engine/render/renderer.h"

namespace scrimo {

/// Draws a model at its object. The model's bones follow the objects of the same names below it.
class ModelRenderer final : public Renderer {
public:
    /// By its path under assets/models/, such as "props/crate".
    explicit ModelRenderer(std::string_view modelName) : model_(&Model::Load(modelName)) {}

    Detail detail = Detail::Game;
    /// Draws it at its own scale, whatever the scale of the objects above it.
    bool ignoresParentScale = false;

    const Model& GetModel() const { return *model_; }
    /// Colours the same model in another of its looks, or in its own for an empty look.
    void ShowLook(std::string_view look) { model_ = &model_->InLook(look); }
    /// From 0 to 100. The numbers beyond the model's blend shapes do nothing; a figure's first is its wince.
    void SetBlendShapeWeight(int index, float weight);

    void OnCreate() override;
    void Submit(DrawQueue& queue) const override;

private:
    const Model* model_;
    std::vector<Handle<SceneObject>> bones_;
    std::array<float, maxBlendShapes> weights_{};
};

/// Gives the object a model's bones as children, and its renderer.
ModelRenderer& AddModel(SceneObject& object, std::string_view modelName);

/// Where an object is drawn. This is its own matrix, except on a figure: a fighter is flattened in depth for the sake
/// of the rules, but its figure, and whatever hangs on its bones, is drawn in the round.
Mat4 DrawnMatrix(const SceneObject& object);

} // namespace scrimo
