// What became of a file operation: done, or why not, in words a user
// understands ("the file is read-only", "a folder is in the way").
#pragma once

#include <string>
#include <utility>

namespace tk {

struct FileResult {
    bool ok = true;
    // The file, or a folder on its path, does not exist.
    bool missing = false;
    std::string reason;  // "" when ok

    static FileResult Failed(std::string why, bool isMissing = false) {
        FileResult r;
        r.ok = false;
        r.missing = isMissing;
        r.reason = std::move(why);
        return r;
    }
    explicit operator bool() const { return ok; }
};

inline constexpr const char* kReasonReadOnly = "the file is read-only";
inline constexpr const char* kReasonFolderInTheWay = "a folder is in the way";
inline constexpr const char* kReasonAccessDenied = "access denied";
inline constexpr const char* kReasonDiskFull = "the disk is full";
inline constexpr const char* kReasonNoFolder = "the folder does not exist";
inline constexpr const char* kReasonNoFile = "the file does not exist";

}  // namespace tk
