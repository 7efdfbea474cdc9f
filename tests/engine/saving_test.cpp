// Saving: line end formats, backups, and saves that fail without touching the file on disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/memosource.h"
#include "engine/vrelerror.h"
#include "platform/services.h"
#include "support/faultyfilesystem.h"
#include "support/storehelpers.h"
#include "support/tempdir.h"

namespace quorel {
namespace {

using test::Load;
using test::ReadBytes;
using test::TTempDir;
using test::WriteBytes;

// Saved as the file's form is not kept: CR LF between lines, other line ends after each line.
std::string Saved(const std::string& text, TOutFormatType format, TStringsOptions extra = {}) {
  TMemoSource store;
  store.SetKeepAsWritten(false);
  // The extra options are added to the store's defaults, not put in their place.
  store.SetOptions(store.Options() | extra);
  Load(store, text);
  store.SetOutFormat(format);  // after loading, which takes the text's own line ends
  return store.SaveToString();
}

TEST(SaveFormat, WindowsJoinsWithCrLfAndNoFinalLineEnd) {
  // With Windows line ends CR LF goes only between lines, so an empty text saves as nothing.
  EXPECT_EQ(Saved("a\nb", ofWindows), "a\r\nb");
  EXPECT_EQ(Saved("", ofWindows), "");
}

TEST(SaveFormat, UnixAndMacEndEveryLine) {
  // Unix and Mac formats put their line end after each line, including the last.
  EXPECT_EQ(Saved("a\nb", ofUnix), "a\nb\n");
  EXPECT_EQ(Saved("a\nb", ofMac), "a\rb\r");
}

TEST(SaveFormat, TabsAreWrittenRaw) {
  EXPECT_EQ(Saved("\tx", ofUnix, {soUseTabCharacter}), "\tx\n");
}

TEST(SaveFormat, ReadOnlyLinesCanBeLeftOut) {
  TMemoSource store;
  store.SetKeepAsWritten(false);
  store.SetOptions(store.Options() | TStringsOptions{soExcludeReadOnlyLines});
  Load(store, "keep\r\nskip\r\nkeep too");
  store.SetLineReadOnly(1, true);
  EXPECT_EQ(store.SaveToString(), "keep\r\nkeep too\r\n");
}

TEST(SaveFile, WritesTheTextAndLeavesNoTemporaryFile) {
  TTempDir dir;
  TMemoSource store;
  Load(store, "<p>\r\nhello");
  store.SaveToFile(dir.File("page.html"));
  EXPECT_EQ(ReadBytes(dir.File("page.html")), "<p>\r\nhello");
  // A count of 1 means only the saved file is in the folder, with no temporary file left beside
  // it.
  EXPECT_EQ(dir.FileCount(), 1);
}

// A file is written in pieces of a few thousand lines: across the pieces' seams it must be what
// SaveToString makes, in every line-end style, with the byte-order mark and left-out lines.
TEST(SaveFile, AFileWrittenInPiecesIsTheWholeText) {
  TTempDir dir;
  // The text starts with a UTF-8 byte-order mark, which the written file must keep exactly as
  // SaveToString does.
  std::string text = "\xEF\xBB\xBF";
  // 20,000 lines make the file long enough to be written in several pieces.
  for (int y = 0; y < 20000; ++y) text += "<p>line " + std::to_string(y) + "</p>\r\n";
  for (TOutFormatType format : {ofWindows, ofUnix, ofMac}) {
    for (bool leaveOut : {false, true}) {
      TMemoSource store;
      if (leaveOut) store.SetOptions(store.Options() | TStringsOptions{soExcludeReadOnlyLines});
      Load(store, text);
      store.SetOutFormat(format);
      for (int y : {0, 8191, 8192, 16384, 19999}) store.SetLineReadOnly(y, true);
      store.SaveToFile(dir.File("page.html"));
      // The written bytes must equal the in-memory save for this format and option; ASSERT stops
      // at the first combination that differs.
      ASSERT_EQ(ReadBytes(dir.File("page.html")), store.SaveToString())
          << "format " << format << (leaveOut ? " leaving read-only lines out" : "");
    }
  }
  // Six saves to one name still leave a single file in the folder.
  EXPECT_EQ(dir.FileCount(), 1);
}

TEST(SaveFile, KeepsTheFilesPermissions) {
  TTempDir dir;
  std::string file = dir.File("script.js");
  WriteBytes(file, "old");
  ::chmod(file.c_str(), 0640);
  TMemoSource store;
  Load(store, "new");
  // The existing file is replaced, but its 0640 mode must stay on the new content.
  store.SaveToFile(file);
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(ReadBytes(file), "new");
}

TEST(SaveFile, NewFileGetsOrdinaryPermissions) {
  TTempDir dir;
  // The umask is fixed at 022 so the expected mode of the new file does not depend on the
  // environment; the old mask is put back right after the save.
  mode_t mask = ::umask(022);
  TMemoSource store;
  Load(store, "x");
  store.SaveToFile(dir.File("new.txt"));
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat(dir.File("new.txt").c_str(), &st), 0);
  // With umask 022 the new file is expected to be readable by all and writable only by its owner.
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(Backups, OldContentGoesToTheBackupName) {
  TTempDir dir;
  std::string file = dir.File("page.html");
  WriteBytes(file, "old content");
  TMemoSource store;
  store.SetOptions(store.Options() | TStringsOptions{soCreateBackups});
  Load(store, "new content");
  store.SaveToFile(file);
  EXPECT_EQ(ReadBytes(file), "new content");
  // The backup name is the base name, then ".~", then at most the first two characters of the
  // extension: "page.html" becomes "page.~ht".
  EXPECT_EQ(ReadBytes(dir.File("page.~ht")), "old content");
  // Two files remain: the saved file and its backup.
  EXPECT_EQ(dir.FileCount(), 2);

  Load(store, "newest");
  store.SaveToFile(file);  // an existing backup is replaced
  // A second save overwrites the old backup with the content just replaced.
  EXPECT_EQ(ReadBytes(dir.File("page.~ht")), "new content");
}

TEST(Backups, NamesFollowTheExtension) {
  TTempDir dir;
  TMemoSource store;
  store.SetOptions(store.Options() | TStringsOptions{soCreateBackups});
  Load(store, "x");
  // Each name exists with "old" before its save, so each save makes a backup.
  for (const char* name : {"a.c", "README", "b.htm"}) {
    WriteBytes(dir.File(name), "old");
    store.SaveToFile(dir.File(name));
  }
  EXPECT_EQ(ReadBytes(dir.File("a.~c")), "old");
  // A name with no extension gets ".~" added: "README" becomes "README.~".
  EXPECT_EQ(ReadBytes(dir.File("README.~")), "old");
  EXPECT_EQ(ReadBytes(dir.File("b.~ht")), "old");
}

TEST(Backups, NoBackupWhenThereWasNoFile) {
  TTempDir dir;
  TMemoSource store;
  store.SetOptions(store.Options() | TStringsOptions{soCreateBackups});
  Load(store, "x");
  store.SaveToFile(dir.File("fresh.html"));
  // No file existed under the saved name, so no backup is made.
  EXPECT_EQ(dir.FileCount(), 1);
}

TEST(Backups, EventMayRenameTheBackup) {
  TTempDir dir;
  std::string file = dir.File("page.html");
  WriteBytes(file, "old");
  TMemoSource store;
  store.SetOptions(store.Options() | TStringsOptions{soCreateBackups});
  // The handler gets the full path being saved and may put any path into the backup name.
  store.OnGetBackupName = [&](TCustomMemoSource&, const std::string& name, std::string& backup) {
    EXPECT_EQ(name, file);
    backup = dir.File("page.bak");
  };
  Load(store, "new");
  store.SaveToFile(file);
  EXPECT_EQ(ReadBytes(dir.File("page.bak")), "old");
}

TEST(Backups, ABackupNamedLikeTheFileDoesNotDestroyIt) {
  TTempDir dir;
  std::string file = dir.File("page.html");
  WriteBytes(file, "old");
  TMemoSource store;
  store.SetOptions(store.Options() | TStringsOptions{soCreateBackups});
  store.OnGetBackupName = [&](TCustomMemoSource&, const std::string&, std::string& backup) {
    // The handler names the file itself as its backup; the save must still leave the new content
    // in the file.
    backup = file;
  };
  Load(store, "new");
  store.SaveToFile(file);
  EXPECT_EQ(ReadBytes(file), "new");
}

// Every failing save must leave the original byte-identical and no temporary file behind.
struct FailedSave : ::testing::TestWithParam<bool> {
  // The parameter turns backups on (true) or off (false), so every failure case below runs both
  // ways.
  TTempDir dir;
  std::string file = dir.File("page.html");
  test::TFaultyFileSystem files;
  // The store writes through the faulty file system, whose flags each test sets to make one step
  // fail.
  TMemoSource store{platform::WithDefaults({nullptr, nullptr, &files})};
  void SetUp() override {
    WriteBytes(file, "original bytes\r\n");
    if (GetParam()) store.SetOptions(store.Options() | TStringsOptions{soCreateBackups});
    // A 100,000-character document makes a write that fails partway through possible.
    Load(store, std::string(100000, 'x'));
  }
  void ExpectOriginalUntouched() {
    EXPECT_EQ(ReadBytes(file), "original bytes\r\n");
    // A count of 1 rules out a leftover temporary file and, with backups on, a leftover backup.
    EXPECT_EQ(dir.FileCount(), 1) << "a temporary or backup file was left behind";
  }
  // Gives back the exception text, or "saved" when the save succeeds, so a save that should have
  // failed shows up in the comparison.
  std::string SaveMessage() {
    try {
      store.SaveToFile(file);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "saved";
  }
};

// The messages name the file saved and the system's reason, never the temporary file.
TEST_P(FailedSave, WriteStoppingHalfway) {
  // The write fails partway through, and the message must carry the system's reason for a full
  // disk.
  files.FailWriteAfter = 5000;
  EXPECT_EQ(SaveMessage(), "Cannot save " + file + ": No space left on device");
  ExpectOriginalUntouched();
}

TEST_P(FailedSave, NoTemporaryFileInAFolderThatRefusesIt) {
  // Creating the temporary file is refused, which must be reported against the target file's name.
  files.FailCreateTemp = true;
  EXPECT_EQ(SaveMessage(), "Cannot save " + file + ": Permission denied");
  ExpectOriginalUntouched();
}

TEST_P(FailedSave, FinalRenameFails) {
  files.FailReplace = true;
  files.FailRenameNumber = 2;  // with backups: the file went to the backup, the temp cannot follow
  std::string message = SaveMessage();
  EXPECT_EQ(message.rfind("Cannot save " + file + ": ", 0), 0u) << message;
  // No part of the message may contain ".page.html.", so it does not name the temporary file.
  EXPECT_EQ(message.find(".page.html."), std::string::npos) << message;
  // With backups on, the original had already been renamed to the backup name, and it must still
  // end up back under its own name.
  ExpectOriginalUntouched();
}

TEST_P(FailedSave, OntoAFolder) {
  const std::string folder = dir.File("afolder");
  std::filesystem::create_directory(folder);
  WriteBytes(folder + "/inside.txt", "kept");
  std::string message;
  try {
    // The target path is a folder with a file inside it; the save must refuse it and leave the
    // folder's content alone.
    store.SaveToFile(folder);
  } catch (const std::exception& e) {
    message = e.what();
  }
  EXPECT_EQ(message, "Cannot save " + folder + ": it is a folder");
  EXPECT_EQ(ReadBytes(folder + "/inside.txt"), "kept");
  // The folder counts as one entry beside page.html.
  EXPECT_EQ(dir.FileCount(), 2);  // page.html and the folder, nothing beside them
}

TEST_P(FailedSave, ALongNameIsShortenedInTheMiddle) {
  // Deeper than a message has room for, in folders whose names the file system takes.
  const std::string folder(100, 'd');
  // Each folder name is 100 characters, short enough for the file system but too long all together
  // for a message.
  const std::string deep = dir.File(folder + "/" + folder + "/" + folder);
  std::filesystem::create_directories(deep);
  files.FailCreateTemp = true;
  std::string message;
  try {
    store.SaveToFile(deep + "/page.html");
  } catch (const std::exception& e) {
    message = e.what();
  }
  // The message keeps its start (the temporary folder's path) and its end (the file name and
  // reason), and cuts the middle, marked by "...".
  EXPECT_LT(message.size(), 200u) << message;
  EXPECT_EQ(message.rfind("Cannot save " + dir.Path(), 0), 0u) << message;
  EXPECT_NE(message.find("ddd...ddd"), std::string::npos) << message;
  EXPECT_NE(message.find("ddd/page.html: Permission denied"), std::string::npos) << message;
}

// The instances are named "Backups" and "Direct" after the parameter.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutBackups, FailedSave, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Backups" : "Direct"; });

TEST(FailedSaveBackups, OldBackupThatCannotBeDeleted) {
  TTempDir dir;
  std::string file = dir.File("page.html");
  WriteBytes(file, "original");
  WriteBytes(dir.File("page.~ht"), "older");
  test::TFaultyFileSystem files;
  TMemoSource store{platform::WithDefaults({nullptr, nullptr, &files})};
  store.SetOptions(store.Options() | TStringsOptions{soCreateBackups});
  Load(store, "new");
  // Removing files now fails, so the existing backup cannot be deleted before the original takes
  // its place.
  files.FailRemove = true;
  try {
    store.SaveToFile(file);
    ADD_FAILURE() << "saved";
  } catch (const EVrelError& e) {
    // The message names the backup that could not be deleted, not the file being saved.
    EXPECT_EQ(std::string(e.what()), "Can't delete file " + dir.File("page.~ht"));
  }
  // Removal is allowed again before the checks.
  files.FailRemove = false;
  EXPECT_EQ(ReadBytes(file), "original");
  // Both the original and the older backup keep their bytes.
  EXPECT_EQ(ReadBytes(dir.File("page.~ht")), "older");
}

// A real write error from the operating system: a file-size limit lower than the document.
TEST(FailedSaveReal, FileSizeLimit) {
  TTempDir dir;
  std::string file = dir.File("big.html");
  WriteBytes(file, "small original");
  TMemoSource store;
  Load(store, std::string(200000, 'y'));

  // SIGXFSZ is ignored so that writing past the file-size limit makes the write fail instead of
  // ending the test process.
  struct sigaction ignore {
  }, old{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &old);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit tiny = saved;
  // Only the soft limit is lowered, to 4096 bytes, well below the 200,000-character document; the
  // saved limits are restored after the save.
  tiny.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &tiny);
  bool threw = false;
  try {
    store.SaveToFile(file);
  } catch (const std::runtime_error&) {
    threw = true;
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &old, nullptr);

  EXPECT_TRUE(threw);
  // The failed save must leave the original file whole, with no temporary file beside it.
  EXPECT_EQ(ReadBytes(file), "small original");
  EXPECT_EQ(dir.FileCount(), 1);
}

TEST(SaveFile, IntoAMissingFolderFailsClearly) {
  TMemoSource store;
  Load(store, "x");
  // The folder does not exist, so the save must throw the engine's own error type.
  EXPECT_THROW(store.SaveToFile("/nonexistent/folder/page.html"), EVrelError);
}

}  // namespace
}  // namespace quorel
