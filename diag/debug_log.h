// The debug log: a plain text file that starts afresh with each run and
// gets one formatted line per call. Every failure is silent.
#pragma once

#include <string>

namespace tk {

class Platform;

class DebugLog {
public:
    explicit DebugLog(Platform& platform);

    // Formats one line (printf rules), cut at 65,535 characters, and
    // appends it with a line end. The first call of a run deletes the old
    // log first, whether or not the write then works.
    void Write(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;

    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    bool Fresh() const { return logFresh_; }

    static constexpr size_t kMaxLine = 65535;

private:
    Platform& platform_;
    std::string path_;
    bool logFresh_ = true;
};

}  // namespace tk
