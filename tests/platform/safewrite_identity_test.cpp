// Saving keeps the file the user has: links stay links, other names of the file see the new
// content, owner and group stay; and a failure at any step leaves the old content or the new.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/fileerror.h"
#include "platform/safewrite.h"
#include "support/faultyfilesystem.h"
#include "support/tempdir.h"

namespace quorel {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

struct stat StatOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st;
}

// Names in the folder besides the given ones: left-over temporary files or copies.
int Strays(const std::string& folder, int expected) {
  int n = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(folder)) ++n;
  return n - expected;
}

struct SafeWriteIdentity : ::testing::Test {
  test::TTempDir dir;
  test::TFaultyFileSystem files;
  std::string File(const char* name) { return dir.File(name); }
};

TEST_F(SafeWriteIdentity, SavingThroughALinkWritesItsTargetAndKeepsTheLink) {
  fs::create_directory(File("site"));
  fs::create_directory(File("work"));
  WriteBytes(File("site/page.html"), "old");
  ::chmod(File("site/page.html").c_str(), 0640);
  // A relative link in another folder, and a link to that link.
  fs::create_symlink("../site/page.html", File("work/page.html"));
  fs::create_symlink(File("work/page.html"), File("chain.html"));

  platform::SafeWriteFile(files, File("work/page.html"), "first");
  EXPECT_TRUE(fs::is_symlink(File("work/page.html")));
  EXPECT_EQ(fs::read_symlink(File("work/page.html")), "../site/page.html");
  EXPECT_EQ(ReadBytes(File("site/page.html")), "first");
  EXPECT_EQ(StatOf(File("site/page.html")).st_mode & 0777, 0640u);

  platform::SafeWriteFile(files, File("chain.html"), "second");
  EXPECT_TRUE(fs::is_symlink(File("chain.html")));
  EXPECT_TRUE(fs::is_symlink(File("work/page.html")));
  EXPECT_EQ(ReadBytes(File("site/page.html")), "second");
  EXPECT_EQ(Strays(File("site"), 1), 0);
  EXPECT_EQ(Strays(File("work"), 1), 0);
}

TEST_F(SafeWriteIdentity, SavingThroughADanglingLinkMakesTheFileItNames) {
  fs::create_directory(File("site"));
  fs::create_symlink("site/new.html", File("new.html"));
  platform::SafeWriteFile(files, File("new.html"), "made");
  EXPECT_TRUE(fs::is_symlink(File("new.html")));
  EXPECT_EQ(ReadBytes(File("site/new.html")), "made");
}

TEST_F(SafeWriteIdentity, ABackupThroughALinkHoldsTheOldContentAndTheLinkStays) {
  fs::create_directory(File("site"));
  WriteBytes(File("site/page.html"), "old");
  fs::create_symlink("site/page.html", File("page.html"));
  WriteBytes(File("page.~ht"), "older backup");
  platform::SafeWriteFile(files, File("page.html"), "new", File("page.~ht"));
  EXPECT_TRUE(fs::is_symlink(File("page.html")));
  EXPECT_EQ(ReadBytes(File("site/page.html")), "new");
  EXPECT_EQ(ReadBytes(File("page.~ht")), "old");
  EXPECT_EQ(Strays(dir.Path(), 3), 0);
  EXPECT_EQ(Strays(File("site"), 1), 0);
}

TEST_F(SafeWriteIdentity, AFileWithSeveralNamesStaysOneFile) {
  WriteBytes(File("page.html"), "a long old content");
  fs::create_hard_link(File("page.html"), File("other.html"));
  ino_t inode = StatOf(File("page.html")).st_ino;
  platform::SafeWriteFile(files, File("page.html"), "new");
  EXPECT_EQ(ReadBytes(File("other.html")), "new");
  EXPECT_EQ(StatOf(File("page.html")).st_ino, inode);
  EXPECT_EQ(StatOf(File("page.html")).st_nlink, 2u);
  EXPECT_EQ(Strays(dir.Path(), 2), 0);

  // With a backup the old content is copied there; the file still keeps both names.
  platform::SafeWriteFile(files, File("page.html"), "newer", File("page.~ht"));
  EXPECT_EQ(ReadBytes(File("other.html")), "newer");
  EXPECT_EQ(ReadBytes(File("page.~ht")), "new");
  EXPECT_EQ(StatOf(File("page.html")).st_ino, inode);
  EXPECT_EQ(Strays(dir.Path(), 3), 0);
}

TEST_F(SafeWriteIdentity, AnotherUsersFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can save another user's file";
  WriteBytes(File("theirs.html"), "old");
  ASSERT_EQ(::chown(File("theirs.html").c_str(), 4321, 8765), 0);
  ::chmod(File("theirs.html").c_str(), 0664);
  platform::SafeWriteFile(files, File("theirs.html"), "new", File("theirs.~ht"));
  struct stat st = StatOf(File("theirs.html"));
  EXPECT_EQ(ReadBytes(File("theirs.html")), "new");
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 8765u);
  EXPECT_EQ(st.st_mode & 0777, 0664u);
  EXPECT_EQ(StatOf(File("theirs.~ht")).st_uid, 4321u);
}

// Where the system refuses to give a new file the old one's owner, the old file is written in
// place and so keeps its owner whoever saves it.
TEST_F(SafeWriteIdentity, AFileWhoseOwnerCannotBeGivenIsWrittenInPlace) {
  WriteBytes(File("theirs.html"), "old");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(File("theirs.html").c_str(), 4321, 8765), 0);
  }
  struct stat before = StatOf(File("theirs.html"));
  files.FailChown = true;
  platform::SafeWriteFile(files, File("theirs.html"), "new");
  struct stat after = StatOf(File("theirs.html"));
  EXPECT_EQ(ReadBytes(File("theirs.html")), "new");
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(Strays(dir.Path(), 1), 0);
}

// A write in place goes: (1) the safe copy of the old bytes, (2) the new bytes over the file,
// (3) the old bytes back from the copy when (2) failed.
struct InPlaceFault {
  const char* name;
  std::set<int> failingWrites;
};

void PrintTo(const InPlaceFault& fault, std::ostream* out) { *out << fault.name; }

struct SafeWriteInPlaceFault : SafeWriteIdentity, ::testing::WithParamInterface<InPlaceFault> {};

TEST_P(SafeWriteInPlaceFault, LeavesTheOldContentOrTheNewNeverHalf) {
  const InPlaceFault& fault = GetParam();
  const std::string old(50000, 'o');
  WriteBytes(File("page.html"), old);
  fs::create_hard_link(File("page.html"), File("other.html"));
  files.FailWrites = fault.failingWrites;
  EXPECT_THROW(platform::SafeWriteFile(files, File("page.html"), std::string(80000, 'n')),
               platform::EFileError);
  EXPECT_EQ(ReadBytes(File("page.html")), old);
  EXPECT_EQ(Strays(dir.Path(), 2), 0) << "a copy was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SafeWriteInPlaceFault,
    ::testing::Values(InPlaceFault{"CopyStopsHalfway", {1}},
                      InPlaceFault{"NewBytesStopHalfway", {2}},
                      // The copy cannot be written back: it takes the file's place itself (the
                      // other name keeps the half-written file).
                      InPlaceFault{"RestoringStopsHalfwayToo", {2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SafeWriteIdentity, WhenNothingCanBeRestoredTheMessageSaysWhereTheOldContentIs) {
  WriteBytes(File("page.html"), std::string(50000, 'o'));
  fs::create_hard_link(File("page.html"), File("other.html"));
  files.FailWrites = {2, 3};
  files.FailReplace = true;
  try {
    platform::SafeWriteFile(files, File("page.html"), std::string(80000, 'n'));
    ADD_FAILURE() << "reported success";
  } catch (const platform::EFileError& e) {
    std::string message = e.what();
    size_t at = message.find("kept in ");
    ASSERT_NE(at, std::string::npos) << message;
    EXPECT_EQ(ReadBytes(message.substr(at + 8)), std::string(50000, 'o'));
  }
}

TEST_F(SafeWriteIdentity, AFailedWriteInPlaceLeavesTheBackupAndTheFileWhole) {
  WriteBytes(File("page.html"), "old");
  fs::create_hard_link(File("page.html"), File("other.html"));
  files.FailWrites = {3};  // (1) backup copy, (2) safe copy, (3) new bytes
  EXPECT_THROW(platform::SafeWriteFile(files, File("page.html"), "new content", File("page.~ht")),
               platform::EFileError);
  EXPECT_EQ(ReadBytes(File("page.html")), "old");
  EXPECT_EQ(ReadBytes(File("other.html")), "old");
  EXPECT_EQ(ReadBytes(File("page.~ht")), "old");
  EXPECT_EQ(Strays(dir.Path(), 3), 0);
}

TEST_F(SafeWriteIdentity, AFileThatCannotBeOpenedForWritingIsNotTouched) {
  WriteBytes(File("page.html"), "old");
  fs::create_hard_link(File("page.html"), File("other.html"));
  files.FailOpenInPlace = true;
  ino_t inode = StatOf(File("page.html")).st_ino;
  EXPECT_THROW(platform::SafeWriteFile(files, File("page.html"), "new"), platform::EFileError);
  EXPECT_EQ(StatOf(File("page.html")).st_ino, inode);
  EXPECT_EQ(StatOf(File("page.html")).st_nlink, 2u);
  EXPECT_EQ(ReadBytes(File("page.html")), "old");
  EXPECT_EQ(Strays(dir.Path(), 2), 0);
}

// A producer that fails (memory running out, say) after the file was cut gets the old bytes back.
TEST_F(SafeWriteIdentity, AProducerThatFailsInPlaceLeavesTheOldContent) {
  WriteBytes(File("page.html"), "old bytes");
  fs::create_hard_link(File("page.html"), File("other.html"));
  EXPECT_THROW(platform::SafeWriteFilePieces(files, File("page.html"),
                                             [](const platform::IFileSystem::TPieceWriter& write) {
                                               write(std::string(100000, 'n'));
                                               throw std::bad_alloc();
                                             }),
               std::bad_alloc);
  EXPECT_EQ(ReadBytes(File("other.html")), "old bytes");
  EXPECT_EQ(Strays(dir.Path(), 2), 0);
}

}  // namespace
}  // namespace quorel
