/*
 * Replaces the global new and delete operators so that benchmarks can count heap allocations. The
 * new forms here go through Allocate, which adds to two running totals before taking memory from
 * the C heap. The totals are never reset, so a caller subtracts a reading taken before the
 * measured work from one taken after.
 */
#include "bench/counting_allocator.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<uint64_t> g_calls{0};
std::atomic<uint64_t> g_bytes{0};

void* Allocate(std::size_t size, std::size_t alignment) {
    g_calls.fetch_add(1, std::memory_order_relaxed);
    // Counts the size as requested, before any rounding; a request that then fails is counted too.
    g_bytes.fetch_add(size, std::memory_order_relaxed);
    if (size == 0) size = 1;
    // The size is rounded up to a multiple of the alignment for aligned_alloc: 100 bytes at 64
    // become 128. Plain new passes 0 and so takes malloc.
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

namespace tk::bench {

AllocationCount Allocations() {
    // These are two separate loads, so while other threads allocate the pair may not match one
    // instant.
    return AllocationCount{g_calls.load(std::memory_order_relaxed), g_bytes.load(std::memory_order_relaxed)};
}

}  // namespace tk::bench

void* operator new(std::size_t size) { return Allocate(size, 0); }
void* operator new[](std::size_t size) { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return Allocate(size, std::size_t(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Allocate(size, std::size_t(a)); }
// free accepts blocks from both malloc and aligned_alloc, so the delete forms can ignore size and
// alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
