// File access on the real file system, shared by the adapters that want it.
#pragma once

#include <cstddef>
#include <string>

namespace tk::files {

bool Read(const std::string& path, std::string& data);
// The same, giving up (with tooLarge set) as soon as more than most bytes
// have come; data is then untouched.
bool ReadAtMost(const std::string& path, std::string& data, size_t most, bool& tooLarge);
bool Write(const std::string& path, const std::string& data);
bool AppendText(const std::string& path, const std::string& text);
bool Remove(const std::string& path);
// The running program's full path ("" when unknown).
std::string ExecutablePath();

}  // namespace tk::files
