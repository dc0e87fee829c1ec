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
/// How far the selection ring reaches out past the edge of the selected control at most, in the control's units.
constexpr float selectionReach = 10.5f;

/// The outer edge of the selection ring round a control, `reach` past its edge wherever the room of its canvas allows,
/// and along the edge of that room where the control lies nearer to it: on the screen and clear of a strip that
/// `Canvases::KeepTop` keeps. In the control's units.
Area SelectionRing(const ShownElement& selected, float reach) {
    const Area ring = selected.rect->Bounds().Inset(-reach);
    const auto first = selected.mapping.ToLocal(selected.room.min);
    const auto second = selected.mapping.ToLocal(selected.room.max);
    if (!first || !second) {
        return ring;
    }
    return ring.Overlap({glm::min(*first, *second), glm::max(*first, *second)});
}

/// Two rings, so that it shows on light and on dark. The outer one pulses up to `selectionReach` past the edge.
void PaintSelection(Painter& painter, const ShownElement& selected) {
    constexpr float radius = 24;
    constexpr float pulse = 1.5f;
    constexpr float outside = 2; ///< How far the outer ring reaches past the inner one.
    const float reach = selectionReach - pulse + pulse * std::sin(EngineTime() * 6);
    const Area outer = SelectionRing(selected, reach);
    painter.Panel(outer, {.top = colors::clear, .radius = radius + 2, .edge = 9, .edgeColor = Color::Hex(0x241B3A)},
                  {});
    painter.Panel(outer.Inset(outside),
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
    // What a selected control holds out beyond its edge, such as a badge, stays in front of the ring round it, and
    // so does all of the control that is drawn after it, which would otherwise vanish behind it.
    std::vector<const ShownElement*> heldOut;
    auto isHeldOut = [&](const ShownElement& element) {
        if (selected == shown.end() || !IsBelow(element.Object(), selected->Object())) {
            return false;
        }
        const Area area = element.OnScreen();
        return !heldOut.empty() || area.Overlap(selected->OnScreen()).Size() != area.Size();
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
    PaintSelection(painter, *selected);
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
