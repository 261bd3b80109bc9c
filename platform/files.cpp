#include "platform/files.h"

#include <cstdio>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace tk::files {

bool ReadAtMost(const std::string& path, std::string& data, size_t most, bool& tooLarge) {
    tooLarge = false;
    FILE* f = std::fopen(path.c_str(), "rb");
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
    FILE* f = std::fopen(path.c_str(), mode);
    if (!f) return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

bool Write(const std::string& path, const std::string& data) { return Put(path, data, "wb"); }
bool AppendText(const std::string& path, const std::string& text) { return Put(path, text, "a"); }
bool Remove(const std::string& path) { return std::remove(path.c_str()) == 0; }

std::string ExecutablePath() {
#ifdef _WIN32
    char buf[MAX_PATH + 1] = {};
    DWORD n = GetModuleFileNameA(nullptr, buf, MAX_PATH);
    return std::string(buf, n);
#else
    std::vector<char> buf(4096);
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    return n > 0 ? std::string(buf.data(), size_t(n)) : std::string();
#endif
}

}  // namespace tk::files
