// The command line as the program reads it before any window exists.
#include "app/commandline.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quorel {
namespace {

// Fixture: out and err collect everything each Parse writes, and they build up across calls within
// a test unless a test clears them, so the checks at the end of a test cover all of its calls.
struct CommandLine : ::testing::Test {
  std::ostringstream out, err;
  TCommandLine Parse(const QStringList& arguments) { return ParseCommandLine(arguments, out, err); }
};

TEST_F(CommandLine, FilesAndTheJournalToRecoverReachTheWindowInTheirOrder) {
  TCommandLine line = Parse({"a.html", "--recover", "/run/j.journal", "b b.css"});
  EXPECT_FALSE(line.ExitCode);
  EXPECT_TRUE(line.PrintArguments.isEmpty());
  // StartUpArguments puts the journal option and its path ahead of the files, and a name with a
  // space ("b b.css") stays one argument.
  EXPECT_EQ(line.StartUpArguments(),
            (QStringList{"--recover", "/run/j.journal", "a.html", "b b.css"}));
  EXPECT_EQ(Parse({}).StartUpArguments(), QStringList());
  // After "--" names that look like options are files; before it they are refused.
  EXPECT_EQ(Parse({"--", "--help", "-v", "--recover"}).Files,
            (QStringList{"--help", "-v", "--recover"}));
  // A place to select goes before the files, as a new window for a found match is started.
  TCommandLine select = Parse({"a.html", "--select", "12:3:4"});
  // A select place also goes ahead of the file, just as --recover does.
  EXPECT_EQ(select.StartUpArguments(), (QStringList{"--select", "12:3:4", "a.html"}));
  EXPECT_EQ(ParseSelectPlace(select.Select), (TSelectPlace{11, 2, 4}));
  EXPECT_EQ(SelectArgument(TSelectPlace{11, 2, 4}), "12:3:4");
  EXPECT_FALSE(Parse({"a.html"}).ListSideFiles);
  EXPECT_TRUE(Parse({"--side-files"}).ListSideFiles);
  EXPECT_EQ(out.str() + err.str(), "");
}

TEST_F(CommandLine, HelpAndVersionAnswerAndEnd) {
  EXPECT_EQ(Parse({"--version", "a.html"}).ExitCode, 0);
  EXPECT_EQ(out.str().rfind("quorel 1.", 0), 0u) << out.str();
  // out is cleared so the help checks below see only the help text, not the version line.
  out.str("");
  EXPECT_EQ(Parse({"-h"}).ExitCode, 0);
  EXPECT_NE(out.str().find("  --print-to-pdf OUT.pdf"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("  --recover JOURNAL"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("stylesheet"), std::string::npos) << out.str();
  EXPECT_EQ(err.str(), "");
}

TEST_F(CommandLine, WrongOptionsAreRefusedWithCode2AndAReason) {
  struct TCase {
    QStringList Arguments;
    std::string Reason;
  };
  for (const TCase& c : std::vector<TCase>{
           {{"--frobnicate", "a.html"}, "frobnicate"},
           {{"a.html", "--recover"}, "recover"},
           {{"--no-wrap", "a.html"}, "--no-wrap goes only with --print-to-pdf"},
           {{"--margin", "5", "a.html"}, "--margin goes only with --print-to-pdf"},
           {{"--print-to-pdf", "o.pdf", "--recover", "j", "a.html"}, "--recover does not go"},
           {{"--side-files", "a.html"}, "--side-files takes no files"},
           {{"--print-to-pdf", "o.pdf", "--select", "1:1:1", "a.html"}, "--select does not go"},
           {{"--select", "0:1:1", "a.html"}, "--select takes LINE:COLUMN:LENGTH"},
           {{"--select", "1:0:1", "a.html"}, "--select takes LINE:COLUMN:LENGTH"},
           {{"--select", "1:1:-1", "a.html"}, "--select takes LINE:COLUMN:LENGTH"},
           {{"--select", "1:1", "a.html"}, "--select takes LINE:COLUMN:LENGTH"},
           {{"--select", "a:b:c", "a.html"}, "--select takes LINE:COLUMN:LENGTH"}}) {
    // err is cleared for each case so its reason is looked for in that case's message alone. out
    // is checked once, after the loop, for all cases.
    err.str("");
    TCommandLine line = Parse(c.Arguments);
    EXPECT_EQ(line.ExitCode, 2) << c.Arguments.join(' ').toStdString();
    EXPECT_NE(err.str().find(c.Reason), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("usage: quorel"), std::string::npos) << err.str();
  }
  EXPECT_EQ(out.str(), "");
}

TEST_F(CommandLine, PrintingGathersItsOptionsForThePrintCommand) {
  TCommandLine line =
      Parse({"--no-color", "--print-to-pdf", "out.pdf", "--margin", "12", "--header", "-x.html"});
  // "-x.html" before "--" reads as an option, and there is none such.
  EXPECT_EQ(line.ExitCode, 2);
  line = Parse(
      {"--no-color", "--print-to-pdf", "out.pdf", "--margin", "12", "--header", "--", "-x.html"});
  EXPECT_FALSE(line.ExitCode);
  // The print options are put in a fixed order, not the order they were typed, with the files
  // after "--". Files is left empty because the print command gets them.
  EXPECT_EQ(line.PrintArguments, (QStringList{"--print-to-pdf", "out.pdf", "--header", "--no-color",
                                              "--margin", "12", "--", "-x.html"}));
  EXPECT_TRUE(line.Files.isEmpty());
}

TEST_F(CommandLine, QtsOwnOptionsAreLeftToQt) {
  // Qt's own options, each with any value it takes, are neither refused nor taken as files.
  TCommandLine line = Parse({"-platform", "offscreen", "-reverse", "page.html"});
  EXPECT_FALSE(line.ExitCode) << err.str();
  EXPECT_EQ(line.Files, QStringList{"page.html"});
}

}  // namespace
}  // namespace quorel
