/*
 * Stops layers from meeting in the current world's physics, so that the dead keep only the default
 * layer to touch.
 */
#include "fighters/names.h"

#include "engine/physics/physics.h"

namespace scrimo {

void SetUpBattleLayers() {
    Physics& physics = PerWorld<Physics>();
    physics.SetLayersMeet(layers::playerDead, ~LayerMask(Layer::Default), false);
    physics.SetLayersMeet(layers::onlyPlayerSensor, ~LayerMask(layers::player), false);
    physics.SetLayersMeet(layers::ground, LayerMask::All(), false);
}

} // namespace scrimo
