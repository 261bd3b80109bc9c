// A push button drawn from four face bitmaps (normal, hover, pressed,
// disabled). It tracks the pointer by taking the mouse capture when the
// pointer enters, so that it sees the pointer leave, and shows a hand
// pointer over itself. From the keyboard it is a tab stop with a dotted
// focus mark on its face (while the window shows keyboard cues); Space
// and Enter press it, and only Alt with its access key reaches it from
// elsewhere: a letter typed by mistake presses nothing.
#pragma once

#include <windows.h>

#include <array>

namespace tk::windows {

class BitmapButton {
public:
    BitmapButton() = default;
    BitmapButton(const BitmapButton&) = delete;
    BitmapButton& operator=(const BitmapButton&) = delete;
    ~BitmapButton();

    // Takes over the dialog's button: owner-drawn, a tab stop.
    void Attach(HWND button);
    // The four faces by resource number; the button leaves its hover state
    // and gives up the mouse capture.
    void SetBitmaps(int normal, int hover, int pressed, int disabled);
    // The size the faces are drawn at (the window's density); the faces
    // are drawn again when it changes.
    void SetFaceSize(int width, int height);
    // The owner-draw request the dialog forwards.
    void DrawItem(const DRAWITEMSTRUCT& item);

    HWND Window() const { return window_; }
    bool Hovering() const { return hovering_ != 0; }

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void OnMouseMove(LPARAM lParam);
    LRESULT DialogCode(WPARAM wParam, LPARAM lParam);
    void DrawFocusMark(const DRAWITEMSTRUCT& item) const;
    void DeleteFaces();

    HWND window_ = nullptr;
    int hovering_ = 0;
    void LoadFaces();

    std::array<HBITMAP, 4> faces_{};  // normal, hover, pressed, disabled
    std::array<int, 4> faceIds_{};
    int faceWidth_ = 0, faceHeight_ = 0;  // 0: the pictures' own size
    HCURSOR handCursor_ = nullptr;
};

}  // namespace tk::windows
