#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::int64_t allocationCount = 0;
}

std::int64_t scrimo::AllocationCount() { return allocationCount; }

void* operator new(std::size_t size) {
    ++allocationCount;
    void* memory = std::malloc(size > 0 ? size : 1);
    return memory != nullptr ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
