/*
 * Every half second the active fighters are narrowed to the team mates, and the scene object of
 * the closest goes into the tree's variable.
 */
#include "ai/team_mate_watcher.h"

#include "engine/behaviour/behaviour_tree.h"
#include "fighters/player_control.h"

namespace scrimo {

void TeamMateWatcher::OnStart() {
    constexpr float period = 0.5f;
    Every(0, period, [this] { Look(); });
}

void TeamMateWatcher::Look() const {
    const PlayerControl* self = Object().GetInParents<PlayerControl>();
    auto mates = PlayerControl::ListActivePlayer();
    // The fighter itself must go, since at distance zero it would be its own nearest mate.
    std::erase_if(mates, [self](const PlayerControl* other) { return other == self || !other->IsSameTeam(*self); });
    const auto nearest = std::ranges::min_element(
        mates, {}, [this](const PlayerControl* mate) { return Distance(mate->Position(), Position()); });
    Require<BehaviourTree>().Variable<Handle<SceneObject>>(variable) =
        nearest != mates.end() ? &(*nearest)->Object() : nullptr;
}

} // namespace scrimo
