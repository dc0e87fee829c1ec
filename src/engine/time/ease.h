#pragma once

namespace scrimo {

/// How a tween spreads its way over its time. "In" starts gently, "Out" ends gently.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack, OutElastic, OutBounce };

/// The share of the way covered at a share of the time: exactly 0 at 0 and 1 at 1. Back and elastic overshoot between.
float Eased(Ease ease, float time);

} // namespace scrimo
