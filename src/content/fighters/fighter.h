#pragma once

#include "engine/scene/template.h"

#include <string>

namespace scrimo {

class World;

/// The fighter of that hero, with its figure, moves and two skills. It faces right and has no team; the battle gives
/// it its statistics and whoever steers it. Its origin is between its feet.
Template FighterTemplate(const std::string& hero);

/// Makes the template of every hero of the hero table known by name.
void DefineFighters(World& world);

} // namespace scrimo
