// The settings file on a simulated desktop: the program lies in
// C:\Games\Ticketeer, its files are in memory, and every read and write
// of them is counted, to see how often the code under test opens a file.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sim/sim_platform.h"

namespace tk::test {

struct CountingFiles : sim::MemoryFiles {
    FileResult Read(const std::string& path, std::string& data) override {
        ++reads;
        return MemoryFiles::Read(path, data);
    }
    FileResult Write(const std::string& path, const std::string& data) override {
        ++writes;
        return MemoryFiles::Write(path, data);
    }
    int reads = 0;
    int writes = 0;
};

class SettingsFilesTest : public ::testing::Test {
protected:
    SettingsFilesTest() {
        auto files = std::make_unique<CountingFiles>();
        mem = files.get();
        mem->AddFolder("C:\\Games\\Ticketeer");
        platform.SetFiles(std::move(files));
        platform.SetProgramPath("C:\\Games\\Ticketeer\\Ticketeer.exe");
    }
    sim::SimPlatform platform{1, 1};
    CountingFiles* mem = nullptr;
    const std::string ini = "C:\\Games\\Ticketeer\\Norvane.ini";
};

}  // namespace tk::test
