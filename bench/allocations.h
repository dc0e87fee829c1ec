#pragma once

#include <cstdint>

namespace scrimo {

/// How often this thread has called `operator new`.
std::int64_t AllocationCount();

} // namespace scrimo
