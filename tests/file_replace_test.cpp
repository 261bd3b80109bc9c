// Replacing a file's contents on the real file system: a save killed at
// any moment leaves the old file or the new one, whole; a target that
// cannot be written is refused with its reason and left as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/sim/sim_platform.h"
#include "settings/settings.h"
#include "tests/test_support.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#endif

namespace tk {
namespace {

namespace fs = std::filesystem;

std::string Contents(const std::string& path) {
    std::string data = "<unreadable>";
    files::Read(path, data);
    return data;
}

// A settings-like text of about 60 KB whose every line names its version,
// so that a cut or mixed file shows.
std::string Version(char tag) {
    std::string text = "[SPEED]\r\nPlaySpeed:=4\r\n";
    for (int i = 0; i < 2500; ++i) text += "line" + std::to_string(i) + "=" + std::string(16, tag) + "\r\n";
    return text;
}

#ifndef _WIN32
// The kills a run makes: a few hundred here; scripts/settings-crash.sh
// asks for thousands through TK_SAVE_KILLS.
int Kills() {
    const char* wanted = std::getenv("TK_SAVE_KILLS");
    return wanted ? std::atoi(wanted) : 300;
}

TEST(FileReplace, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNewWhole) {
    const std::string folder = test::TempFolder("replace_kill");
    const std::string path = folder + "/Norvane.ini";
    const std::string old = Version('o'), newer = Version('n'), newest = Version('N');
    ASSERT_TRUE(files::Write(path, old));
    unsigned seed = 12345;
    int sawOld = 0, sawNew = 0;
    for (int kill = 0; kill < Kills(); ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves two versions in turn until killed.
            for (bool flip = false;; flip = !flip) files::Write(path, flip ? newest : newer);
        }
        seed = seed * 1103515245u + 12345u;
        const timespec wait{0, long((seed >> 8) % 4000) * 1000};  // 0 to 4 ms into the saves
        nanosleep(&wait, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = Contents(path);
        ASSERT_TRUE(now == old || now == newer || now == newest)
            << "kill " << kill << ": " << now.size() << " bytes, neither version whole";
        (now == old ? sawOld : sawNew)++;
        // Every kill starts from the old file again.
        ASSERT_TRUE(files::Write(path, old));
    }
    // The kills landed before the first save and after some: the moments
    // in between were covered.
    EXPECT_GT(sawNew, 0);
    fs::remove_all(folder);
}

TEST(FileReplace, AReplacedFileKeepsItsPermissions) {
    const std::string folder = test::TempFolder("replace_mode");
    const std::string path = folder + "/Norvane.ini";
    ASSERT_TRUE(files::Write(path, "a"));
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(files::Write(path, "b"));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Contents(path), "b");
    fs::remove_all(folder);
}
#endif

#ifdef _WIN32
// The saver the test below starts as a process of its own: saves two
// versions in turn until it is terminated, after telling its parent that
// the first save is done.
TEST(FileReplace, DISABLED_SaverProcess) {
    const char* path = std::getenv("TK_SAVER_FILE");
    const char* ready = std::getenv("TK_SAVER_READY");
    if (!path || !ready) GTEST_SKIP() << "started by the test below";
    const std::string newer = Version('n'), newest = Version('N');
    HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, files::Wide(ready).c_str());
    files::Write(path, newer);
    SetEvent(event);
    for (bool flip = true;; flip = !flip) files::Write(path, flip ? newest : newer);
}

// The same as the kills above, through TerminateProcess; each kill costs a
// new process, so fewer of them.
TEST(FileReplace, ASaveTerminatedAtAnyMomentLeavesTheOldFileOrTheNewWhole) {
    const std::string folder = test::TempFolder("replace_terminate");
    const std::string path = folder + "\\Norvane.ini";
    const std::string newer = Version('n'), newest = Version('N');
    const std::string ready = "tk_saver_ready_" + std::to_string(GetCurrentProcessId());
    SetEnvironmentVariableW(L"TK_SAVER_FILE", files::Wide(path).c_str());
    SetEnvironmentVariableW(L"TK_SAVER_READY", files::Wide(ready).c_str());
    std::wstring command = L"\"" + files::Wide(files::ExecutablePath()) +
                           L"\" --gtest_filter=FileReplace.DISABLED_SaverProcess --gtest_also_run_disabled_tests";
    unsigned seed = 4321;
    for (int kill = 0; kill < 50; ++kill) {
        HANDLE event = CreateEventW(nullptr, TRUE, FALSE, files::Wide(ready).c_str());
        STARTUPINFOW si{};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi{};
        std::wstring line = command;
        ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                                   nullptr, nullptr, &si, &pi));
        ASSERT_EQ(WaitForSingleObject(event, 60000), WAIT_OBJECT_0) << "the saver did not start";
        seed = seed * 1103515245u + 12345u;
        Sleep((seed >> 8) % 5);
        TerminateProcess(pi.hProcess, 9);
        WaitForSingleObject(pi.hProcess, INFINITE);
        CloseHandle(pi.hProcess);
        CloseHandle(pi.hThread);
        CloseHandle(event);
        const std::string now = Contents(path);
        ASSERT_TRUE(now == newer || now == newest)
            << "kill " << kill << ": " << now.size() << " bytes, neither version whole";
    }
    SetEnvironmentVariableW(L"TK_SAVER_FILE", nullptr);
    SetEnvironmentVariableW(L"TK_SAVER_READY", nullptr);
    fs::remove_all(folder);
}
#endif

// Each target the options' OK cannot write: the save fails with a message
// that names the file and the reason, and nothing on disk changes.
TEST(FileReplace, UnwritableTargetsAreToldAndLeftAlone) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
        const char* reason;
    } cases[] = {
        {"read-only file",
         [](const std::string& path) {
             ASSERT_TRUE(files::Write(path, "[SPEED]\r\nPlaySpeed:=7\r\n"));
             fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         "the file is read-only"},
        {"a folder in its place", [](const std::string& path) { fs::create_directory(path); },
         "a folder is in the way"},
        {"no folder", [](const std::string& path) { fs::remove_all(fs::path(path).parent_path()); },
         "the folder does not exist"},
    };
    for (const Case& c : cases) {
        const std::string folder = test::TempFolder("unwritable");
        const std::string path = folder + "/Norvane.ini";
        c.make(path);
        const std::string before = Contents(path);
        sim::SimPlatform platform(1, 1);
        Settings values;
        values.playSpeed = 2;
        const FileResult saved = SaveSettings(platform, values, path);
        EXPECT_FALSE(saved) << c.name;
        EXPECT_EQ(SettingsNotSavedText(path, saved),
                  "The settings could not be saved to " + path + ": " + c.reason + ".")
            << c.name;
        EXPECT_EQ(Contents(path), before) << c.name;
        if (fs::exists(folder)) {
            for (const auto& entry : fs::directory_iterator(folder))
                EXPECT_EQ(entry.path().filename(), "Norvane.ini") << c.name << ": no file left beside it";
            fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
            fs::remove_all(folder);
        }
    }
}

}  // namespace
}  // namespace tk
