// What a screen reader hears as a window's name: its accessible object
// asked through oleacc, as assistive software asks it.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <string>

namespace tk::windows::test {

// The name of the window's client object; "<no object>" when oleacc gives
// none.
inline std::wstring AccessibleName(HWND window) {
    IAccessible* object = nullptr;
    // The interface's number from its declaration: the import library's
    // IID_IAccessible is not the number itself.
    if (FAILED(AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))) ||
        !object)
        return L"<no object>";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    object->get_accName(self, &name);
    std::wstring text = name ? std::wstring(name, SysStringLen(name)) : std::wstring();
    SysFreeString(name);
    object->Release();
    return text;
}

// COM for the test's thread while it lives.
struct ComForThread {
    ComForThread() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ComForThread() { CoUninitialize(); }
};

}  // namespace tk::windows::test
