// The real desktop with the program placed in a fresh temporary folder, so
// that the files a window writes beside the program land there and go
// away with the test.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/win32/win32_platform.h"

namespace tk::windows::test {

class TempProgramPlatform : public win32::Win32Platform {
public:
    TempProgramPlatform() {
        static int made = 0;
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        folder_ = files::Utf8(temp) + "ticketeer-ui-" + std::to_string(GetCurrentProcessId()) + "-" +
                  std::to_string(++made);
        std::filesystem::remove_all(files::Wide(folder_));
        files::MakeFolder(folder_);
    }
    ~TempProgramPlatform() override {
        std::error_code ignored;
        std::filesystem::remove_all(files::Wide(folder_), ignored);
    }
    std::string ProgramPath() override { return folder_ + "\\Ticketeer.exe"; }
    const std::string& Folder() const { return folder_; }
    std::string Beside(const std::string& name) const { return folder_ + "\\" + name; }

private:
    std::string folder_;
};

}  // namespace tk::windows::test
