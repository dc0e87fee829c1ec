#pragma once

#include "engine/scene/template.h"

/// What skills leave in the arena or on their victims. Each goes back to the pool by itself, except the stream, which
/// its caster returns.
namespace scrimo::hazards {

Template Ward();
Template Frost();
Template Post();
Template DrainStream();
Template Burn();
Template Afterimage();

} // namespace scrimo::hazards
