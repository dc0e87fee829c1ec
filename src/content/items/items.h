#pragma once

#include "engine/scene/scenes.h"

namespace scrimo {

/// What lies about in battles. Each has its origin at its bottom, and may be placed in a scene or taken from a pool.
namespace items {

/// Heavy: it is lifted overhead, and bowls over whomever it is thrown at.
Template Crate();
/// Light: it is carried in one hand, and thrown far.
Template Melon();
/// Heals in one sitting, and leaves a peel.
Template Banana();
Template BananaPeel();
/// Heavy. Any knock lights its fuse.
Template GasCanister();

Template HealthOrb();
Template ManaOrb();
Template GoldOrb();

} // namespace items

// The floors are unseen boxes; the stage shows what they stand for.

SceneObject& AddResetFloor(Scene& scene, Vec3 centre, Vec3 size);
SceneObject& AddDeadFloor(Scene& scene, Vec3 centre, Vec3 size);
/// A wall of fire across the depth of the stage, eight units long, that stands on that point. It closes the
/// stage on the side away from the middle.
SceneObject& AddFirewall(Scene& scene, Vec3 foot);

} // namespace scrimo
