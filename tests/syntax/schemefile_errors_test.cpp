// Scheme files that cannot be read: the reader's message with its line, the error box, and a
// scheme (and its parser's colouring) left as it was; files that cannot be opened or written.
#include <gtest/gtest.h>

#include <random>

#include "engine/vrelerror.h"
#include "platform/services.h"
#include "support/fakecatalogue.h"
#include "support/faultyfilesystem.h"
#include "support/golden.h"
#include "support/scripteddialogs.h"
#include "support/tempdir.h"
#include "syntax/htmlscheme.h"
#include "syntax/schemefile.h"
#include "syntax/syntaxparser.h"
#include "syntax/syntaxscheme.h"
#include "syntax/textstylefile.h"

namespace quorel {
namespace {

// The message SchemeFromText fails with, or "" when it reads the text.
std::string ReadError(const std::string& text) {
  // Only EVrelError is caught. Any other exception leaves this helper and fails the test that
  // called it.
  TSyntaxScheme s;
  try {
    SchemeFromText(text, s);
  } catch (const EVrelError& e) {
    return e.what();
  }
  return "";
}

struct TMalformed {
  const char* File;
  const char* Message;
};

const TMalformed kMalformed[] = {
    {"empty", "object expected on line 1"},
    {"wrong_header", "object expected on line 1"},
    {"binary_junk", "object expected on line 1"},
    {"header_without_class", "Identifier expected on line 2"},
    {"truncated", "Identifier expected on line 16"},
    {"truncated_in_string", "Invalid string constant on line 2"},
    {"truncated_in_collection", "Identifier expected on line 40"},
    {"no_end", "Identifier expected on line 3"},
    {"string_across_lines", "Invalid string constant on line 2"},
    {"code_without_digits", "Invalid string constant on line 2"},
    {"code_beyond_a_byte", "Invalid string constant on line 2"},
    {"code_huge", "Invalid string constant on line 2"},
    {"missing_equals", "''='' expected on line 2"},
    {"item_after_end", "item expected on line 6"},
    {"collection_not_closed", "Identifier expected on line 5"},
    {"collection_closed_twice", "Identifier expected on line 2"},
    {"list_not_closed", "Invalid property value on line 3"},
    {"no_value", "Invalid property value on line 2"},
    {"zero_byte", "Invalid property value on line 2"},
    {"plus_without_string", "String expected on line 3"},
    {"set_without_comma", "'','' expected on line 4"},
    {"set_with_symbol", "Identifier expected on line 2"},
    {"odd_binary", "Invalid binary value on line 2"},
    {"binary_not_hex", "Invalid binary value on line 2"},
    {"order_not_a_number", "Number expected on line 3"},
    {"order_not_closed", "'']'' expected on line 4"},
};

class MalformedSchemeFile : public ::testing::TestWithParam<TMalformed> {};

// A failed load shows exactly one error box with an OK button that names the path, and rethrows
// the reader's message. The parser's scheme must still equal the built-in HTML one, and the
// counting callback must not run.
TEST_P(MalformedSchemeFile, FailsWithTheReadersMessageAndChangesNothing) {
  std::string path =
      test::TestDataPath(std::string("schemes/malformed/") + GetParam().File + ".sch");
  test::TScriptedDialogs dialogs;
  // Only the dialogs are replaced; WithDefaults fills in the other services.
  platform::TServices services = platform::WithDefaults({.Dialogs = &dialogs});
  TSyntaxParser parser;
  BuildHtmlScheme(parser.SyntaxScheme());
  int recoloured = 0;
  parser.AddClient(
      &recoloured, [&](TSimpleParser&) { ++recoloured; }, [](TSimpleParser&) {});
  // A second built-in scheme, untouched, to compare the parser's scheme with after the failed
  // load.
  TSyntaxScheme html;
  BuildHtmlScheme(html);

  try {
    parser.SyntaxScheme().LoadFromFile(path, services);
    ADD_FAILURE() << "read without error";
  } catch (const EVrelError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().Message);
  }
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].Kind, platform::mkError);
  EXPECT_EQ(dialogs.Messages()[0].Buttons, platform::mbOK);
  EXPECT_EQ(dialogs.Messages()[0].Text, "Can't read syntax scheme from file \"" + path + "\".");
  EXPECT_TRUE(parser.SyntaxScheme().SameContent(html));
  EXPECT_EQ(recoloured, 0);
  parser.RemoveClient(&recoloured);
}

// Each case is named after its file, so a failure names the damaged file.
INSTANTIATE_TEST_SUITE_P(Files, MalformedSchemeFile, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.File); });

TEST(MalformedSchemeText, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  std::string deep = "object TPersHolder\n  P.X = " + std::string(200000, '(');
  EXPECT_EQ(ReadError(deep), "Invalid property value on line 2");
  std::string items = "object TPersHolder\n  P.X = ";
  for (int i = 0; i < 50000; ++i) items += "<item X = ";
  EXPECT_EQ(ReadError(items), "Invalid property value on line 2");
  std::string objects;
  for (int i = 0; i < 50000; ++i) objects += "object A: B\n";
  EXPECT_EQ(ReadError(objects), "Invalid property value on line 66");
}

// Numbers beyond their range do not stop the read. ID (one below the smallest int) and ParentID
// (hex wider than 64 bits) end as -1, and the name set to 1e999999 ends empty. FIText holds
// exactly the largest int and keeps it, so the limit is the int range.
TEST(MalformedSchemeText, HugeNumbersAreValuesOfNoProperty) {
  TSyntaxScheme s;
  SchemeFromText(
      "object TPersHolder\n  P.SyntaxVersion = 2\n  P.SyntaxVersion = "
      "99999999999999999999999999999\n"
      "  P.SyntaxBlocks = <\n    item\n      ID = -2147483649\n      FIText = 2147483647\n"
      "      ParentID = $FFFFFFFFFFFFFFFFFFFF\n    end>\n  P.Name = 1e999999\nend\n",
      s);
  EXPECT_EQ(s.SyntaxVersion, 3);
  ASSERT_EQ(s.SyntaxBlocks.size(), 1u);
  EXPECT_EQ(s.SyntaxBlocks[0].ID, -1);
  EXPECT_EQ(s.SyntaxBlocks[0].FIText, 2147483647);
  EXPECT_EQ(s.SyntaxBlocks[0].ParentID, -1);
  EXPECT_EQ(s.Name, "");
}

// Random bytes, and valid files with bytes flipped or cut short, fail with a reader's message or
// read; they never end the program.
TEST(MalformedSchemeText, DamagedFilesGiveAMessageOrAScheme) {
  // The fixed seed 12 makes the 400 rounds the same on each run. Each round fails with a message
  // that names a line, or reads.
  std::string html = test::ReadBytes(test::TestDataPath("schemes/html.sch"));
  std::mt19937 random(12);
  for (int round = 0; round < 400; ++round) {
    std::string text = html;
    // Round mod 4 picks the damage: 0 gives up to 299 random bytes, 1 cuts the file short, and 2
    // and 3 overwrite bytes.
    if (round % 4 == 0) {
      text.assign(random() % 300, '\0');
      for (char& c : text) c = static_cast<char>(random());
    } else if (round % 4 == 1) {
      text.resize(random() % text.size());
    } else {
      // Round 2 overwrites 3 bytes, round 3 overwrites 4, and so on up to 7.
      for (int k = 0; k < 1 + round % 7; ++k)
        text[random() % text.size()] = static_cast<char>(random());
    }
    std::string message = ReadError(text);
    if (!message.empty()) {
      EXPECT_NE(message.find(" on line "), std::string::npos) << message;
    }
  }
}

// With these entries, ReadError("") gives "Zeile 1: object erwartet": "%1 on line %2" becomes
// "Zeile %2: %1", with %1 = "object erwartet" and %2 = 1.
TEST(MalformedSchemeText, ReadErrorsAreShownInTheUsersLanguage) {
  test::TFakeCatalogue german(
      {{{"SyntaxScheme", "%1 on line %2"}, "Zeile %2: %1"},
       {{"SyntaxScheme", "%1 expected"}, "%1 erwartet"},
       {{"SyntaxScheme", "Not a colour scheme file: line %1 is not a style"},
        "Zeile %1: kein Stil"}});
  // The word the reader expects is the file's keyword, never translated.
  EXPECT_EQ(ReadError(""), "Zeile 1: object erwartet");
  // A message the catalogue lacks stays English inside the translated frame.
  EXPECT_EQ(ReadError("object TPersHolder\r\n  P.Name = ;\r\nend\r\n"),
            "Zeile 2: Invalid property value");
  // A style line with only a font name and size lacks the style's other fields. The text-style
  // reader fails with its own message, translated through the same catalogue.
  try {
    TextStylesFromText("Whitespace=Courier New,10\r\n");
    ADD_FAILURE() << "read a style without its fields";
  } catch (const EVrelError& e) {
    EXPECT_STREQ(e.what(), "Zeile 1: kein Stil");
  }
}

// ---- Files ----

TEST(SchemeFileErrors, FileThatCannotBeOpenedShowsNoBoxOfTheLoaders) {
  // A file that cannot be opened throws "Cannot open file" with the system's reason, and no error
  // box is shown. The scheme keeps its content, so its name stays HTML.
  test::TScriptedDialogs dialogs;
  platform::TServices services = platform::WithDefaults({.Dialogs = &dialogs});
  test::TTempDir dir;
  TSyntaxScheme s;
  BuildHtmlScheme(s);
  const std::pair<std::string, std::string> unreadable[] = {
      {dir.File("missing.sch"), "No such file or directory"}, {dir.Path(), "it is a folder"}};
  for (const auto& [path, reason] : unreadable) {
    try {
      s.LoadFromFile(path, services);
      ADD_FAILURE() << "opened " << path;
    } catch (const EVrelError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot open file " + path + ": " + reason);
    }
  }
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(s.Name, "HTML");
}

// Saving into a folder that does not exist throws "Cannot save" with the reason.
TEST(SchemeFileErrors, SaveThatFailsReportsAndKeepsTheOldFile) {
  test::TTempDir dir;
  TSyntaxScheme html;
  BuildHtmlScheme(html);
  std::string missing = dir.File("no/such/folder/x.sch");
  try {
    html.SaveToFile(missing);
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const EVrelError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot save " + missing + ": No such file or directory");
  }

  std::string path = dir.File("kept.sch");
  test::WriteBytes(path, "old scheme");
  test::TFaultyFileSystem faulty;
  // The faulty file system makes the second save fail partway through writing. The old bytes must
  // survive, and only one file may remain in the folder.
  faulty.FailWriteAfter = 100;
  platform::TServices services = platform::WithDefaults({.Files = &faulty});
  EXPECT_THROW(html.SaveToFile(path, services), EVrelError);
  EXPECT_EQ(test::ReadBytes(path), "old scheme");
  EXPECT_EQ(dir.FileCount(), 1);  // no temporary file left behind
}

// An older 5000-byte file is replaced whole: afterwards the file equals SchemeToText exactly, with
// none of the old bytes left, and no second file remains.
TEST(SchemeFileErrors, SaveReplacesAnExistingFile) {
  test::TTempDir dir;
  std::string path = dir.File("s.sch");
  test::WriteBytes(path, std::string(5000, 'x'));
  TSyntaxScheme html;
  BuildHtmlScheme(html);
  html.SaveToFile(path);
  EXPECT_EQ(test::ReadBytes(path), SchemeToText(html));
  EXPECT_EQ(dir.FileCount(), 1);
}

}  // namespace
}  // namespace quorel
