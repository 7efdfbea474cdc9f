// The platform services in force, with defaults that need no window system.
#include "platform/services.h"

#include "platform/dialogs.h"
#include "platform/memoryclipboard.h"
#include "platform/settings.h"
#include "platform/stdfilesystem.h"
#include "platform/stdprocesses.h"
#include "platform/translate.h"

namespace quorel::platform {

namespace {

// Without a window system nobody can answer a dialog: every question is cancelled.
class TCancellingDialogs : public IDialogs {
 public:
  // A message that offers only OK gets mrOk. Every other set of buttons gets mrCancel, so the
  // caller goes on as if the user said no.
  TMsgResult MessageBox(TMsgKind, const std::string&, TMsgButtons buttons) override {
    return buttons == mbOK ? mrOk : mrCancel;
  }
  bool OpenFileDialog(TFileDialog&) override { return false; }
  bool SaveFileDialog(TFileDialog&) override { return false; }
  bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
  bool FontDialog(TFontChoice&) override { return false; }
  bool ColorDialog(TColorChoice&) override { return false; }
};

// Function-local statics live until the program ends, so the record of pointers returned here
// stays valid after the call. DefaultServices calls this once.
TServices MakeDefaults() {
  static TMemoryClipboard clipboard;
  static TCancellingDialogs dialogs;
  static TStdFileSystem files;
  static TStdProcesses processes;
  static TNoShell shell;
  static TMemorySettings settings;
  return TServices{&clipboard, &dialogs, &files, &processes, &shell, &settings};
}

}  // namespace

// Returns the English title unchanged; where it is shown, it is passed to Translate with the
// context "Dialogs".
const char* MessageTitle(TMsgKind kind) {
  switch (kind) {
    case mkWarning:
      return QUOREL_TRANSLATE_NOOP("Dialogs", "Warning");
    case mkConfirmation:
      return QUOREL_TRANSLATE_NOOP("Dialogs", "Confirm");
    case mkInformation:
      return QUOREL_TRANSLATE_NOOP("Dialogs", "Information");
    case mkError:
      return QUOREL_TRANSLATE_NOOP("Dialogs", "Error");
  }
  // A kind outside the four gets an empty title.
  return "";
}

const TServices& DefaultServices() {
  // Made on the first call only; C++ runs a local static's initialisation once, even when several
  // threads call at the same time.
  static const TServices services = MakeDefaults();
  return services;
}

// Each null member of `partial` is taken from the defaults. For example, a record with only
// Dialogs set keeps the caller's dialogs and gets the default clipboard, files, processes, shell
// and settings. The pointers are copied; nothing is owned.
TServices WithDefaults(const TServices& partial) {
  const TServices& d = DefaultServices();
  return TServices{
      partial.Clipboard ? partial.Clipboard : d.Clipboard,
      partial.Dialogs ? partial.Dialogs : d.Dialogs,
      partial.Files ? partial.Files : d.Files,
      partial.Processes ? partial.Processes : d.Processes,
      partial.Shell ? partial.Shell : d.Shell,
      partial.Settings ? partial.Settings : d.Settings,
  };
}

}  // namespace quorel::platform
