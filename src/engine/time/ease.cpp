/*
 * Turns a share of time into a share of the way, answering for both ends itself so that rounding
 * inside a library curve cannot leave a tween short of its goal.
 */
#include "engine/time/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace scrimo {

float Eased(Ease ease, float time) {
    if (time <= 0 || time >= 1) {
        return time <= 0 ? 0.0f : 1.0f;
    }
    switch (ease) {
    case Ease::Linear:
        return time;
    case Ease::InQuad:
        return glm::quadraticEaseIn(time);
    case Ease::OutQuad:
        return glm::quadraticEaseOut(time);
    case Ease::InOutQuad:
        return glm::quadraticEaseInOut(time);
    case Ease::OutCubic:
        return glm::cubicEaseOut(time);
    case Ease::InOutSine:
        return glm::sineEaseInOut(time);
    case Ease::InBack:
        return glm::backEaseIn(time);
    case Ease::OutBack:
        return glm::backEaseOut(time);
    case Ease::OutElastic:
        return glm::elasticEaseOut(time);
    case Ease::OutBounce:
        return glm::bounceEaseOut(time);
    }
    // Reached only by a value outside the enumeration, since each named ease returns above.
    return time;
}

} // namespace scrimo
