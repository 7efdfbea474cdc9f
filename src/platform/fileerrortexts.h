// The messages of a failed file operation, shared by the file systems: %1 the file, %2 the
// system's reason. Shown through Translate("FileErrors", ...).
#pragma once

#include "platform/translate.h"

namespace quorel::platform {

inline constexpr const char* kCannotOpen =
    QUOREL_TRANSLATE_NOOP("FileErrors", "Cannot open file \"%1\". %2");
inline constexpr const char* kCannotRead =
    QUOREL_TRANSLATE_NOOP("FileErrors", "Cannot read file \"%1\". %2");
inline constexpr const char* kCannotWrite =
    QUOREL_TRANSLATE_NOOP("FileErrors", "Cannot write file \"%1\". %2");
inline constexpr const char* kCannotCreate =
    QUOREL_TRANSLATE_NOOP("FileErrors", "Cannot create file \"%1\". %2");

}  // namespace quorel::platform
