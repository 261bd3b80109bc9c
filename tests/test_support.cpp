/*
 * Builds a scratch folder from the caller's name plus the running test's suite and name, emptied
 * on each call.
 */
#include "tests/test_support.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace tk::test {

std::string TempFolder(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string unique = name;
    if (info) unique += std::string("_") + info->test_suite_name() + "_" + info->name();
    // Parameterised tests have '/' in their names, which would nest folders.
    for (char& c : unique)
        if (c == '/') c = '_';
    auto dir = std::filesystem::temp_directory_path() / ("tk_" + unique);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace tk::test
