/*
 * Lays out the interface and lists its elements as they appear on the screen. A layout pass walks
 * each root canvas, fitting an element to its parent on the way down and applying layout rules on
 * the way back up. Passes repeat while something asks for another, and a change of the world's
 * structure or of the screen's size asks by itself. The list comes from a second walk, which hands
 * mapping, clip, opacity and switches from parent to child. It brings the layout up to date first,
 * so that it shows current places.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera/camera.h"
#include "engine/render/screen.h"
#include "engine/render/world_bend.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_events.h"

namespace scrimo {
namespace {

/// A size that depends on another settles one pass later; nesting deeper than this goes on in the next frame.
constexpr int mostLayoutPasses = 6;

// At least one pixel each way, so that the scales, and the divisions by them, never meet a zero.
Vec2 ScreenSize() { return glm::max(PerWorld<Screen>().Size(), 1.0f); }

/// The pixels in which a screen canvas is laid out.
Area RoomOf(const Canvas& canvas) {
    const Vec2 screen = ScreenSize();
    // Pixels count upwards, so a lower height frees the top: 100 kept of 1080 leaves a room from 0
    // to 980. The clamp leaves at least one pixel of room.
    const float kept = canvas.keepsWholeScreen ? 0 : std::clamp(PerWorld<Canvases>().KeptTop(), 0.0f, screen.y - 1);
    return {{}, screen - Vec2(0, kept)};
}

float ScaleFor(const Area& room) {
    // The smaller ratio wins, so that the whole design size fits. A room of 1600 by 720 gives 1.25
    // and 1, hence a scale of 1 and a canvas of 1600 by 720 units.
    const Vec2 scales = room.Size() / Canvas::designSize;
    return std::min(scales.x, scales.y);
}

void LayOutTree(SceneObject& object) {
    auto* rect = object.Get<UiRect>();
    if (rect) {
        rect->FollowParent();
    }
    for (SceneObject* child : object.Children()) {
        if (child->IsActive()) {
            LayOutTree(*child);
        }
    }
    // Comes after the children, so that nested rules have arranged the inner elements before an
    // outer rule places them.
    if (auto* rule = object.Get<LayoutRule>(); rule && rect && rule->IsEnabled()) {
        rule->Arrange(*rect);
    }
}

/// None while a canvas in the world is not in front of a camera.
std::optional<ScreenMapping> MappingOf(const Canvas& canvas) {
    const SceneObject& object = canvas.Object();
    if (!canvas.inWorld) {
        const Area room = RoomOf(canvas);
        const float scale = ScaleFor(room);
        return ScreenMapping{room.Center(), {scale, 0}, {0, scale}};
    }
    const Camera* camera = Camera::Main();
    if (!camera) {
        return {};
    }
    const Vec3 position = BendPoint(object.Position());
    const Vec3 origin = camera->WorldToScreen(position);
    if (origin.z <= 0) {
        return {};
    }
    // Measures one canvas unit in pixels by projecting a point one unit along the camera's up.
    // Both axes use that length, so the object's own rotation has no effect on the canvas.
    const float unit = camera->WorldToScreen(position + camera->Object().Up() * object.Scale().y).y - origin.y;
    return ScreenMapping{Vec2(origin), {unit, 0}, {0, unit}};
}

ScreenMapping ChildMapping(const ScreenMapping& parent, const SceneObject& child) {
    auto toScreen = [&](Vec3 direction) { return parent.right * direction.x + parent.up * direction.y; };
    ScreenMapping mapping{.origin = parent.ToScreen(Vec2(child.LocalPosition())),
                          .right = toScreen(child.LocalRotation() * axis::right) * child.LocalScale().x,
                          .up = toScreen(child.LocalRotation() * axis::up) * child.LocalScale().y};
    if (const auto* rect = child.Get<UiRect>(); rect && rect->squash != Vec2(1)) {
        // Squashes about the rectangle's centre, not the object's origin: with a centre at 10 and
        // a squash of 0.9 the origin moves by 1, and 1 + 10 × 0.9 is 10 again. It must move before
        // the axes shrink, as the shift is in unsquashed units.
        mapping.origin = mapping.ToScreen(rect->Bounds().Center() * (1.0f - rect->squash));
        mapping.right *= rect->squash.x;
        mapping.up *= rect->squash.y;
    }
    return mapping;
}

/// `element` comes with the object's mapping, and with all else as its parent hands it down.
void Collect(const SceneObject& object, ShownElement element, std::vector<ShownElement>& shown) {
    if (const auto* canvas = object.Get<Canvas>()) {
        if (!canvas->IsEnabled()) {
            return;
        }
        element.takesFocus &= canvas->takesFocus;
    }
    // Opacities multiply and flags only narrow, so a group cannot undo what one above it has
    // locked. An alpha of 0.5 inside another of 0.5 shows at 0.25.
    if (const auto* group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
        element.opacity *= Clamp01(group->alpha);
        element.interactable &= group->interactable;
        element.catchesPointer &= group->catchesPointer;
    }
    if (const auto* gate = object.Get<PointerGate>()) {
        element.catchesPointer &= gate->IsEnabled();
    }
    element.rect = object.Get<UiRect>();
    if (element.rect) {
        // An element's own grey wins over keepsColor, which only refuses the grey handed down, for
        // itself and for what is below it.
        element.grey = element.rect->grey || (element.grey && !element.rect->keepsColor);
        // Added before its children, which are thus drawn over it, and before the clip narrows, so
        // an element is not cut by its own clip.
        shown.push_back(element);
        if (element.rect->clipsChildren) {
            element.clip =
                element.clip.Overlap(element.OnScreen().Inset(element.rect->clipInset * element.pixelsPerUnit));
            element.clipper = element.rect;
        }
    }
    // Kept aside because the element is reused for each child, and each child's mapping must start
    // from this object's.
    const ScreenMapping mapping = element.mapping;
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        element.mapping = ChildMapping(mapping, *child);
        Collect(*child, element, shown);
    }
}

} // namespace

void Canvas::OnCreate() {
    PerWorld<Canvases>().Add(*this);
    PerWorld<UiEvents>();
}

bool Canvas::IsRoot() const { return !Object().Parent() || !Object().Parent()->GetInParents<Canvas>(); }

void Canvas::FitToScreen() {
    const Area room = RoomOf(*this);
    Object().GetOrAdd<UiRect>().SetSize(room.Size() / ScaleFor(room));
    Object().SetPosition({room.Center(), 0});
    Object().SetLocalScale(Vec3(ScaleFor(room)));
}

Canvas& AddCanvas(SceneObject& object, int sortOrder) {
    auto& canvas = object.Add<Canvas>();
    canvas.sortOrder = sortOrder;
    if (canvas.IsRoot()) {
        canvas.FitToScreen();
    }
    return canvas;
}

// At the default scale, a width of 200 units spans 2 in the world, unless a parent scales it
// further.
Canvas& AddWorldCanvas(SceneObject& object, Vec2 size, float worldUnitsPerUnit) {
    object.GetOrAdd<UiRect>().SetSize(size);
    object.SetLocalScale(Vec3(worldUnitsPerUnit));
    auto& canvas = object.Add<Canvas>();
    canvas.inWorld = true;
    canvas.takesFocus = false;
    return canvas;
}

bool ShownElement::IsHitAt(Vec2 point) const {
    if (!catchesPointer || !clip.Contains(point)) {
        return false;
    }
    const auto local = mapping.ToLocal(point);
    // A button that squashes must not slip from under the finger.
    const Area bounds = Area::Around(rect->Bounds().Center(), rect->Size() / glm::min(rect->squash, 1.0f));
    if (!local || !bounds.Contains(*local)) {
        return false;
    }
    const auto* graphic = Object().Get<Graphic>();
    auto isLive = [](const PointerHandler* handler) { return handler->IsEnabled(); };
    // An element with neither a live catching graphic nor an enabled handler lets the pointer
    // through.
    return (graphic && graphic->catchesPointer && graphic->IsEnabled()) ||
           std::ranges::any_of(Object().GetAll<PointerHandler>(), isLive);
}

Canvases::Canvases(World& world) : world_(world) {
    world.Schedule(Phase::Layout, [this] { LayOut(); });
}

void Canvases::Add(Canvas& canvas) { canvases_.emplace_back(canvas); }

void Canvases::KeepTop(float pixels) {
    if (pixels != keptTop_) {
        keptTop_ = pixels;
        RequestLayout();
    }
}

std::vector<Canvas*> Canvases::Roots() {
    // Drops canvases that are gone, so that the loop below can follow each handle.
    std::erase_if(canvases_, [](const Handle<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases_) {
        if (canvas->Object().IsActive() && canvas->IsRoot()) {
            roots.push_back(canvas);
        }
    }
    // False sorts before true, so canvases in the world lead. Equal orders stay in the order in
    // which they were added.
    std::ranges::stable_sort(roots, {},
                             [](const Canvas* canvas) { return std::pair(!canvas->inWorld, canvas->sortOrder); });
    return roots;
}

void Canvases::LayOut() {
    if (laidOutStructure_ != world_.StructureVersion() || laidOutScreen_ != ScreenSize()) {
        RequestLayout();
    }
    // The request is cleared before the pass, so one made during it brings another pass. Once the
    // limit is reached the flag is no longer touched, and a late request waits for the next call.
    for (int pass = 0; pass < mostLayoutPasses && std::exchange(isLayoutRequested_, false); ++pass) {
        ++layoutCount_;
        for (Canvas* canvas : Roots()) {
            if (!canvas->inWorld) {
                canvas->FitToScreen();
            }
            LayOutTree(canvas->Object());
        }
    }
    // Noted after the passes, so that changes the layout itself makes to the structure do not ask
    // for another one.
    laidOutStructure_ = world_.StructureVersion();
    laidOutScreen_ = ScreenSize();
}

std::vector<ShownElement> Canvases::Shown() {
    LayOut();
    std::vector<ShownElement> shown;
    for (const Canvas* canvas : Roots()) {
        if (const auto mapping = MappingOf(*canvas)) {
            // A screen canvas maps right to (scale, 0), so x is its scale. One in the world takes
            // the scale of a canvas filling the screen, which does not vary with its distance.
            const float pixelsPerUnit = canvas->inWorld ? ScaleFor({{}, ScreenSize()}) : mapping->right.x;
            const Area screen{{}, ScreenSize()};
            Collect(canvas->Object(),
                    {.mapping = *mapping,
                     .pixelsPerUnit = pixelsPerUnit,
                     .clip = screen,
                     .room = canvas->inWorld ? screen : RoomOf(*canvas)},
                    shown);
        }
    }
    return shown;
}

} // namespace scrimo
