#pragma once

#include "engine/math/random.h"

#include <string>

// Damage for what the game reads from outside. Neither takes or returns an empty text.

namespace scrimo {

/// Changes, drops, repeats or cuts off a few bytes.
std::string MutateBytes(std::string bytes, Random& random);

/// Mostly keeps the text readable, so that the damage gets past the parser: a few values become extreme, of another
/// kind or those of other members, and a few members and elements go or multiply.
std::string MutateJson(const std::string& text, Random& random);

} // namespace scrimo
