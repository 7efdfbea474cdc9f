// What every implementation of the file services must do; each test program instantiates it for
// its implementation with INSTANTIATE_TYPED_TEST_SUITE_P(Name, FileSystemContract, Type).
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fileerror.h"
#include "support/tempdir.h"

namespace quorel::test {

// Fixture for the typed suite: each test gets a fresh folder in dir and a default-constructed
// instance of the implementation under test in files.
template <typename TFiles>
class FileSystemContract : public ::testing::Test {
 protected:
  // Declared before files, so files is destroyed first and the folder last.
  TTempDir dir;
  TFiles files;

  // Appends every chunk and keeps reading by returning true; pieces, when given, counts the chunks
  // delivered.
  std::string ReadAll(const std::string& path, int* pieces = nullptr) {
    std::string all;
    files.ReadFileChunks(path, [&](std::string_view chunk) {
      all += chunk;
      if (pieces) ++*pieces;
      return true;
    });
    return all;
  }
  unsigned Mode(const std::string& path) {
    // Zero-initialised, so a path stat cannot reach reads as mode 0; the mask keeps only the
    // permission bits.
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
  }
};

// Every TYPED_TEST_P below must also be named in REGISTER_TYPED_TEST_SUITE_P at the end.
TYPED_TEST_SUITE_P(FileSystemContract);

TYPED_TEST_P(FileSystemContract, ReadsFilesWithAnyBytesInPieces) {
  // The length is given explicitly because the NUL would otherwise end the string after one byte;
  // CR LF and 0xff show that no byte is translated.
  std::string bytes("a\0b\r\n\xff", 6);
  WriteBytes(this->dir.File("f"), bytes);
  EXPECT_EQ(this->ReadAll(this->dir.File("f")), bytes);
  WriteBytes(this->dir.File("empty"), "");
  EXPECT_EQ(this->ReadAll(this->dir.File("empty")), "");
  std::string big(1000000, 'z');
  WriteBytes(this->dir.File("big"), big);
  int pieces = 0;
  EXPECT_EQ(this->ReadAll(this->dir.File("big"), &pieces), big);
  // A million bytes must arrive in more than one chunk, so an implementation cannot hand over a
  // whole file at once.
  EXPECT_GT(pieces, 1);
}

TYPED_TEST_P(FileSystemContract, ReadingStopsWhenTheConsumerSaysSo) {
  WriteBytes(this->dir.File("big"), std::string(1000000, 'z'));
  int pieces = 0;
  // The consumer returns false on its first call (1 < 1 fails), so exactly one chunk may arrive
  // from a file that would otherwise give several.
  this->files.ReadFileChunks(this->dir.File("big"), [&](std::string_view) { return ++pieces < 1; });
  EXPECT_EQ(pieces, 1);
}

TYPED_TEST_P(FileSystemContract, ReadingMissingFilesAndFoldersFailsWithTheName) {
  try {
    this->ReadAll(this->dir.File("missing.html"));
    ADD_FAILURE();
  } catch (const platform::EFileError& e) {
    // The message must carry the file name; a read that does not throw fails through ADD_FAILURE.
    EXPECT_NE(std::string(e.what()).find("missing.html"), std::string::npos);
  }
  // A folder cannot be read as a file either.
  EXPECT_THROW(this->ReadAll(this->dir.Path()), platform::EFileError);
}

TYPED_TEST_P(FileSystemContract, TemporaryFilesAreUniqueAndInTheFolder) {
  std::string a = this->files.CreateTempFile(this->dir.Path(), ".page.");
  std::string b = this->files.CreateTempFile(this->dir.Path(), ".page.");
  EXPECT_NE(a, b);
  // rfind at position 0 is a prefix test: the name must be the folder, a slash and the prefix.
  EXPECT_EQ(a.rfind(this->dir.Path() + "/.page.", 0), 0u) << a;
  EXPECT_TRUE(this->files.Exists(a));
  // Failure is an empty name, not an exception.
  EXPECT_EQ(this->files.CreateTempFile("/nonexistent/folder", "x"), "");
}

TYPED_TEST_P(FileSystemContract, WriteRenameReplaceRemove) {
  auto& files = this->files;
  auto file = [this](const char* name) { return this->dir.File(name); };
  files.WriteFile(file("a"), "content");
  EXPECT_EQ(ReadBytes(file("a")), "content");
  WriteBytes(file("b"), "other");
  EXPECT_FALSE(files.Rename(file("a"), file("b")));  // never over an existing file
  EXPECT_EQ(ReadBytes(file("b")), "other");
  // Replace, unlike Rename, overwrites the target, and the source name goes away.
  EXPECT_TRUE(files.Replace(file("a"), file("b")));
  EXPECT_EQ(ReadBytes(file("b")), "content");
  EXPECT_FALSE(files.Exists(file("a")));
  EXPECT_TRUE(files.Rename(file("b"), file("c")));
  EXPECT_TRUE(files.Remove(file("c")));
  // Removing what is already gone reports false rather than throwing.
  EXPECT_FALSE(files.Remove(file("c")));
  EXPECT_THROW(files.WriteFile("/nonexistent/folder/x", "y"), platform::EFileError);
}

TYPED_TEST_P(FileSystemContract, WritesAFileInPieces) {
  auto& files = this->files;
  const std::string file = this->dir.File("pieces");
  files.WriteFilePieces(file, [](const platform::IFileSystem::TPieceWriter& write) {
    write("one ");
    // An empty piece is allowed and adds nothing.
    write("");
    write(std::string(70000, 'x'));
    write(" three");
  });
  EXPECT_EQ(ReadBytes(file), "one " + std::string(70000, 'x') + " three");
  // What the maker of the pieces throws comes through as it was.
  EXPECT_THROW(files.WriteFilePieces(file,
                                     [](const platform::IFileSystem::TPieceWriter& write) {
                                       write("half");
                                       throw std::runtime_error("no more");
                                     }),
               std::runtime_error);
  // Writing into a missing folder fails with EFileError.
  EXPECT_THROW(
      files.WriteFilePieces("/nonexistent/folder/x",
                            [](const platform::IFileSystem::TPieceWriter& write) { write("y"); }),
      platform::EFileError);
}

TYPED_TEST_P(FileSystemContract, CopiesPermissionsOrGivesNewFilesOrdinaryOnes) {
  auto file = [this](const char* name) { return this->dir.File(name); };
  WriteBytes(file("from"), "");
  WriteBytes(file("to"), "");
  ::chmod(file("from").c_str(), 0600);
  ::chmod(file("to").c_str(), 0666);
  // Only the permission bits of from are copied: 0666 on the target becomes 0600.
  this->files.CopyPermissions(file("from"), file("to"));
  EXPECT_EQ(this->Mode(file("to")), 0600u);

  // With a missing source the target gets the ordinary mode for new files, 0666 less the umask:
  // 0666 & ~022 = 0644; the old umask is put back afterwards.
  mode_t mask = ::umask(022);
  ::chmod(file("to").c_str(), 0600);
  this->files.CopyPermissions(file("missing"), file("to"));
  ::umask(mask);
  EXPECT_EQ(this->Mode(file("to")), 0644u);
}

TYPED_TEST_P(FileSystemContract, FileFactsForTheDocumentWindow) {
  auto file = [this](const char* name) { return this->dir.File(name); };
  WriteBytes(file("doc.html"), "x");
  EXPECT_TRUE(this->files.IsFile(file("doc.html")));
  EXPECT_FALSE(this->files.IsFile(this->dir.Path()));
  EXPECT_FALSE(this->files.IsFile(file("missing")));
  // FileAge is positive for an existing file and -1 for a missing one.
  int32_t age = this->files.FileAge(file("doc.html"));
  EXPECT_GT(age, 0);
  EXPECT_EQ(this->files.FileAge(file("missing")), -1);
  // Rewriting the file with an older time changes the stamp.
  struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
  ::utimensat(AT_FDCWD, file("doc.html").c_str(), times, 0);
  // Setting both times of the file to a fixed older moment must change the age, so the value
  // follows the file's times.
  EXPECT_NE(this->files.FileAge(file("doc.html")), age);
  // Read-only is judged from the mode bits, not from whether the caller could write.
  EXPECT_FALSE(this->files.IsReadOnly(file("doc.html")));
  ::chmod(file("doc.html").c_str(), 0444);
  EXPECT_TRUE(this->files.IsReadOnly(file("doc.html")));  // even for root, who could still write it
}

TYPED_TEST_P(FileSystemContract, ListsTheFilesOfAFolderButNotItsFolders) {
  auto file = [this](const char* name) { return this->dir.File(name); };
  WriteBytes(file("b.htm"), "x");
  WriteBytes(file(".hidden.gif"), "x");
  WriteBytes(file("name with space.png"), "x");
  std::filesystem::create_directory(file("images"));
  WriteBytes(file("images/inner.gif"), "x");
  std::filesystem::create_symlink(file("b.htm"), file("link.htm"));
  std::filesystem::create_directory_symlink(file("images"), file("folderlink"));
  // Only files at the top level count, links to files included; the subfolder, its file and the
  // link to a folder do not.
  std::vector<std::string> names;
  // With or without a trailing slash the listing is the same.
  for (const std::string& folder : {this->dir.Path(), this->dir.Path() + "/"}) {
    names.clear();
    this->files.ListFiles(folder, [&](const std::string& name) { names.push_back(name); });
    // Listing order is not fixed, so names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".hidden.gif", "b.htm", "link.htm",
                                               "name with space.png"}));
  }
  EXPECT_TRUE(this->files.IsFolder(file("images")));
  EXPECT_FALSE(this->files.IsFolder(file("b.htm")));
  names.clear();
  this->files.ListFiles(file("missing"), [&](const std::string& name) { names.push_back(name); });
  this->files.ListFiles(file("b.htm"), [&](const std::string& name) { names.push_back(name); });
  // A missing folder or a path that is a file lists nothing and does not throw.
  EXPECT_TRUE(names.empty());
}

TYPED_TEST_P(FileSystemContract, MakesMissingFoldersButNotOverAFile) {
  std::string deep = this->dir.File("a/b/c");
  // Every missing level of a/b/c is made in one call.
  EXPECT_TRUE(this->files.CreateFolders(deep));
  EXPECT_TRUE(this->files.IsFolder(deep));
  EXPECT_TRUE(this->files.CreateFolders(deep));  // already there
  WriteBytes(this->dir.File("f"), "x");
  // A file in the way, either as a parent or as the path itself, makes CreateFolders report false.
  EXPECT_FALSE(this->files.CreateFolders(this->dir.File("f/g")));
  EXPECT_FALSE(this->files.CreateFolders(this->dir.File("f")));
}

TYPED_TEST_P(FileSystemContract, FollowsSymbolicLinksToTheFileTheyLeadTo) {
  namespace fs = std::filesystem;
  auto file = [this](const char* name) { return this->dir.File(name); };
  fs::create_directory(file("real"));
  fs::create_directory(file("links"));
  WriteBytes(file("real/page.html"), "x");
  // A relative link counts from its own folder, not from the current one.
  fs::create_symlink("../real/page.html", file("links/relative"));
  // chain is a link to a link, so resolving must follow both steps and end on a path that is not a
  // link.
  fs::create_symlink(file("links/relative"), file("chain"));
  fs::create_symlink("nowhere.html", file("links/dangling"));
  auto same = [](const std::string& a, const std::string& b) {
    return fs::weakly_canonical(a) == fs::weakly_canonical(b);
  };
  EXPECT_TRUE(same(this->files.ResolveLinks(file("links/relative")), file("real/page.html")));
  EXPECT_TRUE(same(this->files.ResolveLinks(file("chain")), file("real/page.html")));
  EXPECT_FALSE(fs::is_symlink(this->files.ResolveLinks(file("chain"))));
  // A dangling link still resolves, relative to its own folder, to the path it names.
  EXPECT_EQ(this->files.ResolveLinks(file("links/dangling")), file("links/nowhere.html"));
  // A path that is no link, or that does not exist, comes back unchanged.
  EXPECT_EQ(this->files.ResolveLinks(file("real/page.html")), file("real/page.html"));
  EXPECT_EQ(this->files.ResolveLinks(file("missing")), file("missing"));

  // Two links that point at each other never end, which must fail as EFileError rather than loop.
  fs::create_symlink(file("loop2"), file("loop1"));
  fs::create_symlink(file("loop1"), file("loop2"));
  EXPECT_THROW(this->files.ResolveLinks(file("loop1")), platform::EFileError);
}

TYPED_TEST_P(FileSystemContract, TellsAFilesNamesAndOwner) {
  auto file = [this](const char* name) { return this->dir.File(name); };
  WriteBytes(file("a"), "x");
  platform::TFileIdentity one = this->files.Identity(file("a"));
  EXPECT_TRUE(one.Exists);
  // Links is the hard-link count: 1 for a new file, 2 once a second name exists.
  EXPECT_EQ(one.Links, 1u);
  EXPECT_EQ(one.Owner, ::geteuid());
  std::filesystem::create_hard_link(file("a"), file("b"));
  EXPECT_EQ(this->files.Identity(file("a")).Links, 2u);
  // A missing file gives Exists false rather than an error.
  EXPECT_FALSE(this->files.Identity(file("missing")).Exists);
}

TYPED_TEST_P(FileSystemContract, GivesAFileTheOwnerOfAnotherWhereAllowed) {
  auto file = [this](const char* name) { return this->dir.File(name); };
  WriteBytes(file("theirs"), "x");
  WriteBytes(file("mine"), "x");
  EXPECT_TRUE(this->files.CopyOwner(file("mine"), file("theirs")));  // the same owner already
  // A missing source counts as success.
  EXPECT_TRUE(this->files.CopyOwner(file("missing"), file("theirs")));
  if (::geteuid() != 0) {
    // Only root may give a file away; the files above are ours, so nothing else is testable.
    EXPECT_EQ(this->files.Identity(file("theirs")).Owner, ::geteuid());
    return;
  }
  // As root, give theirs other ids; copying owner and group to mine must then move both.
  ASSERT_EQ(::chown(file("theirs").c_str(), 4321, 8765), 0);
  EXPECT_TRUE(this->files.CopyOwner(file("theirs"), file("mine")));
  platform::TFileIdentity mine = this->files.Identity(file("mine"));
  EXPECT_EQ(mine.Owner, 4321u);
  EXPECT_EQ(mine.Group, 8765u);
}

TYPED_TEST_P(FileSystemContract, OverwritesAFileWhereItIs) {
  auto file = [this](const char* name) { return this->dir.File(name); };
  WriteBytes(file("a"), "a long old content");
  // A second hard link and the inode number show whether the file is rewritten where it is or
  // replaced by a new one.
  std::filesystem::create_hard_link(file("a"), file("b"));
  struct stat before {};
  ::stat(file("a").c_str(), &before);
  this->files.OverwriteFilePieces(file("a"), [](const platform::IFileSystem::TPieceWriter& write) {
    write("new ");
    write("text");
  });
  EXPECT_EQ(ReadBytes(file("a")), "new text");  // cut to the new length
  EXPECT_EQ(ReadBytes(file("b")), "new text");  // the other name shows it too
  struct stat after {};
  ::stat(file("a").c_str(), &after);
  // The same inode shows the file was written where it is, not replaced by a new file.
  EXPECT_EQ(after.st_ino, before.st_ino);

  // A file that cannot be opened is not made, and nothing is asked of the producer.
  bool asked = false;
  EXPECT_THROW(
      this->files.OverwriteFilePieces(
          file("missing"), [&](const platform::IFileSystem::TPieceWriter&) { asked = true; }),
      platform::EFileError);
  EXPECT_FALSE(asked);
  EXPECT_FALSE(this->files.Exists(file("missing")));
}

// A scratch file reads back what was written to it, in order, and shows no name in its folder
// even while it is open; a missing folder holds none.
TYPED_TEST_P(FileSystemContract, KeepsAScratchFileOutOfSight) {
  // The scratch file is made for a path in the test folder but must leave no entry there.
  auto scratch = this->files.CreateScratchFile(this->dir.File("out.rtf"));
  ASSERT_NE(scratch, nullptr);
  std::string written;
  for (int i = 0; i < 300; ++i) {
    // Lengths run from 1 to 9000 in an uneven pattern: i = 100 gives 9700 % 9000 + 1 = 701 bytes
    // of the letter 'w'.
    const std::string piece(static_cast<size_t>(i * 97 % 9000 + 1),
                            static_cast<char>('a' + i % 26));
    scratch->Write(piece);
    written += piece;
  }
  EXPECT_EQ(this->dir.FileCount(), 0);
  std::string read;
  int pieces = 0;
  scratch->ReadBack([&](std::string_view piece) {
    read += piece;
    ++pieces;
  });
  EXPECT_EQ(read, written);
  // Reading back must also come in more than one piece.
  EXPECT_GT(pieces, 1);
  // A folder that does not exist gives null rather than an exception.
  EXPECT_EQ(this->files.CreateScratchFile(this->dir.File("missing/out.rtf")), nullptr);
}

// Every test defined above is listed here so that each instantiation runs all of them.
REGISTER_TYPED_TEST_SUITE_P(FileSystemContract, FileFactsForTheDocumentWindow,
                            MakesMissingFoldersButNotOverAFile,
                            ListsTheFilesOfAFolderButNotItsFolders, ReadsFilesWithAnyBytesInPieces,
                            ReadingStopsWhenTheConsumerSaysSo,
                            ReadingMissingFilesAndFoldersFailsWithTheName,
                            TemporaryFilesAreUniqueAndInTheFolder, WriteRenameReplaceRemove,
                            WritesAFileInPieces, CopiesPermissionsOrGivesNewFilesOrdinaryOnes,
                            FollowsSymbolicLinksToTheFileTheyLeadTo, TellsAFilesNamesAndOwner,
                            GivesAFileTheOwnerOfAnotherWhereAllowed, OverwritesAFileWhereItIs,
                            KeepsAScratchFileOutOfSight);

}  // namespace quorel::test
