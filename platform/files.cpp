#include "platform/files.h"

#include <cstdio>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tk::files {

#ifdef _WIN32
std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) return std::wstring();
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring out(size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), n);
    return out;
}

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) return std::string();
    int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr,
                                nullptr);
    std::string out(size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), out.data(), n, nullptr,
                        nullptr);
    return out;
}

static FILE* Open(const std::string& path, const char* mode) {
    return _wfopen(Wide(path).c_str(), Wide(mode).c_str());
}
#else
static FILE* Open(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }
#endif

bool ReadAtMost(const std::string& path, std::string& data, size_t most, bool& tooLarge) {
    tooLarge = false;
    FILE* f = Open(path, "rb");
    if (!f) return false;
    std::string out;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        if (n > most - out.size()) {
            tooLarge = true;
            break;
        }
        out.append(buf, n);
    }
    bool ok = !tooLarge && !std::ferror(f);
    std::fclose(f);
    if (ok) data.swap(out);
    return ok;
}

bool Read(const std::string& path, std::string& data) {
    bool tooLarge = false;
    return ReadAtMost(path, data, std::string().max_size(), tooLarge);
}

static bool Put(const std::string& path, const std::string& data, const char* mode) {
    FILE* f = Open(path, mode);
    if (!f) return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

bool Write(const std::string& path, const std::string& data) { return Put(path, data, "wb"); }
bool AppendText(const std::string& path, const std::string& text) { return Put(path, text, "a"); }
#ifdef _WIN32
bool Remove(const std::string& path) { return _wremove(Wide(path).c_str()) == 0; }

bool MakeFolder(const std::string& path) {
    std::wstring w = Wide(path);
    if (CreateDirectoryW(w.c_str(), nullptr)) return true;
    DWORD attributes = GetFileAttributesW(w.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}
#else
bool Remove(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool MakeFolder(const std::string& path) {
    if (mkdir(path.c_str(), 0777) == 0) return true;
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
#endif

std::string ExecutablePath() {
#ifdef _WIN32
    std::wstring buf(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, buf.data(), DWORD(buf.size()));
    buf.resize(n < buf.size() ? n : 0);
    return Utf8(buf);
#else
    std::vector<char> buf(4096);
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    return n > 0 ? std::string(buf.data(), size_t(n)) : std::string();
#endif
}

}  // namespace tk::files
