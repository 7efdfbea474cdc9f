// A fault-injecting file system for tests.
#include "support/faultyfilesystem.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "platform/fileerror.h"

namespace quorel::test {

namespace {

// Runs the producer to the end and joins its pieces, so the fault paths know the whole size before
// StopAfter picks where to stop; anything the producer throws leaves before a byte is written.
std::string Collect(
    const std::function<void(const platform::IFileSystem::TPieceWriter&)>& produce) {
  std::string data;
  produce([&data](std::string_view piece) { data += piece; });
  return data;
}

// Leaves a half-written file behind, as a full disk would. An existing file stays the same file.
[[noreturn]] void WriteHalf(const std::string& path, std::string_view data, long stopAfter) {
  // The truncating open keeps an existing file as the same file but empties it, so only the first
  // stopAfter bytes remain: 10 bytes with stopAfter 5 leave 5 on disk before the error.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data.data(), stopAfter);
  throw platform::EFileError("Cannot write file \"" + path + "\". No space left on device",
                             "No space left on device");
}

// A real scratch file whose writes the file system counts and may stop.
class TFaultyScratchFile : public platform::IScratchFile {
 public:
  // Holds a reference to the file system for its counter and limit, so the file system must
  // outlive every scratch file it hands out.
  TFaultyScratchFile(std::unique_ptr<platform::IScratchFile> file, TFaultyFileSystem& files,
                     std::string forPath)
      : file_(std::move(file)), files_(files), forPath_(std::move(forPath)) {}

  void Write(std::string_view data) override {
    // Counted before the check, so a write that fails is counted too.
    ++files_.ScratchWrites;
    const long limit = files_.FailScratchAfter;
    // Only the bytes up to the limit go through: with FailScratchAfter 10, 6 bytes held and 8 more
    // offered, 14 exceeds 10, 4 bytes are written and the write throws; once the file holds the
    // limit, min keeps the written part at zero bytes.
    if (limit >= 0 && size_ + data.size() > static_cast<size_t>(limit)) {
      file_->Write(data.substr(0, static_cast<size_t>(limit) - std::min(size_, size_t(limit))));
      throw platform::ScratchFailure(forPath_, "No space left on device");
    }
    file_->Write(data);
    size_ += data.size();
  }
  void ReadBack(const std::function<void(std::string_view)>& consume) override {
    file_->ReadBack(consume);
  }

 private:
  std::unique_ptr<platform::IScratchFile> file_;
  TFaultyFileSystem& files_;
  const std::string forPath_;
  size_t size_ = 0;
};

}  // namespace

std::unique_ptr<platform::IScratchFile> TFaultyFileSystem::CreateScratchFile(
    const std::string& forPath) {
  std::unique_ptr<platform::IScratchFile> file = TStdFileSystem::CreateScratchFile(forPath);
  // A scratch file the real system could not make, as in a missing folder, stays null rather than
  // being wrapped.
  if (!file) return nullptr;
  return std::make_unique<TFaultyScratchFile>(std::move(file), *this, forPath);
}

long TFaultyFileSystem::StopAfter(size_t size) {
  ++Writes;
  long stop = -1;
  // A listed write stops at FailWriteAfter when that is set, else halfway; a set FailWriteAfter
  // with an empty list stops every write. With 10 bytes, write 2 listed and no FailWriteAfter, the
  // second write stops after 5.
  if (FailWrites.count(Writes)) stop = FailWriteAfter >= 0 ? FailWriteAfter : long(size / 2);
  if (FailWriteAfter >= 0 && FailWrites.empty()) stop = FailWriteAfter;
  // A stop at or past the size is no fault: a 0-byte write never fails, and FailWriteAfter 100
  // leaves a 50-byte write whole.
  return stop >= 0 && static_cast<size_t>(stop) < size ? stop : -1;
}

std::string TFaultyFileSystem::CreateTempFile(const std::string& folder,
                                              const std::string& prefix) {
  if (FailCreateTemp) {
    // Fails with the same empty name the real call gives on failure, with errno set for callers
    // that report it.
    errno = EACCES;  // as a folder the user may not write in
    return {};
  }
  return TStdFileSystem::CreateTempFile(folder, prefix);
}

void TFaultyFileSystem::WriteFile(const std::string& path, std::string_view data) {
  long stop = StopAfter(data.size());
  if (stop < 0) return WriteWhole(path, data);
  WriteHalf(path, data, stop);
}

// Not through TStdFileSystem::WriteFile, which would come back here and count the write twice.
void TFaultyFileSystem::WriteWhole(const std::string& path, std::string_view data) {
  TStdFileSystem::WriteFilePieces(path, [data](const TPieceWriter& write) { write(data); });
}

void TFaultyFileSystem::WriteFilePieces(const std::string& path,
                                        const std::function<void(const TPieceWriter&)>& produce) {
  // With no write fault configured the pieces stream straight through, counted here since
  // StopAfter is not called, and the largest piece is recorded.
  if (FailWriteAfter < 0 && FailWrites.empty()) {
    ++Writes;
    return TStdFileSystem::WriteFilePieces(path, [&](const TPieceWriter& write) {
      produce([&](std::string_view piece) {
        LargestPiece = std::max(LargestPiece, piece.size());
        write(piece);
      });
    });
  }
  std::string data = Collect(produce);
  long stop = StopAfter(data.size());
  if (stop < 0) return WriteWhole(path, data);
  WriteHalf(path, data, stop);
}

void TFaultyFileSystem::OverwriteFilePieces(
    const std::string& path, const std::function<void(const TPieceWriter&)>& produce) {
  // Throws before the producer runs, so it is asked for nothing, as for a real file that cannot be
  // opened.
  if (FailOpenInPlace)
    throw platform::EFileError("Cannot write file \"" + path + "\". Permission denied");
  if (FailWriteAfter < 0 && FailWrites.empty()) {
    ++Writes;
    return TStdFileSystem::OverwriteFilePieces(path, produce);
  }
  std::string data = Collect(produce);
  long stop = StopAfter(data.size());
  if (stop < 0)
    return TStdFileSystem::OverwriteFilePieces(path,
                                               [&data](const TPieceWriter& write) { write(data); });
  WriteHalf(path, data, stop);
}

void TFaultyFileSystem::ReadFileChunks(const std::string& path,
                                       const std::function<bool(std::string_view)>& consume) {
  // Throws before reading, so the consumer never sees a chunk.
  if (FailRead) throw platform::EFileError("Cannot open file \"" + path + "\". Permission denied");
  TStdFileSystem::ReadFileChunks(path, consume);
}

bool TFaultyFileSystem::Rename(const std::string& from, const std::string& to) {
  ++Renames;
  // Renames counts every call, failed ones too; FailRenameNumber 0 never matches, as the count is
  // at least 1 here.
  if (FailRename || Renames == FailRenameNumber) return false;
  return TStdFileSystem::Rename(from, to);
}

bool TFaultyFileSystem::Replace(const std::string& from, const std::string& to) {
  if (FailReplace) return false;
  return TStdFileSystem::Replace(from, to);
}

bool TFaultyFileSystem::Remove(const std::string& path) {
  if (FailRemove) return false;
  return TStdFileSystem::Remove(path);
}

bool TFaultyFileSystem::CopyOwner(const std::string& from, const std::string& to) {
  if (FailChown) {
    // Changes nothing and reports success only where nothing would need changing: the source is
    // missing, or owner and group already match.
    platform::TFileIdentity want = Identity(from), have = Identity(to);
    return !want.Exists || (want.Owner == have.Owner && want.Group == have.Group);
  }
  return TStdFileSystem::CopyOwner(from, to);
}

}  // namespace quorel::test
