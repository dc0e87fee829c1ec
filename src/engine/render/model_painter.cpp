/*
 * Draws one model, posed and framed as a shot describes, into a bitmap. ModelSpriteSize and Paint
 * both resolve the sprite's name through ReadShot; Paint then poses the bones, finds the window of
 * the plane z = 0 to show, and hands a queue with that single model to the scene pass. The pass
 * draws into a multisampled target, which is resolved into a plain one and read back.
 */
#include "engine/render/model_painter.h"

#include "engine/asset/assets.h"
#include "engine/render/model/model.h"
#include "engine/render/passes/scene_pass.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace scrimo {
namespace {

constexpr float cameraDistance = 7;

/// One of the framings of assets/shots.yaml, as a model amends it.
struct Shot {
    const Model* model = nullptr;
    Vec2 size{256};
    Vec3 turn{0};      ///< Of the model, from facing the camera.
    std::string focus; ///< The bone to centre on. Without one the whole model is fitted in.
    Vec2 at{0};        ///< The centre of the picture, from that bone.
    float height = 1;  ///< How much the picture shows around the focus.
    bool isHurt = false;

    void Read(const AssetNode& node) {
        AssetFields fields(node);
        fields.Read("size", size).Read("turn", turn).Read("focus", focus).Read("at", at).Read("height", height);
        fields.Read("hurt", isHurt).Finish();
    }
};

Shot ReadShot(const Sprite& sprite) {
    // In "props/crate@card" the model is "props/crate" and the shot is "card". Without an '@',
    // `mark` is npos and `mark + 1` wraps to 0, so the whole name is looked up as a shot.
    const std::size_t mark = sprite.name.find('@');
    const std::string name = sprite.name.substr(mark + 1);
    const AssetNode shots = ReadAssetFile("shots.yaml")["shots"];
    if (!shots[name]) {
        shots.Fail("there is no shot '" + name + "'");
    }
    Shot shot;
    shot.model = &Model::Load(sprite.name.substr(0, mark));
    // The shared shot is read first and the model's own entry over it, so the model has the last
    // word on a field that both give.
    shot.Read(shots[name]);
    shot.Read(shot.model->Source()["shots"][name]);
    return shot;
}

std::vector<Mat4> PosedBones(const Shot& shot) {
    const AssetNode ownPose = shot.model->Source()["pose"];
    const AssetNode usualPose = ReadAssetFile("shots.yaml")["pose"];
    std::vector<Mat4> bones{Compose({}, Euler(shot.turn.x, 0, shot.turn.z) * Yaw(180 + shot.turn.y), Vec3(1))};
    // Joint 0 is the root placed above. Parents have to stand before their children in the list,
    // since a bone multiplies the finished matrix of its parent.
    for (const Model::Joint& joint : std::span(shot.model->Joints()).subspan(1)) {
        const Vec3 angles = ownPose[joint.name].Or(usualPose[joint.name].Or(Vec3(0)));
        bones.push_back(bones[joint.parent] * Compose(joint.offset, Euler(angles), Vec3(1)));
    }
    return bones;
}

/// The part of the plane z = 0 that the picture shows.
struct Window {
    Vec2 centre;
    float height = 0;
};

Window Frame(const Shot& shot, const ModelDraw& draw, float aspect) {
    constexpr float margin = 1.06f;
    // An empty optional compares below 0, so an unknown focus falls through to the fit, as does
    // joint 0. The fit uses neither `at` nor `height`.
    if (const std::optional<int> focus = shot.model->FindJoint(shot.focus); focus > 0) {
        return {Vec2(draw.bones[*focus][3]) + shot.at, shot.height};
    }
    Vec2 low(infinity);
    Vec2 high(-infinity);
    for (const Mesh::Vertex& vertex : draw.mesh->vertices) {
        const Vec2 point = draw.bones[vertex.traits[0]] * Vec4(vertex.position, 1);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // The width is turned into the height that would show it: a model 3 wide and 2 high needs 3 at
    // aspect 1, but 2 at aspect 2, before the margin.
    const float height = std::max(high.y - low.y, (high.x - low.x) / aspect) * margin;
    return {(low + high) / 2.0f, height};
}

/// Puts back what the pass that asked for the picture was drawing into.
class DrawingState {
public:
    DrawingState() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer_);
        glGetIntegerv(GL_VIEWPORT, viewport_);
    }
    DrawingState(const DrawingState&) = delete;
    DrawingState& operator=(const DrawingState&) = delete;
    ~DrawingState() {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
        if (isScissored_ == GL_TRUE) {
            glEnable(GL_SCISSOR_TEST);
        }
    }

private:
    GLint framebuffer_ = 0;
    GLint viewport_[4] = {};
    GLboolean isScissored_ = glIsEnabled(GL_SCISSOR_TEST);
};

} // namespace

Vec2 ModelSpriteSize(const Sprite& sprite) { return ReadShot(sprite).size; }

Bitmap ModelPainter::Paint(const Sprite& sprite, int width, int height) {
    const Shot shot = ReadShot(sprite);
    const ModelDraw draw{&shot.model->Baked(Detail::Fine), PosedBones(shot), {}, {shot.isHurt ? 1.0f : 0.0f}};
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const Window window = Frame(shot, draw, aspect);
    const Vec2 low = window.centre - Vec2(aspect, 1) * (window.height / 2);
    const Vec2 high = window.centre * 2.0f - low;

    // The pixel size is that at distance 1: a window 1.4 high on 200 pixels gives 0.001, which is
    // 0.007 at the camera's distance of 7. The infinite fog height becomes 0 when the model pass
    // inverts it.
    DrawQueue queue({.viewProjection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, -cameraDistance, cameraDistance),
                     .eye = Vec3(window.centre, -cameraDistance),
                     .rotation = {},
                     .pixelSize = window.height / cameraDistance / static_cast<float>(height),
                     .bend = {},
                     .lighting = {.toSun = {-0.4f, 0.55f, -0.75f}, .fogHeight = infinity, .sky = {}}});
    queue.models.push_back(draw);

    // Has to stand before the targets: it notes the old state before they are created, and is
    // destroyed after them, once the picture has been read.
    const DrawingState restorer;
    const gl::Target smooth(width, height, ScenePass::samples);
    const gl::Target picture(width, height);
    pass_.Draw(queue, smooth, colors::clear);
    smooth.ResolveInto(picture.Framebuffer());
    return picture.Read();
}

} // namespace scrimo
