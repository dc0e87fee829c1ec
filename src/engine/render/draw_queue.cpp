/*
 * Turns what a world shows into plain lists for drawing. `Gather` fixes the view, sorts the
 * renderers and lets each running one submit itself; the `Add` methods then append vertices that
 * are already bent and premultiplied. The order of submission is the order of the vertices, so the
 * sort decides what covers what among the effects.
 */
#include "engine/render/draw_queue.h"

#include "engine/render/camera/camera.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace scrimo {
namespace {

/// `corner` runs from (-1, -1) at the bottom left to (1, 1).
Vec2 AtlasPoint(Picture picture, Vec2 corner) {
    // Pictures are counted row by row: with 4 columns, number 5 would be in column 1 of row 1.
    const auto cell = std::div(static_cast<int>(picture), atlasColumns);
    // Reaching 0.49 of a cell rather than 0.5 keeps the edges off the neighbouring pictures. The y
    // is negated because corners count upward and rows downward.
    return (Vec2(cell.rem, cell.quot) + 0.5f + corner * Vec2(0.49f, -0.49f)) / Vec2(atlasColumns, atlasRows);
}

Bytes4 Premultiplied(Color color, float additive) {
    // An additive of 1 brings the alpha to 0 but keeps the colour scaled by its own alpha, so it
    // adds light and hides nothing behind it.
    return ToBytes((color * Clamp01(color.a)).WithAlpha(color.a * (1 - additive)));
}

} // namespace

DrawQueue DrawQueue::Gather(const Camera& camera) {
    DrawQueue queue({.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
                     .eye = camera.Position(),
                     .rotation = camera.Object().Rotation(),
                     .pixelSize = 2 * LensReach(camera.fieldOfView).y / static_cast<float>(PerWorld<Screen>().height),
                     .bend = WorldBend::Current(),
                     .lighting = Atmosphere::Current()});
    std::vector<Renderer*> renderers = FindAll<Renderer>();
    // Lower sorting orders come first, then the farthest: depths of 5 and 12 give keys of -5 and
    // -12, so 12 goes ahead. Leaving the eye out of the depth shifts all keys alike.
    std::ranges::stable_sort(renderers, {}, [ahead = camera.Forward()](const Renderer* renderer) {
        return std::pair(renderer->sortingOrder, -Dot(renderer->Position(), ahead));
    });
    for (const Renderer* renderer : renderers) {
        if (renderer->IsRunning()) {
            renderer->Submit(queue);
        }
    }
    PerWorld<DebugLines>().Submit(queue);
    return queue;
}

void DrawQueue::AddQuad(Vec3 centre, Vec3 right, Vec3 up, const Brush& brush) {
    const Bytes4 color = Premultiplied(brush.color, brush.additive);
    // The corners go left, right, then left, right one row up, the same zigzag that `AddRibbon`
    // makes; whatever draws the quads relies on one order for both.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        effectVertices.push_back(
            {view.bend.Apply(centre + right * corner.x + up * corner.y), AtlasPoint(brush.picture, corner), color});
    }
}

void DrawQueue::AddBillboard(Vec3 centre, Vec2 size, float roll, const Brush& brush) {
    const Quat facing = view.rotation * AngleAxis(roll, axis::forward);
    // Halved because `AddQuad` measures from the centre. The roll acts within the camera's own
    // frame, before the view's rotation.
    AddQuad(centre, facing * axis::right * (size.x / 2), facing * axis::up * (size.y / 2), brush);
}

void DrawQueue::AddRibbon(std::span<const RibbonPoint> points, Picture picture, float additive) {
    const auto addEdge = [&](std::size_t index) {
        const RibbonPoint& point = points[index];
        // Runs from the previous point to the next, or from the point itself at either end, so
        // that two segments get the same edge where they meet.
        const Vec3 along =
            points[std::min(index + 1, points.size() - 1)].position - points[index > 0 ? index - 1 : 0].position;
        const Vec3 across = Normalized(Cross(along, point.position - view.eye)) * (point.width / 2);
        for (const float side : {-1.0f, 1.0f}) {
            effectVertices.push_back({view.bend.Apply(point.position + across * side), AtlasPoint(picture, {side, 0}),
                                      Premultiplied(point.color, additive)});
        }
    };
    // Inner points are added twice, as each segment is a quad of its own: 4 points give 12
    // vertices, and fewer than 2 give none.
    for (std::size_t index = 1; index < points.size(); ++index) {
        addEdge(index - 1);
        addEdge(index);
    }
}

} // namespace scrimo
