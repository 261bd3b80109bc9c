// File access on the real file system, shared by the adapters that want it.
// Paths are UTF-8; on Windows they are turned into UTF-16 and passed to
// the wide calls, so any folder name works.
#pragma once

#include <cstddef>
#include <string>

#include "platform/file_result.h"

namespace tk::files {

// A file that does not exist comes back as missing; any other failure
// (access denied, a folder in its place) with its reason.
FileResult Read(const std::string& path, std::string& data);
// The same, giving up (with tooLarge set) as soon as more than most bytes
// have come; data is then untouched.
FileResult ReadAtMost(const std::string& path, std::string& data, size_t most, bool& tooLarge);
// Replaces the file's contents as one change: the data goes to a new file
// beside it, is flushed to the disk and then takes the old one's place,
// so that a crash at any moment leaves the old file or the new one, whole.
// A read-only file is refused (never replaced behind its back), and a
// replaced file keeps its permissions or attributes.
FileResult Write(const std::string& path, const std::string& data);
bool AppendText(const std::string& path, const std::string& text);
bool Remove(const std::string& path);
// Moves a file to another name in the same folder, replacing what was there.
bool Rename(const std::string& from, const std::string& to);
// Makes one folder; true when it exists afterwards (also when it did before).
bool MakeFolder(const std::string& path);
// The running program's full path ("" when unknown).
std::string ExecutablePath();
// The temporary file a write of path goes through before it takes its place.
std::string ReplacementPath(const std::string& path);

// Latin-1 text (each byte one code point) as UTF-8.
std::string Utf8FromLatin1(const std::string& latin1);

#ifdef _WIN32
// UTF-8 to UTF-16 and back; invalid sequences become U+FFFD.
std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);
// Text in the system's ANSI code page as UTF-8.
std::string Utf8FromCodePage(const std::string& ansi);
#endif

}  // namespace tk::files
