// The platform door's file operations, the same on every adapter: each
// goes to a file store, the disk unless another is given. The adapters
// derive from this and implement the rest of the door.
#pragma once

#include <memory>
#include <string>

#include "platform/file_store.h"
#include "platform/platform.h"

namespace tk {

class FilePlatform : public Platform {
public:
    FilePlatform() : files_(std::make_unique<DiskFiles>()) {}

    void SetFiles(std::unique_ptr<FileStore> files) { files_ = std::move(files); }
    FileStore& Files() { return *files_; }

    FileResult ReadFile(const std::string& path, std::string& data) final { return files_->Read(path, data); }
    FileResult WriteFile(const std::string& path, const std::string& data) final {
        return files_->Write(path, data);
    }
    bool AppendText(const std::string& path, const std::string& text) final {
        return files_->AppendText(path, text);
    }
    bool RemoveFile(const std::string& path) final { return files_->Remove(path); }
    bool RenameFile(const std::string& from, const std::string& to) final { return files_->Rename(from, to); }
    bool MakeFolder(const std::string& path) final { return files_->MakeFolder(path); }

private:
    std::unique_ptr<FileStore> files_;
};

}  // namespace tk
