// The one way the program writes a file: the old file stays byte for byte as it was unless the
// whole new content has reached the disk.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/filesystem.h"

namespace quorel::platform {

// Writes `data` to a temporary file in the folder of `path`, flushes it, gives it the owner, group
// and permissions of the old file and puts it in the old file's place in one step. With
// `backupName` the old file is kept under that name instead (an older backup there is removed
// first).
// The file keeps its identity: through a symbolic link (or a chain of them) the file the link
// leads to is written and the link stays. A file with more than one name (hard links), or whose
// owner or group a new file cannot be given, is written in place after a copy of its old bytes
// has reached the disk; the copy puts them back when the write fails halfway.
// On any failure the temporary file is removed, the old file is left as it was, and EFileError
// says what failed, never naming the temporary file: "Cannot save F: it is a folder",
// "Cannot save F: <the system's reason>" (its Reason() holding the reason alone),
// "Can't delete file B", "Can't rename file F to file B", "Can't keep the backup B: <reason>".
void SafeWriteFile(IFileSystem& files, const std::string& path, std::string_view data,
                   const std::string& backupName = {});
// The same for content made piece by piece (see IFileSystem::WriteFilePieces). Whatever
// `produce` throws also leaves the old file as it was.
void SafeWriteFilePieces(IFileSystem& files, const std::string& path,
                         const std::function<void(const IFileSystem::TPieceWriter&)>& produce,
                         const std::string& backupName = {});

}  // namespace quorel::platform
