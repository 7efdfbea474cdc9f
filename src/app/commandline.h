// The program's command line: its options, read before any window (or display) exists.
#pragma once

#include <QStringList>
#include <iosfwd>
#include <optional>

namespace quorel {

// What --select asks the window to select in its first file: `Length` columns at `Line` and
// `Column`, counted from 0 in the editor's lines and columns.
struct TSelectPlace {
  int Line = 0;
  int Column = 0;
  int Length = 0;
  bool operator==(const TSelectPlace&) const = default;
};

// --select's value "LINE:COLUMN:LENGTH", counted from 1 as `quorel-cli grep` prints them;
// nothing when it is not three such numbers.
std::optional<TSelectPlace> ParseSelectPlace(const QString& value);
// The value --select takes for `place`.
QString SelectArgument(const TSelectPlace& place);

struct TCommandLine {
  // Set when the command line is answered without starting: 0 after --help or --version, 2
  // after a message about an option that is unknown, lacks its value or does not fit.
  std::optional<int> ExitCode;
  // --print-to-pdf: the arguments for PrintToPdfCommand ("--print-to-pdf", OUT, the print
  // options, "--", the file); empty when not printing.
  QStringList PrintArguments;
  // --side-files: list where the side files are read from.
  bool ListSideFiles = false;
  // The unsaved text to take over (--recover JOURNAL); empty when none.
  QString RecoverJournal;
  // What to select in the first file (--select LINE:COLUMN:LENGTH, as given); empty when none.
  QString Select;
  // The documents to open, as given.
  QStringList Files;

  // What the main window starts with: "--recover" and the journal when there is one,
  // "--select" and its place when there is one, then the documents.
  QStringList StartUpArguments() const;
};

// Reads `arguments` (without the program's name). Help and the version go to `out`, complaints
// to `err`. Qt's own options ("-platform offscreen", "-style ...") are accepted and left to Qt.
TCommandLine ParseCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err);

// The program's arguments as Qt reads them, before the application exists.
QStringList ProgramArguments(int argc, char** argv);

}  // namespace quorel
