/*
 * Turns scene objects that carry a model into entries of the draw queue. AddModel builds the bone
 * objects and then the renderer, OnCreate ties the named joints to those objects, and Submit
 * multiplies the objects' local matrices down the joint tree.
 */
#include "engine/render/model_renderer.h"

#include "engine/render/draw_queue.h"

namespace scrimo {
namespace {

constexpr float fullWeight = 100;

Mat4 LocalMatrix(const SceneObject& object) {
    return Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

// Climbs to the nearest figure and applies the local matrices on the way back down; without a
// figure the result is empty. The figure takes the length of its y column as its scale on all
// axes, so (2, 2, 0.1) is drawn as (2, 2, 2).
std::optional<Mat4> MatrixOnFigure(const SceneObject& object) {
    if (const auto* renderer = object.Get<ModelRenderer>(); renderer && renderer->GetModel().FigureProportions()) {
        return Compose(object.Position(), object.Rotation(), Vec3(Length(object.Matrix()[1])));
    }
    const std::optional<Mat4> above = object.Parent() ? MatrixOnFigure(*object.Parent()) : std::nullopt;
    return above ? std::optional(*above * LocalMatrix(object)) : std::nullopt;
}

} // namespace

Mat4 DrawnMatrix(const SceneObject& object) { return MatrixOnFigure(object).value_or(object.Matrix()); }

void ModelRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index >= 0 && index < maxBlendShapes) {
        weights_[index] = Clamp01(weight / fullWeight);
    }
}

void ModelRenderer::OnCreate() {
    // Nameless joints get a null handle rather than none, so that `bones_` and the joints share
    // their indices.
    for (const Model::Joint& joint : model_->Joints()) {
        bones_.emplace_back(joint.name.empty() ? nullptr : Object().FindDescendant(joint.name));
    }
}

void ModelRenderer::Submit(DrawQueue& queue) const {
    Mat4 own = DrawnMatrix(Object());
    if (ignoresParentScale) {
        own = Compose(own[3], Object().Rotation(), Object().LocalScale());
    }
    ModelDraw draw{.mesh = &model_->Baked(detail), .bones = {own}, .material = Look(), .weights = weights_};
    for (std::size_t index = 1; index < bones_.size(); ++index) {
        const Model::Joint& joint = model_->Joints()[index];
        // A joint without an object keeps its offset from its parent, unturned.
        const Mat4 local = bones_[index] ? LocalMatrix(*bones_[index]) : Compose(joint.offset, {}, Vec3(1));
        draw.bones.push_back(draw.bones[joint.parent] * local);
    }
    queue.models.push_back(std::move(draw));
}

ModelRenderer& AddModel(SceneObject& object, std::string_view modelName) {
    const Model& model = Model::Load(modelName);
    if (model.FigureProportions()) {
        BuildHumanoid(object, *model.FigureProportions());
    }
    for (const AssetNode& bone : model.Source()["bones"].Entries()) {
        object.AddChild(bone.Key()).SetLocalPosition(bone.As<Vec3>());
    }
    // The renderer goes on last, so that the bones exist when OnCreate searches for them.
    return object.Add<ModelRenderer>(modelName);
}

} // namespace scrimo
