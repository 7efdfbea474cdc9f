// The file services on top of the C++ library and POSIX calls (no toolkit needed).
#pragma once

#include <ctime>

#include "platform/filesystem.h"

namespace quorel::platform {

// A time as packed DOS date (high word) and time (low word) in local time; -1 before 1980.
int32_t DosDateTime(time_t time);

// Reading and writing throw EFileError, with the path shortened for a message box and the system's
// reason. Queries answer false, -1 or an empty string instead of throwing.
class TStdFileSystem : public IFileSystem {
 public:
  void ReadFileChunks(const std::string& path,
                      const std::function<bool(std::string_view)>& consume) override;
  std::string CreateTempFile(const std::string& folder, const std::string& prefix) override;
  void WriteFile(const std::string& path, std::string_view data) override;
  // The file is created or truncated, filled, then synced to disk before it is closed; a failure
  // at any of these steps throws.
  void WriteFilePieces(const std::string& path,
                       const std::function<void(const TPieceWriter&)>& produce) override;
  // The scratch file sits in the folder of `forPath`, and the pointer is null when none can be
  // made there.
  std::unique_ptr<IScratchFile> CreateScratchFile(const std::string& forPath) override {
    return CreatePosixScratchFile(forPath);
  }
  bool Exists(const std::string& path) override;
  bool IsFile(const std::string& path) override;
  bool IsFolder(const std::string& path) override;
  bool CreateFolders(const std::string& path) override;
  void ListFiles(const std::string& folder,
                 const std::function<void(const std::string& name)>& each) override;
  // The modification time packed as a DOS date and time; -1 for a missing path, a folder, or a
  // time before 1980.
  int32_t FileAge(const std::string& path) override;
  bool IsReadOnly(const std::string& path) override;
  bool Remove(const std::string& path) override;
  // Rename returns false when `to` already exists; Replace overwrites it.
  bool Rename(const std::string& from, const std::string& to) override;
  bool Replace(const std::string& from, const std::string& to) override;
  void CopyPermissions(const std::string& from, const std::string& to) override;
  std::string ResolveLinks(const std::string& path) override;
  TFileIdentity Identity(const std::string& path) override;
  bool CopyOwner(const std::string& from, const std::string& to) override;
  // The file must already exist (it is not created). Its old bytes stay until new ones are written
  // over them, and it is cut to the new length only after the last piece.
  void OverwriteFilePieces(const std::string& path,
                           const std::function<void(const TPieceWriter&)>& produce) override;
};

}  // namespace quorel::platform
