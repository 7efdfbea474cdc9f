// The Qt implementations of the platform services, made once.
#include "platform/qt/qtservices.h"

#include "platform/qt/localinstances.h"
#include "platform/qt/qtclipboard.h"
#include "platform/qt/qtdialogs.h"
#include "platform/qt/qtfilesystem.h"
#include "platform/qt/qtprocesses.h"
#include "platform/qt/qtsettings.h"

namespace quorel::platform {

// Each service is built on the first call, once even across threads, and lives until the program
// ends. The returned table holds pointers to them.
const TServices& QtServices() {
  static TQtClipboard clipboard;
  static TQtDialogs dialogs;
  static TQtFileSystem files;
  static TQtProcesses processes;
  static TQtShell shell;
  static TQtSettings settings;
  static const TServices services{&clipboard, &dialogs, &files, &processes, &shell, &settings};
  return services;
}

IInstances& LocalInstances() {
  // Built on the first call from the user folder and the process name, then shared by every later
  // caller.
  static TLocalInstances instances(TLocalInstances::UserFolder(), TLocalInstances::ProcessName());
  return instances;
}

}  // namespace quorel::platform
