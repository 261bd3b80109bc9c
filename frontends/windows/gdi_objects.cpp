/*
 * Keeps the tally behind Counted and DeleteCounted in one atomic number, usable from several
 * threads.
 */
#include "frontends/windows/gdi_objects.h"

namespace tk::windows {
namespace {
std::atomic<long> g_count{0};
}

long GdiObjectCount() { return g_count.load(std::memory_order_relaxed); }

void detail::AddGdiObjects(long delta) { g_count.fetch_add(delta, std::memory_order_relaxed); }

}  // namespace tk::windows
