// The main window driven from the keyboard alone: where the focus starts
// and where Tab takes it, the keys that press buttons (and those that
// must not), the focus mark on the skinned faces, F1 and the menus' access
// keys.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cwctype>
#include <set>
#include <string>
#include <vector>

#include "frontends/windows/support_library.h"
#include "platform/files.h"
#include "tests/windows/main_window_fixture.h"

namespace tk::windows {
namespace {

using test::MainWindowTest;

// The buttons in reading order: left to right, top to bottom.
constexpr int kReadingOrder[] = {IDC_SHOW_HINT, IDC_AUTOPLAY, IDC_PLAY_HINT, IDC_COLLAPSE};

using MainDialogKeys = MainWindowTest;

TEST_F(MainDialogKeys, TheFocusStartsOnShowHintAndTabVisitsTheButtonsInReadingOrder) {
    EXPECT_EQ(GetFocus(), Item(IDC_SHOW_HINT));
    for (int i = 1; i <= 4; ++i) {
        Press({VK_TAB});
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), kReadingOrder[i % 4]) << "Tab " << i;
    }
    for (int i = 3; i >= 0; --i) {
        Press({VK_SHIFT, VK_TAB});
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), kReadingOrder[i]) << "Shift+Tab to " << i;
    }
    EXPECT_TRUE(commands.empty());
}

TEST_F(MainDialogKeys, SpaceAndEnterPressTheFocusedButtonOnce) {
    for (WORD key : {WORD(VK_SPACE), WORD(VK_RETURN)}) {
        for (int id : kReadingOrder) {
            SCOPED_TRACE(testing::Message() << "key " << key << " on " << id);
            SetFocus(Item(id));
            commands.clear();
            const int expanded = dialog.skin().expanded;
            Press({key});
            EXPECT_EQ(commands, std::vector<int>{id});
            // Collapse's press shows: the window folds (and is unfolded
            // for the next case).
            EXPECT_EQ(dialog.skin().expanded != expanded, id == IDC_COLLAPSE);
            if (!dialog.skin().expanded) dialog.OnCollapse();
        }
    }
}

TEST_F(MainDialogKeys, EnterHeldDownPressesOnce) {
    SetFocus(Item(IDC_AUTOPLAY));
    Hold(VK_RETURN, 5);
    EXPECT_EQ(commands, std::vector<int>{IDC_AUTOPLAY});
}

TEST_F(MainDialogKeys, EnterWithNoButtonFocusedPressesShowHint) {
    SetFocus(window);
    Press({VK_RETURN});
    EXPECT_EQ(commands, std::vector<int>{IDC_SHOW_HINT});
}

TEST_F(MainDialogKeys, EscapeLeavesTheWindowOpen) {
    Press({VK_ESCAPE});
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(dialog.skin().expanded, 1);
}

TEST_F(MainDialogKeys, AltAndAnAccessKeyPressItsButtonAndTheLetterAlonePressesNothing) {
    const struct {
        WORD letter;
        int id;
    } keys[] = {{'S', IDC_SHOW_HINT}, {'P', IDC_PLAY_HINT}, {'A', IDC_AUTOPLAY}, {'C', IDC_COLLAPSE}};
    for (const auto& k : keys) {
        SCOPED_TRACE(char(k.letter));
        commands.clear();
        Press({k.letter});
        EXPECT_TRUE(commands.empty());
        Press({VK_MENU, k.letter});
        EXPECT_EQ(commands, std::vector<int>{k.id});
    }
    EXPECT_EQ(dialog.skin().expanded, 0);
    // Collapsed, the button reads Expand, and E unfolds it.
    Press({VK_MENU, 'E'});
    EXPECT_EQ(dialog.skin().expanded, 1);
}

TEST_F(MainDialogKeys, F1OpensTheManual) {
    std::wstring opened;
    SupportLibrary::SetOpener([&](const std::wstring& target) { opened = target; });
    Press({VK_F1});
    SupportLibrary::SetOpener(nullptr);
    EXPECT_EQ(opened.substr(opened.find_last_of(L'\\') + 1), L"Ticketeer.html") << files::Utf8(opened);
}

TEST_F(MainDialogKeys, TheFocusedButtonShowsAMarkWhileTheKeyboardIsInUse) {
    // The face as drawn for the screen's density, without the focus.
    const Bitmap plain = ScreenOfButton(IDC_AUTOPLAY);
    if (pump.WindowDpi(WindowId(uintptr_t(window))) == 96) {
        EXPECT_EQ(plain, test::Face(IDB_AUTOPLAY));
    }
    Press({VK_TAB});
    ASSERT_EQ(GetFocus(), Item(IDC_AUTOPLAY));
    const Bitmap focused = ScreenOfButton(IDC_AUTOPLAY);
    ASSERT_EQ(focused.Width(), plain.Width());
    ASSERT_EQ(focused.Height(), plain.Height());
    EXPECT_NE(focused, plain);
    // The mark lies inside the face: its edge is untouched.
    int changedOnEdge = 0;
    for (int y = 0; y < plain.Height(); ++y)
        for (int x = 0; x < plain.Width(); ++x) {
            const bool edge = x < 3 || y < 3 || x >= plain.Width() - 3 || y >= plain.Height() - 3;
            if (edge && focused.Pixel(x, y) != plain.Pixel(x, y)) ++changedOnEdge;
        }
    EXPECT_EQ(changedOnEdge, 0);
    // The focus moves on: the face is plain again.
    Press({VK_TAB});
    EXPECT_EQ(ScreenOfButton(IDC_AUTOPLAY), plain);
}

// The button as it draws itself for the window's owner-draw request, into
// a picture of its own.
std::vector<uint32_t> DrawnFace(BitmapButton& button, UINT state) {
    RECT r;
    GetClientRect(button.Window(), &r);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = r.right;
    info.bmiHeader.biHeight = -r.bottom;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP picture = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, picture);
    DRAWITEMSTRUCT item{ODT_BUTTON, UINT(GetDlgCtrlID(button.Window())), 0, ODA_DRAWENTIRE, state,
                        button.Window(), dc, r, 0};
    button.DrawItem(item);
    GdiFlush();
    const auto* pixels = static_cast<const uint32_t*>(bits);
    std::vector<uint32_t> face(pixels, pixels + r.right * r.bottom);
    SelectObject(dc, old);
    DeleteObject(picture);
    DeleteDC(dc);
    return face;
}

// Wine always shows keyboard cues; Windows hides them until the keyboard
// is used, and says so in the owner-draw request or when asked.
LRESULT CALLBACK CuesHidden(HWND w, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_QUERYUISTATE) return UISF_HIDEFOCUS;
    return DefSubclassProc(w, message, wParam, lParam);
}

TEST_F(MainDialogKeys, TheFocusMarkFollowsTheKeyboardCueRule) {
    BitmapButton& button = dialog.button(IDC_PLAY_HINT);
    const std::vector<uint32_t> plain = DrawnFace(button, 0);
    EXPECT_NE(DrawnFace(button, ODS_FOCUS), plain);
    EXPECT_EQ(DrawnFace(button, ODS_FOCUS | ODS_NOFOCUSRECT), plain);
    SetWindowSubclass(button.Window(), CuesHidden, 0, 0);
    EXPECT_EQ(DrawnFace(button, ODS_FOCUS), plain);
    RemoveWindowSubclass(button.Window(), CuesHidden, 0);
}

TEST_F(MainDialogKeys, ADisabledButtonHandsTheFocusOn) {
    // AutoPlay starting from Play Hint: the focus goes to STOP.
    SetFocus(Item(IDC_PLAY_HINT));
    dialog.SetAutoPlayLook(true);
    EXPECT_EQ(GetFocus(), Item(IDC_AUTOPLAY));
    dialog.SetAutoPlayLook(false);
    // Collapsing from Show Hint: to Collapse's Expand.
    SetFocus(Item(IDC_SHOW_HINT));
    dialog.OnCollapse();
    EXPECT_EQ(GetFocus(), Item(IDC_COLLAPSE));
    // And the keyboard still moves it.
    Press({VK_SHIFT, VK_TAB});
    EXPECT_EQ(GetFocus(), Item(IDC_PLAY_HINT));
}

// The letter after the item's '&', or 0.
wchar_t AccessKey(const std::wstring& text) {
    const size_t amp = text.find(L'&');
    return amp + 1 < text.size() ? wchar_t(std::towupper(text[amp + 1])) : 0;
}

// Every item of the menu and of its sub-menus has an access key, and no two
// items of one menu share one.
void ExpectAccessKeys(HMENU menu, const std::wstring& where) {
    std::set<wchar_t> taken;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[128] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = text;
        info.cch = 128;
        ASSERT_TRUE(GetMenuItemInfoW(menu, UINT(i), TRUE, &info));
        if (info.fType & MFT_SEPARATOR) continue;
        const wchar_t key = AccessKey(text);
        EXPECT_NE(key, 0) << files::Utf8(where + L" > " + text);
        EXPECT_TRUE(taken.insert(key).second) << files::Utf8(where + L" > " + text) << " repeats a key";
        if (info.hSubMenu) ExpectAccessKeys(info.hSubMenu, where + L" > " + text);
    }
}

TEST_F(MainDialogKeys, EveryMenuItemHasAnAccessKeyOfItsOwn) {
    ExpectAccessKeys(GetMenu(window), L"menu bar");
    HMENU tray = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDM_TRAY));
    ASSERT_TRUE(tray);
    ExpectAccessKeys(GetSubMenu(tray, 0), L"tray");
    DestroyMenu(tray);
}

}  // namespace
}  // namespace tk::windows
