// Program entry: the command line, the application with its services and desktop identity, and
// the main window with the files given on the command line; or, with --print-to-pdf, a file
// printed without any window.
#include <QApplication>
#include <iostream>

#include "app/commandline.h"
#include "app/desktopidentity.h"
#include "app/form1.h"
#include "app/printcommandline.h"
#include "app/sidefilescommand.h"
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
  quorel::SetUpDesktopIdentity();
  if (printing) return quorel::PrintToPdfCommand(line.PrintArguments);
  if (line.ListSideFiles) return quorel::SideFilesCommand(std::cout);
  quorel::TForm1 form(quorel::platform::QtServices());
  form.show();
  form.StartUp(line.StartUpArguments());
  return QApplication::exec();
}
