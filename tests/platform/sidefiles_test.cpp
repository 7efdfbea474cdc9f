// Side files: the user's copy wins over the installed one, which wins over the one beside the
// program; writing never touches the program folder.
#include "platform/sidefiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fileerror.h"
#include "platform/stdfilesystem.h"
#include "support/faultyfilesystem.h"
#include "support/tempdir.h"

namespace quorel {
namespace {

using test::ReadBytes;
using test::WriteBytes;

struct SideFiles : ::testing::Test {
  test::TTempDir dir;
  std::string program = dir.File("bin");
  std::string user = dir.File("home/.local/share/Quorel");
  platform::TStdFileSystem files;
  platform::TSideFiles side{files, user, program + "/"};
  void SetUp() override { std::filesystem::create_directories(program); }
};

TEST_F(SideFiles, ReadsTheUsersCopyFirstThenTheShippedOne) {
  EXPECT_EQ(side.ReadPath("Items.txt"), program + "/Items.txt");  // neither exists yet
  WriteBytes(program + "/Items.txt", "shipped");
  EXPECT_EQ(side.ReadPath("Items.txt"), program + "/Items.txt");
  std::filesystem::create_directories(user);
  WriteBytes(user + "/Items.txt", "mine");
  EXPECT_EQ(side.ReadPath("Items.txt"), user + "/Items.txt");
  // A folder of that name is no copy.
  std::filesystem::create_directories(user + "/Custom.txt");
  WriteBytes(program + "/Custom.txt", "shipped");
  EXPECT_EQ(side.ReadPath("Custom.txt"), program + "/Custom.txt");
}

TEST_F(SideFiles, AnInstalledProgramReadsItsDataFolderBeforeTheProgramFolder) {
  // bin/quorel with share/quorel beside bin, as the install rules lay it out.
  std::string data = dir.File("share/quorel");
  std::filesystem::create_directories(data + "/Syntax");
  EXPECT_EQ(side.InstalledFolder(), data + "/");
  // Nothing anywhere: the message names where the installed file belongs, not bin/.
  EXPECT_EQ(side.ReadPath("Readme.txt"), data + "/Readme.txt");
  WriteBytes(program + "/Readme.txt", "beside the program");
  EXPECT_EQ(side.ReadPath("Readme.txt"), program + "/Readme.txt");
  WriteBytes(data + "/Readme.txt", "installed");
  EXPECT_EQ(side.ReadPath("Readme.txt"), data + "/Readme.txt");
  std::filesystem::create_directories(user);
  WriteBytes(user + "/Readme.txt", "mine");
  EXPECT_EQ(side.ReadPath("Readme.txt"), user + "/Readme.txt");

  // Folders go the same way, and a file of the folder's name does not count.
  std::filesystem::create_directories(program + "/Syntax");
  EXPECT_EQ(side.ReadFolder("Syntax"), data + "/Syntax");
  WriteBytes(user + "/Syntax", "not a folder");
  EXPECT_EQ(side.ReadFolder("Syntax"), data + "/Syntax");
  std::filesystem::remove_all(data + "/Syntax");
  EXPECT_EQ(side.ReadFolder("Syntax"), program + "/Syntax");
  // The shipped folder is never the user's.
  std::filesystem::remove(user + "/Syntax");
  std::filesystem::create_directories(user + "/Syntax");
  EXPECT_EQ(side.ReadFolder("Syntax"), user + "/Syntax");
  EXPECT_EQ(side.ShippedFolder("Syntax"), program + "/Syntax");
  std::filesystem::create_directories(data + "/Syntax");
  EXPECT_EQ(side.ShippedFolder("Syntax"), data + "/Syntax");
}

TEST_F(SideFiles, TheInstalledFolderFollowsTheProgramWhereverItIs) {
  platform::TSideFiles moved{files, user, "/opt/tools/quorel/bin/"};
  EXPECT_EQ(moved.InstalledFolder(), "/opt/tools/quorel/share/quorel/");
  platform::TSideFiles noSlash{files, user, "/usr/bin"};
  EXPECT_EQ(noSlash.InstalledFolder(), "/usr/share/quorel/");
  // A build tree has no installed data: the folder beside the program stays the answer.
  EXPECT_EQ(side.ReadFolder("Syntax"), program + "/Syntax");
}

TEST_F(SideFiles, WritingMakesTheUsersFolderAndLeavesTheProgramFolderAlone) {
  WriteBytes(program + "/Custom.txt", "shipped");
  EXPECT_EQ(side.Write("Custom.txt", "my text"), user + "/Custom.txt");
  EXPECT_EQ(ReadBytes(user + "/Custom.txt"), "my text");
  EXPECT_EQ(ReadBytes(program + "/Custom.txt"), "shipped");
  EXPECT_EQ(side.ReadPath("Custom.txt"), user + "/Custom.txt");
  side.Write("Custom.txt", "changed");
  EXPECT_EQ(ReadBytes(user + "/Custom.txt"), "changed");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(program), {}), 1);
  // A name in a subfolder makes the subfolder too.
  EXPECT_EQ(side.Write("Syntax/CSS.sch", "scheme"), user + "/Syntax/CSS.sch");
  EXPECT_EQ(ReadBytes(user + "/Syntax/CSS.sch"), "scheme");
}

TEST_F(SideFiles, AFailedWriteNamesTheRealPathAndKeepsTheOldFile) {
  // The user's folder cannot be made where a file stands in its way.
  WriteBytes(dir.File("home"), "a file, not a folder");
  try {
    side.Write("Temp.html", "<p>");
    ADD_FAILURE() << "wrote";
  } catch (const platform::EFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Can't create folder " + user + ": Not a directory");
  }

  test::TTempDir other;
  test::TFaultyFileSystem faulty;
  platform::TSideFiles side2(faulty, other.Path(), program);
  WriteBytes(other.File("Custom.txt"), "old");
  faulty.FailWriteAfter = 2;
  try {
    side2.Write("Custom.txt", "new text");
    ADD_FAILURE() << "wrote";
  } catch (const platform::EFileError& e) {
    // The file once, with the reason, never the temporary file beside it.
    EXPECT_EQ(std::string(e.what()).rfind("Cannot save " + other.File("Custom.txt") + ": ", 0), 0u)
        << e.what();
    EXPECT_EQ(std::string(e.what()).find("Custom.txt", 0),
              std::string(e.what()).rfind("Custom.txt"))
        << e.what();
  }
  EXPECT_EQ(ReadBytes(other.File("Custom.txt")), "old");
  EXPECT_EQ(other.FileCount(), 1);
}

TEST(SideFileMessages, AVeryLongNameIsShortenedInTheMiddleAndTheReasonKept) {
  test::TTempDir dir;
  // A user folder deeper than a message has room for, in names the file system takes.
  const std::string part(100, 'u');
  const std::string user = dir.File(part + "/" + part + "/" + part);
  std::filesystem::create_directories(user);
  test::TFaultyFileSystem faulty;
  faulty.FailCreateTemp = true;
  platform::TSideFiles side(faulty, user, dir.File("bin/"));
  std::string message;
  try {
    side.Write("Custom.txt", "text");
  } catch (const platform::EFileError& e) {
    message = e.what();
  }
  EXPECT_LT(message.size(), 200u) << message;
  EXPECT_EQ(message.rfind("Cannot save " + dir.Path(), 0), 0u) << message;
  EXPECT_NE(message.find("uuu...uuu"), std::string::npos) << message;
  EXPECT_NE(message.find("uuu/Custom.txt: Permission denied"), std::string::npos) << message;

  // So is the folder that cannot be made, with its own reason.
  WriteBytes(user + "/Syntax", "a file in the way");
  try {
    platform::TStdFileSystem files;
    platform::TSideFiles(files, user, dir.File("bin/")).Write("Syntax/CSS.sch", "scheme");
    message.clear();
  } catch (const platform::EFileError& e) {
    message = e.what();
  }
  EXPECT_LT(message.size(), 200u) << message;
  EXPECT_EQ(message.rfind("Can't create folder " + dir.Path(), 0), 0u) << message;
  EXPECT_NE(message.find("uuu/Syntax: "), std::string::npos) << message;
}

}  // namespace
}  // namespace quorel
