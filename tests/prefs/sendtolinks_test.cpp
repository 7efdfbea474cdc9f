// The Send To link as a desktop entry: its text, its program read back, and the rule that says
// when it needs repairing.
#include "prefs/sendtolinks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/memoryclipboard.h"
#include "platform/settings.h"
#include "prefs/desktopentry.h"
#include "prefs/mainsettings.h"
#include "prefs/versionstrings.h"
#include "support/faultyfilesystem.h"
#include "support/recordingprocesses.h"
#include "support/tempdir.h"

namespace quorel {
namespace {

// Each path carries a character that quoting or escaping must handle: a blank, a quote, a
// backquote, a dollar, a backslash, percent signs, a newline and tab, or a non-ASCII letter. Each
// must come back unchanged from DesktopEntryProgram, and the entry must still name the program,
// list its MIME types and end the Exec line with the %F field code.
TEST(DesktopEntry, EveryCharacterOfTheProgramPathSurvivesQuotingAndEscaping) {
  for (std::string path : {"/usr/bin/quorel", "/opt/My Editor/quorel", "/tmp/a\"b`c$d\\e",
                           "/tmp/100%/x%%y", "/tmp/new\nline\ttab", "/home/zoë/bin/quorel"}) {
    std::string text = DesktopEntryText(path);
    // Streaming the text after the check prints the whole generated entry when a path fails to
    // round-trip.
    EXPECT_EQ(DesktopEntryProgram(text), path) << text;
    EXPECT_NE(text.find("Name=Quorel\n"), std::string::npos);
    // The blank before %F and the newline after it make the field code a separate argument and the
    // last thing on its line.
    EXPECT_NE(text.find(" %F\n"), std::string::npos);
    EXPECT_NE(text.find("MimeType=text/html;"), std::string::npos);
  }
  // A path holding a blank is quoted; the working folder is the program's.
  std::string text = DesktopEntryText("/opt/My Editor/quorel");
  EXPECT_NE(text.find("Exec=\"/opt/My Editor/quorel\" %F\n"), std::string::npos) << text;
  // Path is the program path cut after its last slash, keeping that slash: "/opt/My Editor/quorel"
  // gives "/opt/My Editor/".
  EXPECT_NE(text.find("Path=/opt/My Editor/\n"), std::string::npos) << text;
  // It stands in for the installed entry: the same icon, window class and documents.
  EXPECT_NE(text.find("Icon=org.quorel.Quorel\n"), std::string::npos) << text;
  EXPECT_NE(text.find("StartupWMClass=org.quorel.Quorel\n"), std::string::npos) << text;
  EXPECT_NE(text.find(";application/rtf;"), std::string::npos) << text;
}

// Only the Exec key of the [Desktop Entry] group counts. An Exec in an action group before it is
// skipped, CRLF line ends and blanks around the key and "=" are accepted, and the field code is
// dropped, so "  Exec = firefox %u" yields "firefox".
TEST(DesktopEntry, ReadsOnlyTheMainGroupsExec) {
  EXPECT_EQ(DesktopEntryProgram("[Desktop Action new]\nExec=/bin/other\n"
                                "[Desktop Entry]\r\nName=X\r\n  Exec = firefox %u\r\n"),
            "firefox");
  // A main group with no Exec line yields an empty program rather than a failure.
  EXPECT_EQ(DesktopEntryProgram("[Desktop Entry]\nName=No program\n"), "");
  EXPECT_EQ(DesktopEntryProgram("Exec=/bin/outside-any-group\n"), "");
  // The length argument keeps the leading NUL byte, where conversion from a plain char pointer
  // would stop. The first 20 bytes hold an unclosed group header and end partway through the key,
  // so there is no Exec line to find.
  EXPECT_EQ(DesktopEntryProgram(std::string("\x00\xff[Desktop Entry\nExec=", 20)), "");
}

// The services get the faulty file system and the fake shell in their slots; the other slots are
// null. The links code asks the shell for its SendTo folder, which SetUp points at a path under
// the temp dir.
struct SendToLinks : ::testing::Test {
  test::TTempDir dir;
  test::TFaultyFileSystem files;
  test::TFakeShell shell;
  platform::TServices services{nullptr, nullptr, &files, nullptr, &shell, nullptr};
  // Only the path is formed here; the folder itself is not created, so tests see the state of a
  // fresh account until something makes it.
  std::string folder = dir.File("applications");

  void SetUp() override { shell.SendTo = folder; }
  std::string LinkPath() { return folder + "/org.quorel.Quorel.desktop"; }
  // A program file stamped with these version strings.
  std::string Program(const std::string& name,
                      const std::vector<std::pair<std::string, std::string>>& strings) {
    std::string path = dir.File(name);
    // The literal is split after "\x7f" because a hex escape takes every following hex digit, and
    // "E" is one, so "\x7fELF" would not be the intended bytes.
    test::WriteBytes(path,
                     "\x7f"
                     "ELF..." +
                         VersionStamp(strings) + "...");
    return path;
  }
};

TEST_F(SendToLinks, AddingDeletingAndReadingBackTheLink) {
  TSendToLinks links(services);
  EXPECT_EQ(links.ShellFolderPath("SendTo"), folder);
  // An unknown shell folder name gives the string "Error", not an empty path.
  EXPECT_EQ(links.ShellFolderPath("Nowhere"), "Error");
  EXPECT_FALSE(links.SendToLinkExists(kSendToLinkName));
  // A fresh account has no applications folder yet: it is made.
  links.CreateSendToLink(kSendToLinkName, "/opt/quorel/quorel");
  ASSERT_TRUE(links.SendToLinkExists(kSendToLinkName));
  // The old link name is a separate file, so creating the current link never makes the old one
  // appear.
  EXPECT_FALSE(links.SendToLinkExists(kOldSendToLinkName));
  EXPECT_EQ(links.LinkTarget(LinkPath()), "/opt/quorel/quorel");
  links.DeleteSendToLink(kSendToLinkName);
  EXPECT_FALSE(std::filesystem::exists(LinkPath()));
  links.DeleteSendToLink(kSendToLinkName);  // nothing there: nothing happens
  // Reading a missing link gives an empty target rather than an error.
  EXPECT_EQ(links.LinkTarget(LinkPath()), "");
}

TEST_F(SendToLinks, WithoutAFolderEverythingSaysNo) {
  // An empty SendTo means the shell has no folder to offer.
  shell.SendTo = "";
  TSendToLinks links(services);
  EXPECT_EQ(links.ShellFolderPath("SendTo"), "Error");
  links.CreateSendToLink(kSendToLinkName, "/opt/quorel/quorel");
  EXPECT_FALSE(links.SendToLinkExists(kSendToLinkName));
  // nullopt means "no answer", which the dialog takes as leaving its repair button as it was.
  EXPECT_EQ(links.CheckSendToLink(), std::nullopt);
  // Zero files in the temp dir shows the failed create made neither the folder nor a file.
  EXPECT_EQ(dir.FileCount(), 0);
  // A named folder that does not exist leaves the repair button as it was too.
  shell.SendTo = folder;
  EXPECT_EQ(links.CheckSendToLink(), std::nullopt);
}

// CheckSendToLink returns true when a repair should be offered. That covers a missing link, a link
// to a missing file, a program without three version strings, a version below 1.5 (1.4.2 gives
// true, 1.5.7 gives false) and a target that is not a regular file.
TEST_F(SendToLinks, RepairIsOfferedUnlessTheLinkStartsAVersion15Program) {
  TSendToLinks links(services);
  std::filesystem::create_directories(folder);
  EXPECT_EQ(links.CheckSendToLink(), true);  // no link
  links.CreateSendToLink(kSendToLinkName, dir.File("gone"));
  EXPECT_EQ(links.CheckSendToLink(), true);  // a link to nothing

  auto pointAt = [&](const std::string& program) {
    // Deleting first makes each create start from no link, so the check reads only the newest
    // target.
    links.DeleteSendToLink(kSendToLinkName);
    links.CreateSendToLink(kSendToLinkName, program);
  };
  pointAt(Program("old",
                  {{"CompanyName", "Q"}, {"FileDescription", "Editor"}, {"FileVersion", "1.4.2"}}));
  EXPECT_EQ(links.CheckSendToLink(), true);
  pointAt(Program("current",
                  {{"CompanyName", "Q"}, {"FileDescription", "Editor"}, {"FileVersion", "1.5.7"}}));
  EXPECT_EQ(links.CheckSendToLink(), false);
  pointAt(Program("plain", {}));  // no version strings at all
  EXPECT_EQ(links.CheckSendToLink(), true);
  // One string, or two: no third string to hold a version.
  pointAt(Program("one", {{"FileVersion", "1.5.0"}}));
  EXPECT_EQ(links.CheckSendToLink(), true);
  pointAt(Program("two", {{"FileDescription", "Editor"}, {"FileVersion", "1.5.0"}}));
  EXPECT_EQ(links.CheckSendToLink(), true);
  // A folder, an endless device and a pipe with no writer are no programs, and are not read.
  pointAt(dir.Path());
  EXPECT_EQ(links.CheckSendToLink(), true);
  pointAt("/dev/zero");
  EXPECT_EQ(links.CheckSendToLink(), true);
  // Opening a FIFO for reading blocks until a writer opens it, so reading this target would hang
  // the check.
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  pointAt(dir.File("pipe"));
  EXPECT_EQ(links.CheckSendToLink(), true);
}

// With FailWriteAfter set, the second create's write fails partway. The old entry's bytes must
// survive whole, and a file count of one shows no partial temporary file remains.
TEST_F(SendToLinks, AFailedWriteLeavesTheOldLinkWhole) {
  TSendToLinks links(services);
  links.CreateSendToLink(kSendToLinkName, "/opt/old/quorel");
  std::string before = files.ReadWholeFile(LinkPath());
  files.FailWriteAfter = 10;
  links.CreateSendToLink(kSendToLinkName, "/opt/new/quorel");
  EXPECT_EQ(files.ReadWholeFile(LinkPath()), before);
  EXPECT_EQ(dir.FileCount(), 1);  // no temporary file left beside it either
}

// Settings recorded in the order they are written.
struct TRecordingSettings : platform::TMemorySettings {
  // Holds every written key in call order, repeats included, so a test can check both which keys
  // are skipped and the order of writes.
  std::vector<std::string> Written;
  void WriteInteger(const std::string& name, int32_t value) override {
    Written.push_back(name);
    // Passing the write on to the base keeps the values readable after recording them.
    TMemorySettings::WriteInteger(name, value);
  }
  void WriteString(const std::string& name, const std::string& value) override {
    Written.push_back(name);
    TMemorySettings::WriteString(name, value);
  }
};

// Browser slots map to keys numbered from "Second": index 0 writes SecondBrowser and
// SecondLocation, and index 2 writes FourthLocation. Each empty name or location is skipped. An
// empty SpecifiedFolder is still written, as the expected list shows.
TEST(PreferenceValues, EmptyBrowserNamesAndPathsAreNotWrittenEverythingElseIs) {
  TRecordingSettings settings;
  settings.WriteString("ThirdBrowser", "Kept");
  // The seeded ThirdBrowser is cleared from the log but kept in the store; its surviving value
  // checked below proves an empty name is not written.
  settings.Written.clear();
  TMainSettings values;
  values.PrimaryBrowser = 2;
  values.BrowserNames = {"Web", "", ""};
  values.BrowserLocations = {"/usr/bin/web", "", "/usr/bin/third"};
  values.SpecifiedFolder = "";
  WritePreferenceSettings(settings, values);
  EXPECT_EQ(settings.Written,
            (std::vector<std::string>{"PrimaryBrowser",       "SecondBrowser",
                                      "SecondLocation",       "FourthLocation",
                                      "DisableWarning",       "AutoSave",
                                      "LastFolder",           "SpecifiedFolder",
                                      "FileNameSpaces",       "SpaceReplacement",
                                      "PictureFileAddresses", "TaskbarCaptionType",
                                      "ProgramCaptionType",   "HistoryEnabled",
                                      "HistoryListNo",        "SmartMenuEnabled",
                                      "SmartMenuItems",       "KeepTabsAndTrailingBlanks",
                                      "CloseTagsAsTyped",     "MarkMatchingTags",
                                      "CheckRulesOff",        "CheckAccessibilityLevel"}));
  EXPECT_EQ(settings.ReadString("ThirdBrowser"), "Kept");
  EXPECT_EQ(settings.ReadString("SpecifiedFolder"), "");
  EXPECT_EQ(settings.ReadInteger("PrimaryBrowser"), 2);
}

}  // namespace
}  // namespace quorel
