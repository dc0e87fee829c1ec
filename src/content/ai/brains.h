#pragma once

#include "engine/scene/template.h"

// The objects that steer computer fighters, each to be made a child of its fighter. Their trees are in assets/ai/.

namespace scrimo {

/// The hero's own, or the fallback for a hero who has none.
Template HeroBrain(const std::string& hero);
Template FallbackBrain();
/// For the copy that Skorrid calls.
Template IllusionBrain();

// For the tutorial's dummies.
Template GuardLessonBrain();
Template SpecialLessonBrain();

} // namespace scrimo
