#pragma once

#include "engine/scene/template.h"

namespace scrimo::projectiles {

// What the heroes throw.

Template Bolt();
Template Orbix();
Template Glaive();
Template Breaker();
Template Wave();
Template Rivet();
Template Dart();
Template Fireball();

// The kinds that no hero throws, to be tried in the scene DevRoster.

Template EnergyBall();
Template HomingBall();
Template Shuriken();
Template CannonBall();

} // namespace scrimo::projectiles
