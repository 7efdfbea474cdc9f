// Loading and saving scheme files.
#include "syntax/schemefile.h"

#include "engine/vrelerror.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"
#include "platform/filesystem.h"
#include "platform/safewrite.h"
#include "platform/services.h"
#include "platform/shortenedpath.h"
#include "platform/translate.h"
#include "syntax/syntaxscheme.h"

namespace quorel {

// Gives the whole file as text; a file error becomes an EVrelError with the shortened path and the
// error's reason, or a translated "it cannot be read" when that reason is empty.
std::string ReadSchemeFileText(const std::string& fileName, platform::IFileSystem& files) {
  try {
    return files.ReadWholeFile(fileName);
  } catch (const platform::EFileError& e) {
    const std::string reason =
        e.Reason().empty() ? Translate("SyntaxScheme", "it cannot be read") : e.Reason();
    throw EVrelError(Arg(Translate("SyntaxScheme", "Cannot open file %1: %2"),
                         {ShortenedPath(fileName), reason}));
  }
}

void TSyntaxScheme::LoadFromFile(const std::string& fileName, const platform::TServices& services) {
  std::string text = ReadSchemeFileText(fileName, *services.Files);
  try {
    // Read errors from the line above escape with no dialog; only an EVrelError from parsing is
    // shown, when a dialog service exists, and is then rethrown unchanged.
    SchemeFromText(text, *this);
  } catch (const EVrelError&) {
    if (services.Dialogs)
      services.Dialogs->MessageBox(platform::mkError, CantReadSchemeMessage(fileName),
                                   platform::mbOK);
    throw;
  }
}

void TSyntaxScheme::SaveToFile(const std::string& fileName,
                               const platform::TServices& services) const {
  try {
    // The text is built before the write starts, and only file errors are turned into EVrelError.
    platform::SafeWriteFile(*services.Files, fileName, SchemeToText(*this));
  } catch (const platform::EFileError& e) {
    throw EVrelError(e.what());  // names the file and the system's reason
  }
}

}  // namespace quorel
