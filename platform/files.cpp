/*
 * Reads, replaces, appends to, renames and removes files on the real disk, with separate Windows
 * and POSIX bodies where the system calls differ. Read and write failures come back as a
 * FileResult with a reason; where a system error code is at hand, Failure translates it. Write
 * leaves a regular file's old contents alone: it fills the file named by ReplacementPath, flushes
 * and closes it, and only then moves it over the target. The functions share no state of their
 * own.
 */
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tk::files {

#ifdef _WIN32
// The first call only measures and the second fills the buffer. The length is passed explicitly,
// so n counts no terminating null and embedded nulls survive. Empty input returns early because
// the API treats a length of 0 as an error.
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

std::string Utf8FromCodePage(const std::string& ansi) {
    if (ansi.empty()) return std::string();
    int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), nullptr, 0);
    std::wstring wide(size_t(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), wide.data(), n);
    return Utf8(wide);
}

static FILE* Open(const std::string& path, const char* mode) {
    return _wfopen(Wide(path).c_str(), Wide(mode).c_str());
}

// A file held open or locked by another process reads as access denied, and a code not listed
// keeps its number in the text. Just the not-found codes pass true as the second argument.
static FileResult Failure(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
        return FileResult::Failed(kReasonNoFile, true);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return FileResult::Failed(kReasonNoFolder, true);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileResult::Failed(kReasonAccessDenied);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileResult::Failed(kReasonDiskFull);
    case ERROR_WRITE_PROTECT:
        return FileResult::Failed("the disk is write-protected");
    default:
        return FileResult::Failed("Windows error " + std::to_string(error));
    }
}

// Why the C library could not open or read path.
static FileResult OpenFailure(const std::string& path) {
    // The C library reports through errno, so the file system is asked again for a Win32 code. A
    // path that has attributes and is no folder does exist, which leaves refused access as the
    // answer.
    DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return Failure(GetLastError());
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileResult::Failed(kReasonFolderInTheWay);
    return FileResult::Failed(kReasonAccessDenied);
}
#else
static FILE* Open(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

// ENOENT means a missing folder here, since Write meets it while creating a file; a missing file
// on reading is sorted out in OpenFailure before it gets this far.
static FileResult Failure(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileResult::Failed(kReasonNoFolder, true);
    case EACCES:
    case EPERM:
        return FileResult::Failed(kReasonAccessDenied);
    case EISDIR:
        return FileResult::Failed(kReasonFolderInTheWay);
    case ENOSPC:
    case EDQUOT:
        return FileResult::Failed(kReasonDiskFull);
    case EROFS:
        return FileResult::Failed("the disk is read-only");
    default:
        return FileResult::Failed(std::strerror(error));
    }
}

static FileResult OpenFailure(const std::string& path) {
    // Saved first, because stat sets errno itself when it fails.
    const int error = errno;
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return errno == ENOENT ? FileResult::Failed(kReasonNoFile, true) : Failure(errno);
    if (S_ISDIR(st.st_mode)) return FileResult::Failed(kReasonFolderInTheWay);
    return Failure(error);
}
#endif

FileResult ReadAtMost(const std::string& path, std::string& data, size_t most, bool& tooLarge) {
    tooLarge = false;
    FILE* f = Open(path, "rb");
    if (!f) return OpenFailure(path);
    std::string out;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        // out never exceeds most, so the subtraction cannot wrap. With most at 100000, a first
        // block of 65536 leaves 34464; a second block of 40000 is too large, while one of exactly
        // 34464 still fits.
        if (n > most - out.size()) {
            tooLarge = true;
            break;
        }
        out.append(buf, n);
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (tooLarge) return FileResult::Failed("larger than " + std::to_string(most) + " bytes");
    // A folder opens on some systems and fails at the first read.
    if (failed) return OpenFailure(path).ok ? FileResult::Failed("read error") : OpenFailure(path);
    // data changes only here, so each failure above leaves the caller's string as it was.
    data.swap(out);
    return {};
}

FileResult Read(const std::string& path, std::string& data) {
    bool tooLarge = false;
    return ReadAtMost(path, data, std::string().max_size(), tooLarge);
}

// The process id keeps two programs writing the same path from sharing a temporary file: process
// 1234 writes a.ini through a.ini.1234.tmp. Only a suffix is added, so both names stay in one
// folder and the final rename need not cross file systems.
std::string ReplacementPath(const std::string& path) {
#ifdef _WIN32
    const unsigned long id = GetCurrentProcessId();
#else
    const unsigned long id = static_cast<unsigned long>(getpid());
#endif
    return path + "." + std::to_string(id) + ".tmp";
}

#ifdef _WIN32
FileResult Write(const std::string& path, const std::string& data) {
    const std::wstring target = Wide(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return FileResult::Failed(kReasonFolderInTheWay);
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) return FileResult::Failed(kReasonReadOnly);

    const std::wstring temp = Wide(ReplacementPath(path));
    HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? Failure(ERROR_PATH_NOT_FOUND) : Failure(error);
    }
    size_t done = 0;
    bool ok = true;
    while (ok && done < data.size()) {
        // WriteFile takes a 32-bit count, so the data goes out in pieces of at most 1 GiB; 2.5 GiB
        // takes three writes.
        const DWORD chunk = DWORD(std::min<size_t>(data.size() - done, size_t(1) << 30));
        DWORD written = 0;
        ok = ::WriteFile(h, data.data() + done, chunk, &written, nullptr) && written == chunk;
        done += written;
    }
    ok = ok && FlushFileBuffers(h);
    DWORD error = ok ? 0 : GetLastError();
    if (!CloseHandle(h) && ok) {
        ok = false;
        error = GetLastError();
    }
    // The attributes go on before the move, so the target never shows up without them. The handle
    // must be closed by now: it was opened with no sharing, which would block the move.
    if (ok && exists) SetFileAttributesW(temp.c_str(), attributes);
    if (ok && !MoveFileExW(temp.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ok = false;
        error = GetLastError();
    }
    if (ok) return {};
    DeleteFileW(temp.c_str());
    return Failure(error);
}
#else
// Writes all of data to fd, carrying on after interruptions.
static bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Makes the folder's list of names durable, so that a rename survives a
// power cut.
static void SyncFolderOf(const std::string& path) {
    size_t cut = path.find_last_of('/');
    const std::string folder = cut == std::string::npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes over a file that is not a regular one (a device, a pipe) in place:
// replacing it would put a regular file where it was.
static FileResult WriteInPlace(const std::string& path, const std::string& data) {
    int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return Failure(errno);
    bool ok = WriteAll(fd, data);
    int error = ok ? 0 : errno;
    ::close(fd);
    return ok ? FileResult{} : Failure(error);
}

FileResult Write(const std::string& given, const std::string& data) {
    // A link stays a link: the file it names is the one replaced.
    std::string path = given;
    struct stat st {};
    if (::lstat(given.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(given.c_str(), nullptr)) {
            path = real;
            std::free(real);
        }
    }
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && !S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) return WriteInPlace(path, data);
    // rename() would replace a read-only file without a word: refuse it
    // here, by its permission bits, as Windows refuses such a file (even
    // for an administrator).
    if (exists && S_ISDIR(st.st_mode)) return FileResult::Failed(kReasonFolderInTheWay);
    // Mode 0444 has no write bit and is refused here. Mode 0644 owned by another user gets past
    // this test, and access then asks whether this process may write.
    if (exists && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return FileResult::Failed(kReasonReadOnly);
    if (exists && ::access(path.c_str(), W_OK) != 0) return Failure(errno);

    const std::string temp = ReplacementPath(path);
    // A new file asks for 0666 and the umask trims it; an existing one passes on its own bits.
    // Under umask 022 an old 0664 is created as 0644, which fchmod below puts right.
    const mode_t mode = exists ? (st.st_mode & 07777) : 0666;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return Failure(errno);
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    // The umask may have taken bits the old file had.
    if (ok && exists) ok = ::fchmod(fd, mode) == 0 || errno == EPERM;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (ok) {
        SyncFolderOf(path);
        return {};
    }
    ::unlink(temp.c_str());
    return Failure(error);
}
#endif

bool AppendText(const std::string& path, const std::string& text) {
    FILE* f = Open(path, "a");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose stands first so that the file is closed even after a short write. It also flushes the
    // buffer, so a full disk may show up only here.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

#ifdef _WIN32
bool Remove(const std::string& path) { return _wremove(Wide(path).c_str()) == 0; }

bool Rename(const std::string& from, const std::string& to) {
    return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
}

bool MakeFolder(const std::string& path) {
    std::wstring w = Wide(path);
    if (CreateDirectoryW(w.c_str(), nullptr)) return true;
    // Creation also fails when the folder is already there, perhaps made by another process a
    // moment ago, so what exists now decides. A plain file of that name gives false.
    DWORD attributes = GetFileAttributesW(w.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}
#else
bool Remove(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool MakeFolder(const std::string& path) {
    if (mkdir(path.c_str(), 0777) == 0) return true;
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
#endif

std::string Utf8FromLatin1(const std::string& latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (char c : latin1) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else {
            // Codes 0x80 to 0xFF need two bytes: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 =
            // 0xA9.
            out += char(0xC0 | (b >> 6));
            out += char(0x80 | (b & 0x3F));
        }
    }
    return out;
}

std::string ExecutablePath() {
#ifdef _WIN32
    std::wstring buf(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, buf.data(), DWORD(buf.size()));
    // A result as long as the buffer means the path was cut off, so it becomes empty, as does a
    // failure, which returns 0.
    buf.resize(n < buf.size() ? n : 0);
    return Utf8(buf);
#else
    std::vector<char> buf(4096);
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    return n > 0 ? std::string(buf.data(), size_t(n)) : std::string();
#endif
}

}  // namespace tk::files
