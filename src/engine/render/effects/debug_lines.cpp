/*
 * Collects lines during a frame and submits them as thin ribbons. The stored frame number replaces
 * any clearing at the end of a frame: old lines stay in the list but count as none.
 */
#include "engine/render/effects/debug_lines.h"

#include "engine/render/draw_queue.h"

namespace scrimo {

void DebugLines::Add(const Line& line) {
    // Only the first line of a new frame finds an older number here and empties the list.
    if (std::exchange(frame_, TheWorld().Frame()) != TheWorld().Frame()) {
        lines_.clear();
    }
    lines_.push_back(line);
}

std::vector<DebugLines::Line> DebugLines::Lines() const {
    return frame_ == TheWorld().Frame() ? lines_ : std::vector<Line>();
}

void DebugLines::Submit(DrawQueue& queue) const {
    constexpr float widthInPixels = 2;
    for (const Line& line : Lines()) {
        const auto end = [&](Vec3 point) {
            // Growing with the distance of each end keeps the line about two pixels wide at any
            // depth.
            return RibbonPoint{point, widthInPixels * queue.view.pixelSize * Distance(point, queue.view.eye),
                               line.color};
        };
        queue.AddRibbon(std::array{end(line.from), end(line.to)}, Picture::Solid, 0);
    }
}

void DrawDebugLine(Vec3 from, Vec3 to, Color color) { PerWorld<DebugLines>().Add({from, to, color}); }

} // namespace scrimo
