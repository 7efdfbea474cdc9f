// quorel-cli resave: load as the editor does, save in the chosen line end format.
#include <gtest/gtest.h>

#include <sstream>

#include "commands.h"
#include "support/tempdir.h"

namespace quorel {
namespace {

using test::ReadBytes;
using test::TTempDir;
using test::WriteBytes;

// Runs the command line with both streams captured and returns its exit code. Standard output is
// dropped, and the error text is copied into *err only when err is given, so each call overwrites
// what the last one left there.
int RunCli(std::vector<std::string> args, std::string* err = nullptr) {
  std::ostringstream out, errors;
  int code = cli::Run(args, out, errors);
  if (err) *err = errors.str();
  return code;
}

// The input has two trailing blanks, a tab, a CRLF, a lone CR and no final line end. With --clean
// the trailing blanks go, the tab becomes the run of spaces seen below, and the lone CR counts as
// a line end of its own, giving an empty line.
TEST(CliResave, CleansAndConvertsLineEnds) {
  TTempDir dir;
  WriteBytes(dir.File("in.html"), "<p>  \n\tx\r\n\rend");
  // Without --out-format the first line end sets them all: here LF.
  EXPECT_EQ(RunCli({"resave", "--clean", dir.File("in.html"), dir.File("out.html")}), 0);
  // The unix result gains a final line end that the input lacked.
  EXPECT_EQ(ReadBytes(dir.File("out.html")), "<p>\n         x\n\nend\n");
  // Options may follow or lead the file names. The Windows result, unlike the unix and mac ones,
  // ends without a final line end.
  EXPECT_EQ(RunCli({"resave", dir.File("in.html"), dir.File("dos.html"), "--out-format", "windows",
                    "--clean"}),
            0);
  EXPECT_EQ(ReadBytes(dir.File("dos.html")), "<p>\r\n         x\r\n\r\nend");
  EXPECT_EQ(RunCli({"resave", "--clean", dir.File("in.html"), dir.File("unix.html"), "--out-format",
                    "unix"}),
            0);
  EXPECT_EQ(ReadBytes(dir.File("unix.html")), "<p>\n         x\n\nend\n");
  // Both options come before the two paths here; every line end, the last included, becomes a lone
  // CR.
  EXPECT_EQ(RunCli({"resave", "--out-format", "mac", "--clean", dir.File("in.html"),
                    dir.File("mac.html")}),
            0);
  EXPECT_EQ(ReadBytes(dir.File("mac.html")), "<p>\r         x\r\rend\r");
}

// Without --clean nothing is rewritten: the NUL, the control byte, trailing blanks, the tab and
// the mixed line ends all come back unchanged.
TEST(CliResave, KeepsEveryByteByDefault) {
  TTempDir dir;
  using namespace std::string_literals;
  // The s suffix makes the literal a std::string of the full length, so the embedded NUL and the
  // bytes after it are kept.
  const std::string bytes = "<p>  \n\tx\r\n\rend\0\x01 \t"s;
  WriteBytes(dir.File("in.html"), bytes);
  EXPECT_EQ(RunCli({"resave", dir.File("in.html"), dir.File("out.html")}), 0);
  EXPECT_EQ(ReadBytes(dir.File("out.html")), bytes);
  // --out-format ends every line alike and keeps the rest.
  EXPECT_EQ(RunCli({"resave", dir.File("in.html"), dir.File("unix.html"), "--out-format", "unix"}),
            0);
  // Only the CRLF and the lone CR become LF; the trailing blank and tab stay, and no final line
  // end is added.
  EXPECT_EQ(ReadBytes(dir.File("unix.html")), "<p>  \n\tx\n\nend\0\x01 \t"s);
}

// Failures to load or save exit with 1; wrong or missing arguments exit with 2.
TEST(CliResave, ErrorsExitNonZeroWithAMessage) {
  TTempDir dir;
  std::string err;
  // An input that does not exist gives the load error.
  EXPECT_EQ(RunCli({"resave", dir.File("missing"), dir.File("out")}, &err), 1);
  EXPECT_NE(err.find("cannot load"), std::string::npos);
  WriteBytes(dir.File("in"), "x");
  // A destination in a folder that does not exist gives the save error.
  EXPECT_EQ(RunCli({"resave", dir.File("in"), "/nonexistent/folder/out"}, &err), 1);
  EXPECT_NE(err.find("cannot save"), std::string::npos);
  // A resave without its output path is a usage error.
  EXPECT_EQ(RunCli({"resave", dir.File("in")}, &err), 2);
  // An unknown format name is refused, and the message lists the three accepted names.
  EXPECT_EQ(RunCli({"resave", dir.File("in"), dir.File("o"), "--out-format", "dos"}, &err), 2);
  EXPECT_NE(err.find("windows, mac, unix"), std::string::npos);
  EXPECT_EQ(RunCli({"frobnicate"}, &err), 2);
  EXPECT_NE(err.find("unknown command"), std::string::npos);
  // An empty argument list is a usage error too.
  EXPECT_EQ(RunCli({}, &err), 2);
}

// Each line is printed as L and its number, an eight-digit state and then its runs; the empty
// second line has no runs. The same out and err streams serve every call here, so later checks see
// text from the earlier calls as well.
TEST(CliTokens, DumpsEachLineWithItsStateAndRuns) {
  TTempDir dir;
  WriteBytes(dir.File("a.html"), "<b>x</b>\r\n\r\n<!-- c\r\n");
  std::ostringstream out, err;
  EXPECT_EQ(cli::Run({"tokens", dir.File("a.html")}, out, err), 0);
  EXPECT_EQ(out.str(), "L1 00BF0000 1:3 0:1 1:4\nL2 00BF0000\nL3 01800100 5:6\n");
  EXPECT_EQ(cli::Run({"tokens", dir.File("missing.html")}, out, err), 1);
  EXPECT_NE(err.str().find("cannot load"), std::string::npos);
  EXPECT_EQ(cli::Run({"tokens"}, out, err), 2);
}

// The count is of characters without line ends: 8 for "<b>x</b>", 0 for the empty line and 6 for
// "<!-- c" make 14.
TEST(CliColour, ColoursEveryLineAndCountsThem) {
  TTempDir dir;
  WriteBytes(dir.File("a.html"), "<b>x</b>\r\n\r\n<!-- c\r\n");
  std::ostringstream out, err;
  EXPECT_EQ(cli::Run({"colour", dir.File("a.html")}, out, err), 0) << err.str();
  EXPECT_EQ(out.str(), "3 lines, 14 characters coloured\n");
  EXPECT_EQ(cli::Run({"colour", dir.File("missing.html")}, out, err), 1);
  EXPECT_NE(err.str().find("cannot load"), std::string::npos);
  // A scheme file that cannot be loaded fails with 1 before the page is coloured.
  EXPECT_EQ(cli::Run({"colour", "--scheme", dir.File("missing.sch"), dir.File("a.html")}, out, err),
            1);
  EXPECT_EQ(cli::Run({"colour"}, out, err), 2);
}

// With --text each run is followed by its text in brackets.
TEST(CliTokens, WithASchemeFileAndTheRunsText) {
  TTempDir dir;
  WriteBytes(dir.File("a.ini"), "[s]\r\n; c\r\n");
  WriteBytes(dir.File("bad.sch"), "object");
  std::ostringstream out, err;
  // The INI scheme is found relative to the test data folder.
  std::string ini = std::string(QUOREL_TEST_DATA_DIR) + "/../../data/Syntax/INI.sch";
  EXPECT_EQ(cli::Run({"tokens", "--text", "--scheme", ini, dir.File("a.ini")}, out, err), 0)
      << err.str();
  EXPECT_EQ(out.str(), "L1 00BF0000 4[[s]]\nL2 00BF0000 1[; c]\n");
  // A scheme holding only "object" does not parse, and the error names the line it stopped on.
  EXPECT_EQ(cli::Run({"tokens", "--scheme", dir.File("bad.sch"), dir.File("a.ini")}, out, err), 1);
  EXPECT_NE(err.str().find("Identifier expected on line 1"), std::string::npos) << err.str();
}

// The one-line scheme is written back with CRLF line ends and two-space indents, and the fields it
// lacks are filled in: a Default syntax block, an empty font table and the syntax version.
TEST(CliScheme, WritesTheSchemeAsTheEditorDoes) {
  TTempDir dir;
  WriteBytes(dir.File("in.sch"), "object TPersHolder P.Name = 'A' end");
  std::string err;
  EXPECT_EQ(RunCli({"scheme", dir.File("in.sch"), dir.File("out.sch")}, &err), 0) << err;
  EXPECT_EQ(ReadBytes(dir.File("out.sch")),
            "object TPersHolder\r\n  P.Name = 'A'\r\n  P.SyntaxBlocks = <\r\n    item\r\n"
            "      Name = 'Default'\r\n      ID = 0\r\n      BlockDelimiters = <>\r\n    end>\r\n"
            "  P.FontTable = <>\r\n  P.SyntaxVersion = 3\r\nend\r\n");
  // A missing scheme file gives an open error with the capital C.
  EXPECT_EQ(RunCli({"scheme", dir.File("missing.sch"), dir.File("out.sch")}, &err), 1);
  EXPECT_NE(err.find("Cannot open file"), std::string::npos);
  // A scheme command without its output path is a usage error.
  EXPECT_EQ(RunCli({"scheme", dir.File("in.sch")}, &err), 2);
}

}  // namespace
}  // namespace quorel
