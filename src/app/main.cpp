// Program entry: the command line, the application with its services and desktop identity, and
// the main window with the files given on the command line that no other instance shows; or,
// with --print-to-pdf, a file printed without any window.
#include <QApplication>
#include <iostream>

#include "app/commandline.h"
#include "app/desktopidentity.h"
#include "app/form1.h"
#include "app/otherwindows.h"
#include "app/printcommandline.h"
#include "app/sidefilescommand.h"
#include "app/translations.h"
#include "codecs/qt/picture.h"
#include "platform/qt/qtservices.h"

int main(int argc, char** argv) {
  // Read before the application exists: --help and --version answer without a display.
  const quorel::TCommandLine line =
      quorel::ParseCommandLine(quorel::ProgramArguments(argc, argv), std::cout, std::cerr);
  if (line.ExitCode) return *line.ExitCode;
  const bool printing = !line.PrintArguments.isEmpty();
  // Printing and the list of side files need no display, and pages come out the same with or
  // without one.
  if ((printing || line.ListSideFiles) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  quorel::InstallTranslations(app, QLocale::system());
  quorel::SetUpDesktopIdentity();
  // The open dialog's previews decode pictures too.
  quorel::ApplyDecodeLimitToQt();
  if (printing) return quorel::PrintToPdfCommand(line.PrintArguments);
  if (line.ListSideFiles) return quorel::SideFilesCommand(std::cout);
  const quorel::platform::TServices& services = quorel::platform::QtServices();
  quorel::TCommandLine start = line;
  // Files that another instance shows come forward there; when nothing is left to open, this
  // instance has nothing to do.
  quorel::platform::IInstances& instances = quorel::platform::LocalInstances();
  start.Files = quorel::FilesNotShownElsewhere(line.Files, instances);
  if (!line.Files.isEmpty() && start.Files.isEmpty() && start.RecoverJournal.isEmpty()) return 0;
  quorel::TForm1 form(services, nullptr, &instances);
  form.show();
  form.StartUp(start.StartUpArguments());
  return QApplication::exec();
}
