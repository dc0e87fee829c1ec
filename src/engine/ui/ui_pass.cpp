#include "engine/ui/ui_pass.h"

#include "engine/render/passes/shaders.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/paint/pictures.h"
#include "engine/ui/ui_events.h"

namespace scrimo {
namespace {

constexpr float secondsForNewPictures = 0.01f;

/// Two rings, so that it shows on light and on dark.
void PaintSelection(Painter& painter, const Area& bounds) {
    constexpr float radius = 24;
    const float gap = 7 + 1.5f * std::sin(EngineTime() * 6);
    painter.Panel(bounds.Inset(-gap - 2),
                  {.top = colors::clear, .radius = radius + 2, .edge = 9, .edgeColor = Color::Hex(0x241B3A)}, {});
    painter.Panel(bounds.Inset(-gap),
                  {.top = colors::clear, .radius = radius, .edge = 5, .edgeColor = Color::Hex(0x8CF5FF)}, {});
}

bool IsBelow(const SceneObject& object, const SceneObject& above) {
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent()) {
        if (parent == &above) {
            return true;
        }
    }
    return false;
}

void PaintCanvases(World& world, Painter& painter, DrawList& list) {
    auto begin = [&](const ShownElement& element, float opacity) {
        list.ClipTo(element.clipper ? std::optional(element.clip) : std::nullopt);
        painter.SetState({element.mapping, element.pixelsPerUnit, element.opacity * opacity, element.grey});
    };
    const auto shown = world.Get<Canvases>().Shown();
    const Focus& focus = world.Get<UiEvents>().focus;
    const auto selected =
        focus.IsShown() ? std::ranges::find(shown, focus.Selected()->Get<UiRect>(), &ShownElement::rect) : shown.end();
    // What a selected control holds out beyond its edge, such as a badge, stays in front of the ring round it.
    std::vector<const ShownElement*> heldOut;
    auto isHeldOut = [&](const ShownElement& element) {
        if (selected == shown.end() || !IsBelow(element.Object(), selected->Object())) {
            return false;
        }
        const Area area = element.OnScreen();
        return area.Overlap(selected->OnScreen()).Size() != area.Size() ||
               std::ranges::any_of(heldOut,
                                   [&](const ShownElement* out) { return IsBelow(element.Object(), out->Object()); });
    };
    auto paint = [&](const ShownElement& element) {
        auto* graphic = element.IsInView() ? element.Object().Get<Graphic>() : nullptr;
        if (!graphic || !graphic->IsEnabled() || graphic->color.a * graphic->opacity <= 0) {
            return;
        }
        begin(element, graphic->opacity);
        graphic->Paint(painter);
    };
    for (const ShownElement& element : shown) {
        if (isHeldOut(element)) {
            heldOut.push_back(&element);
        } else {
            paint(element);
        }
    }
    if (selected == shown.end()) {
        return;
    }
    begin(*selected, 1);
    PaintSelection(painter, selected->rect->Bounds());
    for (const ShownElement* element : heldOut) {
        paint(*element);
    }
}

} // namespace

struct UiPass::Resources {
    using Vertex = DrawList::Vertex;

    gl::Program textured = LoadProgram("interface", "#define TEXTURED\n");
    gl::Program plain = LoadProgram("interface");
    gl::Geometry geometry{sizeof(Vertex),
                          {{2, GL_FLOAT, offsetof(Vertex, position)},
                           {2, GL_FLOAT, offsetof(Vertex, texel)},
                           {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}};
    Atlas atlas;
    DrawList list;
};

UiPass::UiPass() : resources_(std::make_unique<Resources>()) {}

UiPass::~UiPass() = default;

int UiPass::Draw(World& world, ModelPainter& models, bool spreadsNewPictures) {
    if (!world.Find<Canvases>()) {
        return 0;
    }
    auto& [textured, plain, geometry, atlas, list] = *resources_;
    glActiveTexture(GL_TEXTURE0);
    atlas.BeginFrame(std::chrono::duration<float>(spreadsNewPictures ? secondsForNewPictures : infinity),
                     world.Get<Screen>().Size());
    list.Clear();
    Painter painter(list, atlas, world.Get<Fonts>(), world.Get<Pictures>(), models);
    PaintCanvases(world, painter, list);

    const Vec4 scales(2.0f / world.Get<Screen>().Size(), Vec2(1.0f / Atlas::pageSize));
    for (const gl::Program* program : {&textured, &plain}) {
        program->Use();
        Set(*program, "scales", scales);
    }
    geometry.SetVertices(std::as_bytes(list.Vertices()));
    geometry.SetIndices(list.Indices());
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.page == DrawList::plain) {
            plain.Use();
        } else {
            textured.Use();
            atlas.Bind(batch.page);
        }
        geometry.DrawTriangles(batch.firstIndex, batch.indexCount);
    }
    return static_cast<int>(list.Batches().size());
}

} // namespace scrimo
