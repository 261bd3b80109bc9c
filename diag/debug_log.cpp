/*
 * Formats printf-style arguments into one line and hands it to the platform to append, removing
 * the file at the path before the first one.
 */
#include "diag/debug_log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/platform.h"

namespace tk {

DebugLog::DebugLog(Platform& platform) : platform_(platform), path_(platform.DebugLogPath()) {}

void DebugLog::Write(const char* format, ...) {
    if (logFresh_) {
        platform_.RemoveFile(path_);
        logFresh_ = false;
    }
    // The extra byte holds the terminating zero.
    std::vector<char> line(kMaxLine + 1);
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(line.data(), line.size(), format, args);
    va_end(args);
    if (n < 0) return;
    std::string text(line.data());
    text += '\n';
    platform_.AppendText(path_, text);
}

}  // namespace tk
