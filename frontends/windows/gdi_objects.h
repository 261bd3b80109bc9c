// GDI objects the program holds, counted where they are made and deleted.
// The run log reports the count (the system's own figure is not available
// everywhere), so a leak shows as a count that keeps growing.
#pragma once

#include <windows.h>

#include <atomic>

namespace tk::windows {

// Objects made through Counted and not yet deleted through DeleteCounted.
long GdiObjectCount();

namespace detail {
void AddGdiObjects(long delta);
}

// Counts a newly made object (a null handle is not counted) and hands it back.
template <class Handle>
Handle Counted(Handle object) {
    if (object) detail::AddGdiObjects(1);
    return object;
}

// Deletes an object made through Counted; a null handle is ignored.
inline void DeleteCounted(HGDIOBJ object) {
    if (object && DeleteObject(object)) detail::AddGdiObjects(-1);
}

// The same for memory device contexts.
inline void DeleteCountedDC(HDC dc) {
    if (dc && DeleteDC(dc)) detail::AddGdiObjects(-1);
}

}  // namespace tk::windows
