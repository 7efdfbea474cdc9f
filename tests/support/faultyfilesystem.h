// The real file system with faults that tests switch on: a write that stops halfway, a temporary
// name that cannot be made, renames, removals and changes of owner that fail, reads that fail.
#pragma once

#include <atomic>
#include <memory>
#include <set>
#include <string>

#include "platform/stdfilesystem.h"

namespace quorel::test {

class TFaultyFileSystem : public platform::TStdFileSystem {
 public:
  // Writes stop with an error after this many bytes (negative: never).
  long FailWriteAfter = -1;
  // Counts writes (new files and writes in place); the ones numbered here (1-based) stop with an
  // error halfway through their bytes (or after FailWriteAfter bytes when that is set).
  int Writes = 0;
  std::set<int> FailWrites;
  bool FailChown = false;
  // Writes in place fail to open the file, as for a file the user may not write.
  bool FailOpenInPlace = false;
  bool FailCreateTemp = false;
  bool FailRename = false;
  bool FailReplace = false;
  bool FailRemove = false;
  // Counts renames; with FailRenameNumber > 0 only that rename (1-based) fails.
  int Renames = 0;
  int FailRenameNumber = 0;
  // Reads fail as an unreadable file's would.
  bool FailRead = false;
  // The largest piece a write without a fault was handed.
  size_t LargestPiece = 0;
  // Counts writes to scratch files (from any thread); once a scratch file holds
  // FailScratchAfter bytes (when not negative), a write stops as on a full disk.
  std::atomic<int> ScratchWrites = 0;
  long FailScratchAfter = -1;

  std::string CreateTempFile(const std::string& folder, const std::string& prefix) override;
  void WriteFile(const std::string& path, std::string_view data) override;
  // Without a fault, pieces are written as they come; with one, through WriteFile.
  void WriteFilePieces(const std::string& path,
                       const std::function<void(const TPieceWriter&)>& produce) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Replace(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& path) override;
  bool CopyOwner(const std::string& from, const std::string& to) override;
  void OverwriteFilePieces(const std::string& path,
                           const std::function<void(const TPieceWriter&)>& produce) override;
  void ReadFileChunks(const std::string& path,
                      const std::function<bool(std::string_view)>& consume) override;
  std::unique_ptr<platform::IScratchFile> CreateScratchFile(const std::string& forPath) override;

 private:
  // Counts a write and says after how many bytes it stops (negative: it does not).
  long StopAfter(size_t size);
  void WriteWhole(const std::string& path, std::string_view data);
};

}  // namespace quorel::test
