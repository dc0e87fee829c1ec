#pragma once

#include "engine/math/scalar.h"

// Amounts come from saved files and remote values, so their sums stop at the ends of the range instead of wrapping.

namespace scrimo {

constexpr int SaturatingAdd(int a, int b) { return ToInt(static_cast<double>(a) + b); }
constexpr int SaturatingSubtract(int a, int b) { return ToInt(static_cast<double>(a) - b); }

} // namespace scrimo
