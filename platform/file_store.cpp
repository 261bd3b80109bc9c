/*
 * The disk-backed file store: each method forwards to the function of the same name in the files
 * namespace and returns its result unchanged, so failures reach the caller as reported there.
 */
#include "platform/file_store.h"

#include "platform/files.h"

namespace tk {

FileResult DiskFiles::Read(const std::string& p, std::string& d) { return files::Read(p, d); }
FileResult DiskFiles::Write(const std::string& p, const std::string& d) { return files::Write(p, d); }
bool DiskFiles::AppendText(const std::string& p, const std::string& t) { return files::AppendText(p, t); }
bool DiskFiles::Remove(const std::string& p) { return files::Remove(p); }
bool DiskFiles::Rename(const std::string& from, const std::string& to) { return files::Rename(from, to); }
bool DiskFiles::MakeFolder(const std::string& p) { return files::MakeFolder(p); }

}  // namespace tk
