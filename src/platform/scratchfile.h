// A scratch file: bytes a writer puts aside while it cannot write them in their place yet, and
// reads back later. No one else sees the file: it has no name (or loses it as soon as it is
// made), so it goes away with its object whatever stops the writer, a crash included.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/fileerror.h"

namespace quorel::platform {

class IScratchFile {
 public:
  virtual ~IScratchFile() = default;
  // Appends `data`. Throws EFileError (see ScratchFailure) when the disk will not take it.
  virtual void Write(std::string_view data) = 0;
  // Hands everything written so far, from the start, to `consume` in pieces in order.
  virtual void ReadBack(const std::function<void(std::string_view)>& consume) = 0;
};

// A scratch file in the folder of `forPath`, the file whose writing needs it (the same disk, so
// a disk that holds the file holds its scratch). Null when none can be made there.
std::unique_ptr<IScratchFile> CreatePosixScratchFile(const std::string& forPath);

// The error of a scratch file that cannot be written: it names the file the scratch is for, as
// the user knows no other: "Cannot write file "F" (its scratch file). <reason>".
EFileError ScratchFailure(const std::string& forPath, const std::string& reason);

}  // namespace quorel::platform
