// File errors in the user's language: each message is one translated text whose placeholders a
// translation may put in another order, and the reason inside it is translated too.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/fileerror.h"
#include "platform/safewrite.h"
#include "platform/stdfilesystem.h"
#include "platform/translate.h"
#include "support/tempdir.h"

namespace quorel::platform {
namespace {

// A catalogue that names the file last.
std::string Lookup(const char* context, const char* text) {
  const std::string english(text);
  // Texts of any other context pass through in English.
  if (std::string(context) != "FileErrors") return english;
  // These translations name the reason, %2, before the file, %1, so a message built by joining
  // pieces in English order would fail the checks.
  if (english == "Cannot open file \"%1\". %2") return "%2 - Öffnen von %1 misslungen";
  if (english == "Cannot save %1: %2") return "%2: Speichern von %1 misslungen";
  if (english == "it is a folder") return "ein Ordner";
  return english;
}

struct TranslatedFileErrors : ::testing::Test {
  // Installed for each test and removed in TearDown, so tests run later in the process see English
  // again.
  void SetUp() override { SetTextLookup(&Lookup); }
  void TearDown() override { SetTextLookup(nullptr); }
  test::TTempDir dir;
  TStdFileSystem files;
};

TEST_F(TranslatedFileErrors, AMessageTakesTheTranslationsOrderAndKeepsTheSystemsReason) {
  const std::string missing = dir.File("missing.htm");
  try {
    files.ReadWholeFile(missing);
    FAIL() << "read a missing file";
  } catch (const EFileError& e) {
    // The system's reason for a missing file is not in the catalogue, so it stays as the C library
    // gives it.
    const std::string reason = std::strerror(ENOENT);
    EXPECT_EQ(e.Reason(), reason);
    const std::string message = e.what();
    EXPECT_EQ(message.rfind(reason + " - Öffnen von ", 0), 0u) << message;
    EXPECT_NE(message.find("missing.htm misslungen"), std::string::npos) << message;
  }
}

TEST_F(TranslatedFileErrors, AReasonOfTheProgramsOwnIsTranslatedWhereItIsGiven) {
  const std::string folder = dir.File("site");
  std::filesystem::create_directory(folder);
  try {
    // Saving over a folder fails with the program's own reason, which the catalogue turns into
    // "ein Ordner".
    SafeWriteFile(files, folder, "<p>");
    FAIL() << "saved over a folder";
  } catch (const EFileError& e) {
    EXPECT_EQ(e.Reason(), "ein Ordner");
    const std::string message = e.what();
    EXPECT_EQ(message.rfind("ein Ordner: Speichern von ", 0), 0u) << message;
    EXPECT_NE(message.find("site misslungen"), std::string::npos) << message;
  }
  // The folder itself is left in place.
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
}  // namespace quorel::platform
