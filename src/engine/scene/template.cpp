/*
 * Makes objects from recipes and templates, in the active scene or under a parent. The placed
 * Instantiate and Copy work inside World::Build, so that the placement is settled before creation
 * callbacks run. Copies of a Template share one definition.
 */
#include "engine/scene/template.h"

#include "engine/scene/component.h"

#include <stdexcept>

namespace scrimo {
namespace {

SceneObject& Create(SceneObject* parent, std::string name, Recipe recipe) {
    return parent != nullptr ? parent->AddChild(std::move(name), std::move(recipe))
                             : CreateObject(std::move(name), std::move(recipe));
}

} // namespace

Template::Template(std::string name, Recipe recipe)
    : definition_(std::make_shared<Definition>(Definition{std::move(name), std::move(recipe)})) {}

const std::string& Template::Name() const {
    // The result is a reference, so the empty case needs a string that outlives the call.
    static const std::string none;
    return definition_ ? definition_->name : none;
}

void Template::operator()(SceneObject& object) const {
    if (!definition_) {
        throw std::logic_error("an empty template was used to build an object");
    }
    definition_->recipe(object);
}

SceneObject& CreateObject(std::string name, Recipe recipe) {
    return TheWorld().scenes.Active().Add(std::move(name), std::move(recipe));
}

SceneObject& Instantiate(const Template& source) { return CreateObject(source.Name(), source); }

SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent) {
    SceneObject* object = nullptr;
    TheWorld().Build([&] {
        object = &Create(parent, source.Name(), source);
        // These are world values: under an unrotated, unscaled parent at x = 10, a position of x =
        // 12 is stored as a local 2.
        object->SetPosition(position);
        object->SetRotation(rotation);
    });
    return *object;
}

SceneObject& Instantiate(const Template& source, SceneObject& parent) { return parent.AddChild(source.Name(), source); }

SceneObject& Copy(const SceneObject& original, SceneObject* parent) {
    if (!original.GetRecipe()) {
        throw std::logic_error("'" + original.name + "' was not made from a recipe, so it cannot be copied");
    }
    SceneObject* copy = nullptr;
    TheWorld().Build([&] {
        copy = &Create(parent, original.name, original.GetRecipe());
        // Overrides what the recipe set, still inside the build, so creation callbacks find the
        // copy already placed.
        copy->SetLocalPosition(original.LocalPosition());
        copy->SetLocalRotation(original.LocalRotation());
        copy->SetLocalScale(original.LocalScale());
        copy->SetActive(original.IsActiveSelf());
    });
    return *copy;
}

} // namespace scrimo
