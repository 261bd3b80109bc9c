// Counts every heap allocation of the benchmark program: the global
// operator new is replaced in counting_allocator.cpp.
#pragma once

#include <cstdint>

namespace tk::bench {

struct AllocationCount {
    uint64_t calls = 0;
    uint64_t bytes = 0;
};

// The allocations made so far, by every thread.
AllocationCount Allocations();

}  // namespace tk::bench
