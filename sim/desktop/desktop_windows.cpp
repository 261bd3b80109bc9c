/*
 * Opens windows on the simulated desktop by filling in one window description and attaching a
 * paint function that draws a 30-row caption bar over the body colour. The public functions differ
 * just in the class name, title, colours, place, style and topmost flag they hand to OpenPlain, so
 * a change there reaches all six.
 */
#include "sim/desktop/desktop_windows.h"

#include "version.h"

namespace tk::simdesk {

namespace {
// A window with a caption bar of one colour over a body of another.
WindowId OpenPlain(sim::SimPlatform& desktop, const char* className, const char* title,
                   const Rect& outer, ColorWord caption, ColorWord body, bool topmost = false,
                   uint32_t style = kStyleVisible | kStyleOverlappedWindow) {
    sim::SimWindowSpec spec;
    spec.className = className;
    spec.title = title;
    spec.rect = outer;
    spec.style = style;
    spec.topmost = topmost;
    spec.fill = body;
    WindowId id = desktop.NewWindow(spec);
    // The colour is captured by value because the paint function outlives this call.
    desktop.Window(id)->paint = [caption](Bitmap& c) {
        c.FillRect(Rect{0, 0, c.Width() - 1, 29}, caption);
    };
    // The picture depends just on the captured colour and the canvas size, so it holds still over
    // time.
    desktop.Window(id)->paintIsStatic = true;
    return id;
}
}  // namespace

WindowId OpenFileManager(sim::SimPlatform& desktop, const Rect& outer) {
    return OpenPlain(desktop, "CabinetWClass", "Documents", outer, Rgb(0xFFFFFF), Rgb(0xF3F3F3));
}

WindowId OpenToolWindow(sim::SimPlatform& desktop, const Rect& outer) {
    return OpenPlain(desktop, "Notepad", "notes.txt - Notepad", outer, Rgb(0xFFFFFF), Rgb(0xFFFFFF));
}

WindowId OpenStoreWindow(sim::SimPlatform& desktop, const Rect& outer) {
    return OpenPlain(desktop, "ApplicationFrameWindow", "Microsoft Store", outer, Rgb(0xF3F3F3),
                     Rgb(0xFAFAFA));
}

WindowId OpenOwnDialog(sim::SimPlatform& desktop, const Rect& outer, bool topmost) {
    return OpenPlain(desktop, "#32770", TK_CAPTION, outer, Rgb(0x2B579A),
                     Rgb(0x202020), topmost,
                     kStyleVisible | kStylePopup | kStyleCaption | kStyleSysMenu | kStyleMinimizeBox);
}

WindowId OpenBugReportWindow(sim::SimPlatform& desktop, const Rect& outer) {
    return OpenPlain(desktop, "libBRDlg", "Send Bug Report", outer, Rgb(0xFFFFFF), Rgb(0xF0F0F0));
}

WindowId OpenTaskBar(sim::SimPlatform& desktop) {
    // On a 1080-row screen the bar covers rows 1040 to 1079; caption and body share one colour, so
    // no caption stands out.
    int w = desktop.GetSystemMetrics(kMetricScreenWidth), h = desktop.GetSystemMetrics(kMetricScreenHeight);
    return OpenPlain(desktop, "Shell_TrayWnd", "", Rect{0, h - 40, w, h}, Rgb(0x1F1F1F),
                     Rgb(0x1F1F1F), true, kStyleVisible | kStylePopup);
}

}  // namespace tk::simdesk
