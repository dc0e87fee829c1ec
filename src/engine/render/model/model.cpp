/*
 * Reads a model's skeleton, blend shapes and look from its asset file, and leaves the shapes for
 * Baked to turn into a mesh on demand. Load and Baked both go through the asset cache, and each
 * look is cached as a model of its own, though all looks share one file. The constructor fixes the
 * numbering of joints and blend shapes that the Find methods return.
 */
#include "engine/render/model/model.h"

#include "engine/asset/assets.h"
#include "engine/render/model/baker.h"
#include "engine/render/sprite.h"

namespace scrimo {
namespace {

template <class Range> std::optional<int> IndexOf(const Range& range, auto found) {
    return found == range.end() ? std::nullopt : std::optional(static_cast<int>(found - range.begin()));
}

} // namespace

const Model& Model::Load(std::string_view name) {
    return CachedAsset<Model>(
        name, [name] { return Model(std::string(name), ReadAssetFile("models/" + ModelInLook(name, "") + ".yaml")); });
}

Model::Model(std::string name, AssetNode source) : name_(std::move(name)), source_(std::move(source)) {
    source_.AllowKeys({"proportions", "bones", "blendShapes", "colors", "looks", "shapes", "pose", "shots"});
    if (!Look().empty()) {
        lookColors_ = source_["looks"][Look()];
        if (!lookColors_.IsMap()) {
            source_.Fail(ModelInLook(name_, "") + " has no look '" + std::string(Look()) + "'");
        }
        // A look may change only colours that the model or the palette defines, so a misspelt name
        // fails here instead of doing nothing.
        for (const AssetNode& color : lookColors_.Entries()) {
            if (!source_["colors"][color.Key()] && !ReadAssetFile("palette.yaml")[color.Key()]) {
                color.Fail("there is no colour named '" + color.Key() + "' to change");
            }
        }
    }
    // This comes before the listed bones and blend shapes, so "hurt" is number 0 and the humanoid
    // joints directly follow the model itself.
    if (const AssetNode proportions = source_["proportions"]) {
        proportions_ = proportions.As<Proportions>();
        blendShapes_ = {"hurt"};
        AddHumanoidJoints();
    }
    for (const AssetNode& bone : source_["bones"].Entries()) {
        // The parent stays 0, so these bones hang from the model itself.
        joints_.push_back({.name = bone.Key(), .offset = bone.As<Vec3>()});
    }
    for (const AssetNode& shape : source_["blendShapes"].Items()) {
        blendShapes_.push_back(shape.Text());
    }
    if (joints_.size() > maxBones || blendShapes_.size() > maxBlendShapes) {
        source_.Fail("too many bones or blend shapes");
    }
}

void Model::AddHumanoidJoints() {
    for (std::size_t index = 0; index < boneCount; ++index) {
        const auto bone = static_cast<Bone>(index);
        const std::optional<Bone> parent = ParentOf(bone);
        const Vec3 origin = parent ? RestPosition(*parent, *proportions_) : Vec3(0);
        // Joint 0 is the model, so bone 2 becomes joint 3. A bone resting at height 1.4 under a
        // parent at 1.0 gets an offset of 0.4.
        joints_.push_back({std::string(BoneName(bone)), parent ? static_cast<int>(*parent) + 1 : 0,
                           RestPosition(bone, *proportions_) - origin});
    }
}

std::string_view Model::Look() const {
    const std::size_t mark = name_.find(lookMark);
    // A view into name_, which lasts no longer than the model.
    return mark == std::string::npos ? "" : std::string_view(name_).substr(mark + 1);
}

const Model& Model::InLook(std::string_view look) const { return Load(ModelInLook(name_, look)); }

std::optional<int> Model::FindJoint(std::string_view name) const {
    return IndexOf(joints_, std::ranges::find(joints_, name, &Joint::name));
}

std::optional<int> Model::FindBlendShape(std::string_view name) const {
    return IndexOf(blendShapes_, std::ranges::find(blendShapes_, name));
}

const Mesh& Model::Baked(Detail detail) const {
    return CachedAsset<Mesh>(detail == Detail::Fine ? name_ + "@fine" : name_, [&] { return Bake(*this, detail); });
}

} // namespace scrimo
