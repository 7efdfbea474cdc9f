// The command line through QCommandLineParser. The help text is made here from the same option
// list, because the parser's own needs an application object, and --help and --version must
// answer without a display.
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QFile>
#include <ostream>

#ifndef QUOREL_VERSION
// The version that --version prints when the build defines no QUOREL_VERSION.
#define QUOREL_VERSION "1.5"
#endif

namespace quorel {

namespace {

// The print options, in the order PrintToPdfCommand reads them.
const char* const kPrintFlags[] = {"header", "line-numbers", "no-color", "no-syntax", "no-wrap"};

// The parser and HelpText both read this one list, so the help shows exactly the options that
// parse, in this order. An entry with a third string takes a value, and that string is the value's
// name in the help.
QList<QCommandLineOption> ProgramOptions() {
  return {
      {{"h", "help"}, "Show this help and exit."},
      {{"v", "version"}, "Show the version and exit."},
      {"print-to-pdf", "Print FILE into OUT.pdf without a window, then exit.", "OUT.pdf"},
      {"header", "With --print-to-pdf: a header with the file name and page numbers."},
      {"line-numbers", "With --print-to-pdf: line numbers."},
      {"no-color", "With --print-to-pdf: black text only."},
      {"no-syntax", "With --print-to-pdf: no syntax highlighting."},
      {"no-wrap", "With --print-to-pdf: long lines cut, not wrapped."},
      {"margin", "With --print-to-pdf: a left margin of N pixels.", "N"},
      {"side-files",
       "List where the schemes, completions, items, readme and help page are read "
       "from, then exit (1 when one is missing)."},
      {"recover", "Take over the unsaved text kept in JOURNAL (another window hands it over).",
       "JOURNAL"},
      {"select", "Select LENGTH characters at LINE and COLUMN (from 1) of the first file.",
       "LINE:COLUMN:LENGTH"},
  };
}

// Qt's own options, which QApplication reads and removes; accepted here so they are no error.
QList<QCommandLineOption> QtOptions() {
  QList<QCommandLineOption> options;
  // These take a value ("-style fusion"), so the parser uses up the next word instead of counting
  // it as a file.
  for (const char* name :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
        "qwindowgeometry", "qwindowicon", "qwindowtitle", "style", "stylesheet", "session"})
    options.append(QCommandLineOption(name, QString(), "value"));
  // These are switches with no value.
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
    options.append(QCommandLineOption(name));
  // HelpText only receives ProgramOptions, so this flag keeps these out of any help the parser
  // itself would build.
  for (QCommandLineOption& option : options) option.setFlags(QCommandLineOption::HiddenFromHelp);
  return options;
}

// Each option becomes one line: its names joined by ", ", with "-" before a one-letter name and
// "--" before a longer one, then the value name. Descriptions start after padding to 22
// characters, with at least one space. For example, "-h, --help" is 10 characters and gets 12
// spaces. "--print-to-pdf OUT.pdf" is exactly 22 characters, so it gets the single space.
std::string HelpText(const QList<QCommandLineOption>& options) {
  std::string text =
      "Usage: quorel [options] [--] [file...]\n"
      "       quorel --print-to-pdf OUT.pdf [print options] [--] FILE\n"
      "Quorel, an editor for hand-written HTML. The first file opens in this window, each\n"
      "further one in a window of its own. Put \"--\" before names that start with \"-\".\n\n"
      "Options:\n";
  for (const QCommandLineOption& option : options) {
    std::string names;
    for (const QString& name : option.names())
      names += (names.empty() ? "" : ", ") + std::string(name.size() == 1 ? "-" : "--") +
               name.toStdString();
    if (!option.valueName().isEmpty()) names += " " + option.valueName().toStdString();
    text += "  " + names + std::string(names.size() < 22 ? 22 - names.size() : 1, ' ') +
            option.description().toStdString() + "\n";
  }
  return text;
}

// Every usage error exits with 2, whatever the message.
int Complain(std::ostream& err, const QString& what) {
  err << "quorel: " << what.toStdString() << "\n"
      << "usage: quorel [options] [--] [file...]; \"quorel --help\" lists the options\n";
  return 2;
}

}  // namespace

// "12:5:3" gives {11, 4, 3}. "0:1:1", "1:2", "1:2:3:4", "a:1:1" and "1:1:-1" all give nothing.
std::optional<TSelectPlace> ParseSelectPlace(const QString& value) {
  const QStringList parts = value.split(':');
  if (parts.size() != 3) return std::nullopt;
  int numbers[3];
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    numbers[i] = parts[i].toInt(&ok);
    // LINE and COLUMN must be at least 1, because they become 0-based below. LENGTH may be 0.
    if (!ok || numbers[i] < (i < 2 ? 1 : 0)) return std::nullopt;
  }
  return TSelectPlace{numbers[0] - 1, numbers[1] - 1, numbers[2]};
}

// This is the inverse of ParseSelectPlace: {11, 4, 3} gives "12:5:3", which parses back to the
// same place.
QString SelectArgument(const TSelectPlace& place) {
  return QString("%1:%2:%3").arg(place.Line + 1).arg(place.Column + 1).arg(place.Length);
}

// The order matters: TForm1::StartUp looks for "--recover" and its value first, then "--select",
// and takes what remains as files.
QStringList TCommandLine::StartUpArguments() const {
  QStringList arguments;
  if (!RecoverJournal.isEmpty()) arguments << "--recover" << RecoverJournal;
  if (!Select.isEmpty()) arguments << "--select" << Select;
  return arguments + Files;
}

// The checks run in a fixed order, and the first that answers returns: a parse error, then --help
// (so it wins over any other option), then --version, then a malformed --select, then print mode,
// then print options without it, then --side-files. An unset ExitCode means the window should
// start.
TCommandLine ParseCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err) {
  TCommandLine line;
  const QList<QCommandLineOption> options = ProgramOptions();
  QCommandLineParser parser;
  // Qt's options are written with one dash ("-platform"); ours have short forms of one letter.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions(options);
  parser.addOptions(QtOptions());
  // The parser treats the first word as the program's name, and `arguments` comes without it.
  if (!parser.parse(QStringList{"quorel"} + arguments)) {
    line.ExitCode = Complain(err, parser.errorText());
    return line;
  }
  if (parser.isSet("help")) {
    out << HelpText(options);
    line.ExitCode = 0;
    return line;
  }
  if (parser.isSet("version")) {
    out << "quorel " << QUOREL_VERSION << "\n";
    line.ExitCode = 0;
    return line;
  }
  const QStringList files = parser.positionalArguments();
  // Only the form is checked here. Select keeps the text as given, and StartUp parses it again.
  if (parser.isSet("select") && !ParseSelectPlace(parser.value("select"))) {
    line.ExitCode = Complain(err, "--select takes LINE:COLUMN:LENGTH, counted from 1");
    return line;
  }
  if (parser.isSet("print-to-pdf")) {
    for (const char* option : {"recover", "select"})
      if (parser.isSet(option)) {
        line.ExitCode = Complain(err, QString("--") + option + " does not go with --print-to-pdf");
        return line;
      }
    // kPrintFlags holds only switches. --margin carries a value, so it is copied separately below.
    line.PrintArguments << "--print-to-pdf" << parser.value("print-to-pdf");
    for (const char* flag : kPrintFlags)
      if (parser.isSet(flag)) line.PrintArguments << QString("--") + flag;
    if (parser.isSet("margin")) line.PrintArguments << "--margin" << parser.value("margin");
    // The "--" keeps a file name that starts with "-" from being read as an option. Every
    // positional argument is passed on.
    line.PrintArguments << "--" << files;
    return line;
  }
  // These are kPrintFlags plus --margin: everything the print mode alone accepts.
  for (const char* flag : {"header", "line-numbers", "no-color", "no-syntax", "no-wrap", "margin"})
    if (parser.isSet(flag)) {
      line.ExitCode = Complain(err, QString("--") + flag + " goes only with --print-to-pdf");
      return line;
    }
  if (parser.isSet("side-files")) {
    // Print options were already rejected above, so only these can still clash with --side-files.
    if (parser.isSet("recover") || parser.isSet("select") || !files.isEmpty()) {
      line.ExitCode = Complain(err, "--side-files takes no files");
      return line;
    }
    line.ListSideFiles = true;
    return line;
  }
  // value() returns an empty string for an option that is not set, which matches "empty when none"
  // in TCommandLine.
  line.RecoverJournal = parser.value("recover");
  line.Select = parser.value("select");
  line.Files = files;
  return line;
}

QStringList ProgramArguments(int argc, char** argv) {
  QStringList arguments;
  // argv[0] is skipped. Each name is decoded the way QFile decodes file names, so
  // QFile::encodeName in StartUp turns it back into the same bytes.
  for (int i = 1; i < argc; ++i) arguments << QFile::decodeName(argv[i]);
  return arguments;
}

}  // namespace quorel
