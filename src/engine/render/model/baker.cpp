/*
 * Builds a model's mesh by walking its asset tree from lists to entries to copies to shapes. What
 * an entry sets goes into a `Context` that is passed by value, so it reaches everything nested in
 * it and nothing beside it; the bone is the exception and holds for the rest of its list. Groups
 * and used models lead back into the same walk, while shapes end it and go to one shared
 * `MeshBuilder` in file order. That order matters, since paint falls on the shape before it.
 */
#include "engine/render/model/baker.h"

#include "engine/asset/assets.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/render/model/mesh_builder.h"
#include "engine/render/palette.h"

#include <utility>

namespace scrimo {
namespace {

constexpr int deepestNesting = 16;

/// What an entry hands down to the entries in it.
struct Context {
    Mat4 placement{1};
    Palette palette;
    Finish finish;
    std::string bone;
    float detail = 1;
    int sides = 0;
    float roughness = 0;
    bool isFaceted = false;
    bool isInMirror = false; ///< Only the outermost mirror trades left bones for right ones.
    bool swapsSides = false;
    int depth = 0;
};

/// Two numbers leave z at 0.
Vec3 ReadPoint(const AssetNode& node) {
    return node.IsList() && node.Items().size() == 2 ? Vec3(node.As<Vec2>(), 0) : node.Or(Vec3(0));
}

/// From [x, y, z], and optionally a yaw and a scale.
Mat4 ReadPlace(const AssetNode& node) {
    const auto values = node.As<std::vector<float>>();
    if (values.size() < 3 || values.size() > 5) {
        node.Fail("expected [x, y, z, yaw, scale], of which the last two may be left out");
    }
    return Compose({values[0], values[1], values[2]}, Yaw(values.size() > 3 ? values[3] : 0),
                   Vec3(values.size() > 4 ? values[4] : 1));
}

/// Where an entry's copies stand, before any mirroring.
std::vector<Mat4> ReadCopies(AssetFields& entry) {
    const Mat4 own =
        Compose(ReadPoint(entry.Take("at")), Euler(entry.Take("turn").Or(Vec3(0))), entry.Take("scale").Or(Vec3(1)));
    std::vector<Mat4> row{own};
    if (const AssetNode repeat = entry.Take("repeat")) {
        repeat.AllowKeys({"count", "move", "turn"});
        // The count includes the entry itself: 3 gives it and two more. Each step multiplies the
        // move and the turn and is applied outside the entry's own placement, so the copies turn
        // about the parent's origin: a quarter turn with a count of 4 closes a circle.
        for (int index = 1; index < repeat["count"].As<int>(); ++index) {
            const auto times = static_cast<float>(index);
            row.push_back(
                Compose(ReadPoint(repeat["move"]) * times, Euler(repeat["turn"].Or(Vec3(0)) * times), Vec3(1)) * own);
        }
    }
    const AssetNode places = entry.Take("places");
    if (!places) {
        return row;
    }
    std::vector<Mat4> copies;
    for (const AssetNode& place : places.Items()) {
        for (const Mat4& copy : row) {
            // Each place takes the whole row: 2 places and a count of 3 make 6 copies.
            copies.push_back(ReadPlace(place) * copy);
        }
    }
    return copies;
}

// `ArmL` becomes `ArmR` and back; a name without such an ending, or an empty one, stays as it is.
std::string OtherSide(std::string bone) {
    if (bone.ends_with('L') || bone.ends_with('R')) {
        bone.back() = bone.back() == 'L' ? 'R' : 'L';
    }
    return bone;
}

class Baker {
public:
    Baker(const Model& model, Detail detail) : model_(model), refinement_(detail == Detail::Fine ? 2.5f : 1) {}

    Mesh Bake() && {
        // A look changes colours of the model's own and of the shared ones, in the models that it uses as well.
        Context context;
        context.palette.Complete(model_.Source()["colors"]);
        context.palette.Override(model_.LookColors());
        AddFile(model_.Source(), std::move(context));
        return std::move(builder_).Build();
    }

private:
    void AddFile(const AssetNode& file, Context context) {
        context.palette.Complete(file["colors"]);
        AddList(file["shapes"], std::move(context));
    }

    void AddList(const AssetNode& list, Context context) {
        // Groups count as well as used models; the limit turns an endless recursion into an error.
        if (++context.depth > deepestNesting) {
            list.Fail("a model uses itself");
        }
        for (const AssetNode& node : list.Items()) {
            AssetFields entry(node);
            entry.Read("bone", context.bone); // It holds for the following entries too.
            AddEntry(entry, context);
            entry.Finish();
        }
    }

    void AddEntry(AssetFields& entry, Context context) {
        ReadStyle(entry, context);
        const bool isMirrored = entry.Take("mirror").Or(false);
        const float variation = entry.Take("vary").Or(0.0f);
        // The first solid clears the flag and the canvas, so later copies and mirror twins of a
        // shape keep the canvas that it began.
        isNewEntry_ = true;
        for (const Mat4& copy : ReadCopies(entry)) {
            for (int side = 0; side < (isMirrored ? 2 : 1); ++side) {
                Context placed = context;
                // The mirror lies between the parent's placement and the copy's, so it reflects
                // across the parent's x = 0: a copy at x = 2 gets a twin at x = -2.
                placed.placement = context.placement * Compose({}, {}, {side == 0 ? 1 : -1, 1, 1}) * copy;
                // It asks `context`, not `placed`, so a mirror inside another leaves the bones as
                // the outer one chose them.
                placed.swapsSides |= side == 1 && !context.isInMirror;
                placed.isInMirror |= isMirrored;
                // A variation of 0.1 gives a factor from 0.9 to 1.1. The generator starts from a
                // fixed seed, so baking the same model again gives the same brightness.
                placed.finish.brightness *= 1 + random_.Range(-variation, variation);
                AddCopy(entry, std::move(placed));
            }
        }
    }

    void ReadStyle(AssetFields& entry, Context& context) const {
        Finish& finish = context.finish;
        // This comes before `color`, which may name a colour that the same entry defines.
        context.palette.Override(entry.Take("colors"));
        if (const AssetNode color = entry.Take("color")) {
            finish.colors = context.palette.FindAll(color);
        }
        entry.Read("glow", finish.glow).Read("shine", finish.shine).Read("add", finish.additive);
        entry.Read("outline", finish.outline).Read("detail", context.detail).Read("sides", context.sides);
        entry.Read("lift", finish.lift).Read("rough", context.roughness).Read("faceted", context.isFaceted);
        for (const auto& [key, morph] :
             {std::pair{"hide", Finish::Morph::Vanishes}, {"only", Finish::Morph::Appears}}) {
            if (const AssetNode name = entry.Take(key)) {
                const std::optional<int> blendShape = model_.FindBlendShape(name.Text());
                if (!blendShape) {
                    name.Fail(model_.Name() + " has no blend shape '" + name.Text() + "'");
                }
                finish.blendShape = *blendShape;
                finish.morph = morph;
            }
        }
    }

    void AddCopy(AssetFields& entry, Context context) {
        if (const AssetNode group = entry.Take("group")) {
            AddList(group, std::move(context));
        } else if (const AssetNode use = entry.Take("use")) {
            const std::string file = "models/" + use.Text() + ".yaml";
            if (!AssetExists(file)) {
                use.Fail("there is no model '" + use.Text() + "'");
            }
            AddFile(ReadAssetFile(file), std::move(context));
        } else {
            AddShape(entry, std::move(context));
        }
    }

    void AddShape(AssetFields& entry, Context context) {
        const std::optional<int> bone = model_.FindJoint(context.swapsSides ? OtherSide(context.bone) : context.bone);
        if (!bone) {
            entry.Node().Fail(model_.Name() + " has no bone '" + context.bone + "'");
        }
        context.finish.bone = *bone;

        // The cube root of the determinant is the mean scale: factors 1, 1 and 8 give 2. A mirror
        // makes the determinant negative, hence the absolute value. Faceted shapes skip the
        // refinement, so fine detail does not split their facets further.
        const Fineness fineness{.scale = std::cbrt(std::abs(glm::determinant(context.placement))),
                                .detail = context.detail * (context.isFaceted ? 1 : refinement_),
                                .sides = context.sides};
        std::optional<ReadShape> shape = ShapeOf(entry, fineness, LimbEnd(*bone));
        if (!shape) {
            entry.Node().Fail("expected a shape, a group or a use");
        }
        if (shape->kind == ShapeKind::Solid) {
            if (std::exchange(isNewEntry_, false)) {
                builder_.ForgetCanvas();
            }
            shape->surface.Roughen(context.roughness);
            if (context.isFaceted) {
                shape->surface.Facet();
            }
        }
        if (!builder_.Add(std::move(*shape), context.placement, context.finish)) {
            entry.Node().Fail("the paint misses the shape before it");
        }
    }

    Vec3 LimbEnd(int bone) const {
        const auto& joints = model_.Joints();
        // The first child in the list sets the limb's end, and a bone without children points
        // down. Stepping past the first joint needs a list that is not empty, which holds once
        // `FindJoint` has found a bone.
        const auto child = std::ranges::find(joints.begin() + 1, joints.end(), bone, &Model::Joint::parent);
        return child != joints.end() ? child->offset : axis::down;
    }

    const Model& model_;
    float refinement_;
    MeshBuilder builder_;
    Random random_{1};
    bool isNewEntry_ = false;
};

} // namespace

Mesh Bake(const Model& model, Detail detail) { return Baker(model, detail).Bake(); }

} // namespace scrimo
