#pragma once

#include "engine/math/rotation.h"

#include <functional>
#include <memory>
#include <string>

namespace scrimo {

class SceneObject;

/// Builds an object: adds its components and children, sets fields and binds events. No creation callback runs
/// before the outermost recipe has finished. An object remembers its recipe, and `Copy` runs it again; a recipe
/// that may be run again captures only values and handles.
using Recipe = std::function<void(SceneObject&)>;

/// A named recipe, or none. The name is that of the objects made from it, and its identity in pools.
///
///     const Template gasCanister{"GasCanister", GasCanister};
class Template {
public:
    Template() = default;
    Template(std::string name, Recipe recipe);

    explicit operator bool() const { return definition_ != nullptr; }
    /// Empty for none.
    const std::string& Name() const;
    /// Runs the recipe, so a template can stand wherever a recipe can.
    void operator()(SceneObject& object) const;

    friend bool operator==(const Template& a, const Template& b) { return a.Name() == b.Name(); }

private:
    struct Definition {
        std::string name;
        Recipe recipe;
    };

    std::shared_ptr<const Definition> definition_;
};

// All of these make an object in the active scene, or in the scene of its parent.

SceneObject& CreateObject(std::string name, Recipe recipe = {});
SceneObject& Instantiate(const Template& source);
/// The placement is in the world, and is set before any creation callback runs.
SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation = {}, SceneObject* parent = nullptr);
/// The placement that the recipe gives is taken relative to the parent.
SceneObject& Instantiate(const Template& source, SceneObject& parent);

/// Runs the original's recipe again, under `parent` (or under none). The copy takes the original's name, local
/// placement and own active flag; nothing else that has changed since the original was made.
SceneObject& Copy(const SceneObject& original, SceneObject* parent);

} // namespace scrimo
