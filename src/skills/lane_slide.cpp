/*
 * Picks a depth to slide to from the enemies ahead, once at construction, and then eases the
 * fighter there a little each frame.
 */
#include "skills/lane_slide.h"

#include "skills/skill.h"

namespace scrimo {

LaneSlide::LaneSlide(const PlayerControl& fighter) : slider(fighter.Object()) {
    const Vec3 own = fighter.Position();
    float nearest = infinity;
    for (const PlayerControl* enemy : ActiveEnemiesOf(fighter)) {
        const Vec3 its = enemy->Position();
        // With the fighter at x 3 facing +1 and an enemy at 5, the signs are -1 and +1, so the
        // enemy is ahead and kept.
        if (Sign(own.x - its.x) == Sign(fighter.FacingDirection().x)) {
            continue;
        }
        const float depth = std::abs(its.z - own.z);
        if (depth <= laneHalfWidth) {
            // An enemy already in the lane overrules any slide chosen earlier in the loop.
            slidePoint.reset();
            return;
        }
        if (depth <= reachInDepth && Distance(own, its) < nearest) {
            nearest = Distance(own, its);
            slidePoint = Vec3(own.x, own.y, its.z);
        }
    }
}

void LaneSlide::Advance(float rate) const {
    if (slidePoint) {
        slider->SetPosition(Lerp(slider->Position(), *slidePoint, rate * frameTime));
    }
}

} // namespace scrimo
