#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <vector>

namespace scrimo {

class DrawQueue;

/// Thin lines for development tools, one list per world. A line shows in the picture of the frame that adds it.
class DebugLines {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    void Add(const Line& line);
    /// Those of the current frame.
    std::vector<Line> Lines() const;
    void Submit(DrawQueue& queue) const;

private:
    std::vector<Line> lines_;
    std::int64_t frame_ = 0;
};

void DrawDebugLine(Vec3 from, Vec3 to, Color color);

} // namespace scrimo
