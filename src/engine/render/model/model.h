#pragma once

#include "engine/animation/humanoid.h"
#include "engine/asset/asset_node.h"
#include "engine/render/model/mesh.h"

#include <optional>

namespace scrimo {

enum class Detail {
    Game, ///< For the distance of a battle.
    Fine  ///< For close-ups: about four times the triangles.
};

/// A file of assets/models/: a skeleton and a list of rounded shapes. docs/models.md describes the format.
class Model {
public:
    struct Joint {
        std::string name;
        int parent = 0;
        Vec3 offset; ///< From the parent, at rest.
    };

    /// By its path under assets/models/, such as "fighters/Korvu", and for one of its looks the look's name after a
    /// `lookMark`. The shapes are not baked until they are drawn.
    static const Model& Load(std::string_view name);
    Model(std::string name, AssetNode source);

    const std::string& Name() const { return name_; }
    const AssetNode& Source() const { return source_; }
    /// Empty for the model's own colours.
    std::string_view Look() const;
    /// The colours that its look changes, by name.
    const AssetNode& LookColors() const { return lookColors_; }
    /// The same model in another look, or in its own for an empty one.
    const Model& InLook(std::string_view look) const;
    /// Only a figure has proportions, and with them the humanoid skeleton and the blend shape "hurt".
    const std::optional<Proportions>& FigureProportions() const { return proportions_; }

    /// The first is the model itself; parents come before their children.
    const std::vector<Joint>& Joints() const { return joints_; }
    std::optional<int> FindJoint(std::string_view name) const;
    std::optional<int> FindBlendShape(std::string_view name) const;

    const Mesh& Baked(Detail detail) const;

private:
    void AddHumanoidJoints();

    std::string name_;
    AssetNode source_;
    AssetNode lookColors_;
    std::optional<Proportions> proportions_;
    std::vector<Joint> joints_{1};
    std::vector<std::string> blendShapes_;
};

} // namespace scrimo
