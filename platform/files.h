// File access on the real file system, shared by the adapters that want it.
// Paths are UTF-8; on Windows they are turned into UTF-16 and passed to
// the wide calls, so any folder name works.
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
// Makes one folder; true when it exists afterwards (also when it did before).
bool MakeFolder(const std::string& path);
// The running program's full path ("" when unknown).
std::string ExecutablePath();

#ifdef _WIN32
// UTF-8 to UTF-16 and back; invalid sequences become U+FFFD.
std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);
#endif

}  // namespace tk::files
