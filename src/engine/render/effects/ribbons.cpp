/*
 * Draws two kinds of ribbon: a trail from the recent places of its object, and a beam built anew
 * on each submission. The trail collects timed marks in its late frame and only reads them when it
 * is drawn; the beam lays several layers over one shared spine. Both go by the scene's time, so
 * they hold still when it does.
 */
#include "engine/render/effects/ribbons.h"

#include "engine/math/random.h"
#include "engine/render/draw_queue.h"
#include "engine/render/model_renderer.h"

namespace scrimo {

void Trail::OnLateFrame() {
    const float now = Object().GetScene().Time();
    // Old marks go even while nothing is emitted, so a stopped trail still runs out.
    while (!marks_.empty() && now - marks_.front().time > seconds) {
        marks_.pop_front();
    }
    if (!isEmitting) {
        return;
    }
    const Vec3 position = DrawnMatrix(Object())[3];
    if (marks_.empty() || !IsZero(position - marks_.back().position)) {
        marks_.push_back({position, now});
    }
}

void Trail::Submit(DrawQueue& queue) const {
    const Color color = Look().color;
    std::vector<RibbonPoint> points;
    const float now = Object().GetScene().Time();
    for (const Mark& mark : marks_) {
        // With 0.25 seconds, a mark 0.05 old has a freshness of 0.8.
        const float freshness = InverseLerp(seconds, 0, now - mark.time);
        points.push_back({mark.position, width * freshness, color.WithAlpha(color.a * freshness)});
    }
    queue.AddRibbon(points, Picture::Band, additive);
}

void Beam::Submit(DrawQueue& queue) const {
    constexpr float pointSpacing = 0.45f;
    constexpr int mostStretches = 96;
    constexpr int framesPerZigzag = 3;
    if (!target) {
        return;
    }
    const Vec3 from = DrawnMatrix(Object())[3];
    const Vec3 to = target->Position();
    const float length = Distance(from, to);
    // A length of 2 gives ceil(4.44) = 5 stretches and 6 points. At least one is kept, so that
    // `along` never divides by 0.
    const int stretches = std::clamp(CeilToInt(length / pointSpacing), 1, mostStretches);

    // Its scene's time, so that the beam stands still with a held battle.
    const Scene& scene = Object().GetScene();
    const float now = scene.Time();
    // The seed changes every third frame, so that a zigzag holds for three.
    Random random(static_cast<std::uint64_t>(scene.Frame() / framesPerZigzag) + Serial());
    std::vector<RibbonPoint> spine;
    for (int index = 0; index <= stretches; ++index) {
        const float along = static_cast<float>(index) / static_cast<float>(stretches);
        // The ends stay put, so that the beam meets both objects.
        const float swerve = index == 0 || index == stretches ? 0 : random.Range(-jitter, jitter);
        const float throb = 1 + 0.14f * std::sin(along * length * 3 - now * 35);
        spine.push_back({Lerp(from, to, along) + axis::up * swerve, width * throb, {}});
    }

    const Color color = Look().color;
    const Color white = colors::white.WithAlpha(color.a);
    const auto addLayer = [&](float thickness, const Brush& brush) {
        std::vector<RibbonPoint> layer = spine;
        for (RibbonPoint& point : layer) {
            point.width *= thickness;
            point.color = brush.color;
        }
        queue.AddRibbon(layer, brush.picture, brush.additive);
    };
    addLayer(2.6f, {Picture::Glow, color.WithAlpha(color.a * 0.7f), 0.8f});
    addLayer(1.1f, {Picture::Band, color, 0.1f});
    addLayer(0.5f, {Picture::Band, white, 0.1f});
    for (const RibbonPoint& end : {spine.front(), spine.back()}) {
        queue.AddBillboard(end.position, Vec2(end.width * 2.4f), now * 700, {Picture::Burst, color, 0.2f});
        queue.AddBillboard(end.position, Vec2(end.width * 1.1f), 0, {Picture::Disc, white, 0.1f});
    }
}

} // namespace scrimo
