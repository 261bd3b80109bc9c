// Where the platform door's file operations go: the disk, or (on the
// simulated desktop) a file system in memory.
#pragma once

#include <string>

#include "platform/file_result.h"

namespace tk {

class FileStore {
public:
    virtual ~FileStore() = default;
    virtual FileResult Read(const std::string& path, std::string& data) = 0;
    virtual FileResult Write(const std::string& path, const std::string& data) = 0;
    virtual bool AppendText(const std::string& path, const std::string& text) = 0;
    virtual bool Remove(const std::string& path) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool MakeFolder(const std::string& path) = 0;
};

// The real file system (platform/files.h).
class DiskFiles : public FileStore {
public:
    FileResult Read(const std::string& path, std::string& data) override;
    FileResult Write(const std::string& path, const std::string& data) override;
    bool AppendText(const std::string& path, const std::string& text) override;
    bool Remove(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool MakeFolder(const std::string& path) override;
};

}  // namespace tk
