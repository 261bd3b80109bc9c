// The About box, created from the program's resources.
#include "frontends/windows/about_dialog.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

#include "frontends/windows/gdi_objects.h"
#include "frontends/windows/resource_ids.h"
#include "frontends/windows/window_text.h"
#include "platform/win32/win32_platform.h"
#include "tests/windows/modal_script.h"
#include "ui/skin_layout.h"

namespace tk::windows {
namespace {

using test::Do;
using test::WaitFor;
using test::ModalScript;

// Also run at 120, 144 and 192 dpi by scripts/windows-dpi-tests.sh.
TEST(AboutDialog, TheAboutBoxKeepsItsSmallFontOnlyWhileOpenAtTheScreensDensity) {
    // Taken before the box exists, as the baseline for both later counts.
    const long before = GdiObjectCount();
    HWND about = nullptr;
    // RunAboutDialog does not return while the box is open, so the checks are handed over
    // beforehand and run from inside its message loop.
    ModalScript script({WaitFor(L"#32770", L"About Ticketeer", about), Do([&] {
                            // One object more: the small font, which the two notices share.
                            EXPECT_EQ(GdiObjectCount(), before + 1);
                            HFONT legal = HFONT(SendDlgItemMessageW(about, IDC_ABOUT_LEGAL, WM_GETFONT, 0, 0));
                            EXPECT_NE(legal, HFONT(SendMessageW(about, WM_GETFONT, 0, 0)));
                            EXPECT_EQ(legal,
                                      HFONT(SendDlgItemMessageW(about, IDC_ABOUT_TRADEMARK, WM_GETFONT, 0, 0)));
                            EXPECT_FALSE(IsWindowVisible(GetDlgItem(about, IDC_ABOUT_WEBSITE_LINK)));
                            EXPECT_FALSE(WindowText(GetDlgItem(about, IDC_ABOUT_LEGAL)).empty());
                            // The notices' font grows with the screen's density.
                            LOGFONTW font{};
                            GetObjectW(legal, sizeof font, &font);
                            const int dpi = win32::Win32Platform::DpiOfWindow(WindowId(uintptr_t(about)));
                            // A negative lfHeight is a character height and a positive one a cell
                            // height; only the size matters here.
                            EXPECT_EQ(std::abs(font.lfHeight), ScaleToDpi(11, dpi)) << dpi;
                            // Posted, not sent, so that the dialog's own loop fetches the key and
                            // turns Escape into Cancel.
                            PostMessageW(GetDlgItem(about, IDOK), WM_KEYDOWN, VK_ESCAPE, 0);
                        })},
                       [] {
                           // Looks the box up afresh, as about may still be null if the wait never
                           // found it.
                           if (HWND d = test::FindTop(L"#32770", L"About Ticketeer")) EndDialog(d, IDCANCEL);
                       });
    RunAboutDialog(nullptr);
    // Without this the test could pass with none of the checks above having run.
    EXPECT_TRUE(script.Finished());
    // Back to the baseline: the font was deleted with the box.
    EXPECT_EQ(GdiObjectCount(), before);
}

}  // namespace
}  // namespace tk::windows
