// The numbers the platform interface speaks in. They are the operating
// system's own values, so the real adapter passes them through unchanged
// and the simulated desktop reads them the same way.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace tk {

// Window style bits (as GetWindowLongA(GWL_STYLE) reports them).
inline constexpr uint32_t kStylePopup = 0x80000000u;
inline constexpr uint32_t kStyleChild = 0x40000000u;
inline constexpr uint32_t kStyleMinimize = 0x20000000u;
inline constexpr uint32_t kStyleVisible = 0x10000000u;
inline constexpr uint32_t kStyleCaption = 0x00C00000u;
inline constexpr uint32_t kStyleSysMenu = 0x00080000u;
inline constexpr uint32_t kStyleThickFrame = 0x00040000u;
inline constexpr uint32_t kStyleMinimizeBox = 0x00020000u;
inline constexpr uint32_t kStyleMaximizeBox = 0x00010000u;
inline constexpr uint32_t kStyleOverlappedWindow = 0x00CF0000u;

// ShowWindow commands.
inline constexpr int kShowHide = 0;
inline constexpr int kShowNormal = 1;
inline constexpr int kShowMinimized = 2;
inline constexpr int kShowNoActivate = 4;
inline constexpr int kShowShow = 5;
inline constexpr int kShowMinimize = 6;
inline constexpr int kShowShowNA = 8;
inline constexpr int kShowRestore = 9;

// SetWindowPos flags and its special insert-after windows.
inline constexpr uint32_t kSwpNoSize = 0x0001;
inline constexpr uint32_t kSwpNoMove = 0x0002;
inline constexpr uint32_t kSwpNoZOrder = 0x0004;
inline constexpr uint32_t kSwpNoActivate = 0x0010;
inline constexpr uint32_t kSwpNoOwnerZOrder = 0x0200;
inline constexpr WindowId kInsertTop = 0;
inline constexpr WindowId kInsertBottom = 1;
inline constexpr WindowId kInsertTopmost = WindowId(-1);
inline constexpr WindowId kInsertNoTopmost = WindowId(-2);

// Flags of one mouse input record.
inline constexpr uint32_t kMouseMove = 0x0001;
inline constexpr uint32_t kMouseLeftDown = 0x0002;
inline constexpr uint32_t kMouseLeftUp = 0x0004;
inline constexpr uint32_t kMouseRightDown = 0x0008;
inline constexpr uint32_t kMouseRightUp = 0x0010;
inline constexpr uint32_t kMouseMiddleDown = 0x0020;
inline constexpr uint32_t kMouseMiddleUp = 0x0040;
inline constexpr uint32_t kMouseVirtualDesk = 0x4000;  // absolute over every monitor
inline constexpr uint32_t kMouseAbsolute = 0x8000;

// Virtual keys: the mouse buttons (physical, not swapped) and the keys
// the program sends.
inline constexpr int kVkLButton = 0x01;
inline constexpr int kVkRButton = 0x02;
inline constexpr int kVkMButton = 0x04;
inline constexpr int kVkControl = 0x11;
inline constexpr int kVk0 = 0x30;
// The numeric pad's plus and minus (the browsers' zoom keys with Ctrl)
// and the main block's "=" (plus, shifted) and minus.
inline constexpr int kVkAdd = 0x6B;
inline constexpr int kVkSubtract = 0x6D;
inline constexpr int kVkOemPlus = 0xBB;
inline constexpr int kVkOemMinus = 0xBD;

// GetSystemMetrics indexes.
inline constexpr int kMetricScreenWidth = 0;
inline constexpr int kMetricScreenHeight = 1;
inline constexpr int kMetricIconWidth = 11;
inline constexpr int kMetricIconHeight = 12;
inline constexpr int kMetricSwapButton = 23;
// The rectangle around every monitor (the primary one starts at 0, 0;
// others may lie left of or above it).
inline constexpr int kMetricVirtualLeft = 76;
inline constexpr int kMetricVirtualTop = 77;
inline constexpr int kMetricVirtualWidth = 78;
inline constexpr int kMetricVirtualHeight = 79;

}  // namespace tk
