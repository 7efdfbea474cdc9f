// Files stay as written: opening and saving a page without an edit gives its bytes back, and an
// edit changes only the line it touched. The pages are in tests/data/aswritten.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/filecharset.h"
#include "engine/memosource.h"
#include "engine/vrelerror.h"
#include "support/golden.h"
#include "support/storehelpers.h"
#include "support/tempdir.h"

namespace quorel {
namespace {

using namespace std::string_literals;
using test::ReadBytes;
using test::TTempDir;
using test::WriteBytes;

std::vector<std::string> Pages() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(test::TestDataPath("aswritten")))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string PagePath(const std::string& name) { return test::TestDataPath("aswritten/" + name); }

// The pieces of `text` that each hold one line with its line end.
std::vector<std::string> LinesWithEnds(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    pieces.push_back(text.substr(start, i + 1 - start));
    start = i + 1;
  }
  if (start < text.size()) pieces.push_back(text.substr(start));
  return pieces;
}

// A file's bytes as UTF-8 text, so that lines of any character set can be compared.
std::string AsText(const std::string& bytes, const std::string& charset) {
  if (charset.empty()) return bytes;
  std::string_view body(bytes);
  if (!ByteOrderMarkOf(charset).empty() && body.starts_with(ByteOrderMarkOf(charset)))
    body.remove_prefix(2);
  TCharsetConverter converter("UTF-8", charset);
  std::string out;
  size_t badAt = 0;
  EXPECT_TRUE(converter.Convert(body, out, badAt)) << charset << " at " << badAt;
  return out;
}

TEST(AsWritten, EveryPageSavesBackByteForByte) {
  const std::vector<std::string> pages = Pages();
  ASSERT_GE(pages.size(), 15u);
  TTempDir dir;
  for (const std::string& name : pages) {
    TMemoSource store;
    store.LoadFromFile(PagePath(name));
    store.SaveToFile(dir.File(name));
    EXPECT_EQ(ReadBytes(dir.File(name)), ReadBytes(PagePath(name))) << name;
  }
}

// Any bytes at all come back unedited: the same rule the fuzz target checks, on random texts
// made of the bytes that matter (line ends, blanks, NUL, byte-order mark pieces, declarations).
TEST(AsWritten, RandomBytesSaveBackByteForByte) {
  const std::vector<std::string> pieces = {"a",
                                           " ",
                                           "\t",
                                           "\r",
                                           "\n",
                                           "\r\n",
                                           "\0"s,
                                           "\xEF\xBB\xBF",
                                           "\xFF\xFE",
                                           "\xFE\xFF",
                                           "\x80",
                                           "\xC3\xA9",
                                           "<meta charset=\"shift_jis\">",
                                           "<meta charset=\"iso-8859-2\">",
                                           "\x82\xA0",
                                           "\xD8"};
  std::mt19937 random(44);
  for (int round = 0; round < 5000; ++round) {
    std::string bytes;
    const int count = static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i) bytes += pieces[random() % pieces.size()];
    TMemoSource store;
    store.LoadFromBuffer(bytes);
    ASSERT_EQ(store.SaveToString(), bytes) << "round " << round;
  }
}

// What each page opens as: the name the status bar shows and whether its line ends are mixed.
TEST(AsWritten, PagesOpenInTheirEncodingAndLineEnds) {
  struct TCase {
    const char* Page;
    const char* Encoding;
    TOutFormatType LineEnd;
    bool Mixed;
    int Lines;
  };
  const TCase cases[] = {
      {"tab-indented.html", "UTF-8", ofUnix, false, 12},
      {"trailing-blanks.html", "UTF-8", ofWindows, false, 4},
      {"nul-bytes.txt", "UTF-8", ofUnix, false, 3},
      {"crlf-no-final.html", "UTF-8", ofWindows, false, 5},
      {"cr.html", "UTF-8", ofMac, false, 5},
      {"mixed-line-ends.html", "UTF-8", ofWindows, true, 9},
      {"utf8-bom.html", "UTF-8", ofWindows, false, 3},
      {"utf16le.html", "UTF-16 LE", ofWindows, false, 6},
      {"utf16be.html", "UTF-16 BE", ofUnix, false, 6},
      {"shift_jis.html", "SHIFT_JIS", ofWindows, false, 6},
      {"iso-8859-2.html", "ISO-8859-2", ofUnix, false, 6},
      {"windows-1252.html", "Windows-1252", ofWindows, false, 3},
  };
  for (const TCase& c : cases) {
    TMemoSource store;
    store.LoadFromFile(PagePath(c.Page));
    EXPECT_EQ(store.EncodingName(), c.Encoding) << c.Page;
    EXPECT_EQ(store.OutFormat(), c.LineEnd) << c.Page;
    EXPECT_EQ(store.MixedLineEnds(), c.Mixed) << c.Page;
    EXPECT_EQ(store.LineCount(), c.Lines) << c.Page;
  }
  // Converted pages are UTF-8 text in the store.
  TMemoSource store;
  store.LoadFromFile(PagePath("utf16le.html"));
  EXPECT_TRUE(store.IsUtf8());
  EXPECT_EQ(store.RawLine(3), "\t<p>Grüße – 日本語 𝄞</p>  ");
  store.LoadFromFile(PagePath("shift_jis.html"));
  EXPECT_EQ(store.RawLine(3), "<p>日本語のページ</p>");
  store.LoadFromFile(PagePath("nul-bytes.txt"));
  EXPECT_EQ(store.RawLine(0), "abcd\0efgh\0"s);
  EXPECT_EQ(store.RawLine(2), "\0\0tail"s);
}

TEST(AsWritten, OneEditedLineChangesOnlyThatLine) {
  TTempDir dir;
  for (const std::string& name : Pages()) {
    TMemoSource store;
    store.LoadFromFile(PagePath(name));
    ASSERT_GE(store.LineCount(), 2) << name;
    store.SetCaretPos(0, 1);
    store.InsertText("x");
    store.MoveCaret(1, 0);  // leaving the line keeps its blanks
    store.SaveToFile(dir.File(name));
    const std::string charset = store.FileCharset();
    const std::vector<std::string> before =
        LinesWithEnds(AsText(ReadBytes(PagePath(name)), charset));
    const std::vector<std::string> after =
        LinesWithEnds(AsText(ReadBytes(dir.File(name)), charset));
    ASSERT_EQ(after.size(), before.size()) << name;
    for (size_t i = 0; i < before.size(); ++i)
      EXPECT_EQ(after[i], i == 1 ? "x" + before[i] : before[i]) << name << " line " << i + 1;
    if (!ByteOrderMarkOf(charset).empty()) {
      EXPECT_TRUE(ReadBytes(dir.File(name)).starts_with(ByteOrderMarkOf(charset))) << name;
    }
  }
}

// ---- Line ends ----

std::string Saved(TMemoSource& store) { return store.SaveToString(); }

TEST(AsWrittenLineEnds, TheFinalLineEndIsKeptOrLeftOutAsTheFileHadIt) {
  for (const std::string text : {"a\r\nb\r\n", "a\r\nb", "a\nb\n", "a\nb", "a\rb\r", "a\rb"}) {
    TMemoSource store;
    test::Load(store, text);
    EXPECT_EQ(Saved(store), text);
    // Also after an edit of the last line and after a new last line.
    store.SetCaretPos(1, 1);
    store.InsertText("c");
    store.SetCaretPos(2, 1);
    store.NewLine();
    store.InsertText("d");
    std::string expected = text;
    const std::string end = text.substr(1, text[1] == '\r' && text[2] == '\n' ? 2 : 1);
    expected.insert(expected.find('b') + 1, "c" + end + "d");
    EXPECT_EQ(Saved(store), expected) << "edited " << text;
  }
}

TEST(AsWrittenLineEnds, EachLineKeepsItsOwnAndNewLinesTakeTheDocuments) {
  TMemoSource store;
  test::Load(store, "a\r\nb\nc\rd\r\n");
  EXPECT_EQ(store.OutFormat(), ofWindows);
  EXPECT_TRUE(store.MixedLineEnds());
  // Enter at the end of "b": the line end typed is the document's; "b"'s own goes with the line
  // below it.
  store.SetCaretPos(1, 1);
  store.NewLine();
  store.InsertText("n");
  EXPECT_EQ(Saved(store), "a\r\nb\r\nn\nc\rd\r\n");
  // Enter at the start of "c" leaves an empty line with the document's line end above it.
  store.SetCaretPos(0, 3);
  store.SplitLine();
  EXPECT_EQ(Saved(store), "a\r\nb\r\nn\n\r\nc\rd\r\n");
}

TEST(AsWrittenLineEnds, JoiningTakesTheLowerLinesEndAndUndoGivesBothBack) {
  const std::string text = "a\nb\r\nc\rd\n";
  TMemoSource store;
  test::Load(store, text);
  EXPECT_EQ(store.OutFormat(), ofUnix);
  store.SetCaretPos(1, 1);
  store.DeleteChar();  // joins "b" and "c"
  EXPECT_EQ(Saved(store), "a\nbc\rd\n");
  store.SetCaretPos(1, 0);
  store.DeleteChar();
  EXPECT_EQ(Saved(store), "abc\rd\n");
  while (store.CanUndo()) store.Undo();
  EXPECT_EQ(Saved(store), text);
  while (store.CanRedo()) store.Redo();
  EXPECT_EQ(Saved(store), "abc\rd\n");
}

// Deleting across lines and deleting whole lines go through joins: undoing them gives every
// line its own line end back.
TEST(AsWrittenLineEnds, UndoingDeletionsAcrossLinesGivesTheFileBack) {
  const std::string text = "one\ntwo\r\nthree\rfour\nfive\r\nsix";
  TMemoSource store;
  test::Load(store, text);
  store.SetSelection(stStream, 1, 1, 2, 4);
  store.DeleteSelection();
  EXPECT_EQ(Saved(store), "one\ntve\r\nsix");
  store.SetCaretPos(0, 0);
  store.DeleteLine();
  EXPECT_EQ(Saved(store), "tve\r\nsix");
  while (store.CanUndo()) store.Undo();
  EXPECT_EQ(Saved(store), text);
}

TEST(AsWrittenLineEnds, ChoosingALineEndMakesEveryLineEndSo) {
  TMemoSource store;
  test::Load(store, "a\r\nb\nc");
  ASSERT_TRUE(store.MixedLineEnds());
  store.SetOutFormat(ofUnix);
  EXPECT_FALSE(store.MixedLineEnds());
  EXPECT_EQ(Saved(store), "a\nb\nc");
  // A line end at the end of the text only does not make the lines mixed when it is not saved.
  test::Load(store, "a\r\nb\nc\n");
  EXPECT_TRUE(store.MixedLineEnds());
  test::Load(store, "a\r\nb\r\n");
  EXPECT_FALSE(store.MixedLineEnds());
}

TEST(AsWrittenLineEnds, WithoutKeepingTheFilesFormLinesEndAlike) {
  TMemoSource store;
  store.SetKeepAsWritten(false);
  test::Load(store, "a\r\nb\nc\r\n");
  EXPECT_FALSE(store.MixedLineEnds());
  EXPECT_EQ(Saved(store), "a\r\nb\r\nc");
  store.SetKeepAsWritten(true);
  EXPECT_TRUE(store.MixedLineEnds());
  EXPECT_EQ(Saved(store), "a\r\nb\nc\r\n");
}

// ---- NUL and other control bytes ----

TEST(AsWrittenControlBytes, AreCharactersForEditingAndCopying) {
  TMemoSource store;
  test::Load(store, "ab\0cd\x01\nx"s);
  EXPECT_EQ(store.LineLength(0), 6);
  store.SetCaretPos(3, 0);
  store.DeleteChars(1);
  EXPECT_EQ(store.RawLine(0), "ab\0d\x01"s);
  store.SelectAll();
  EXPECT_EQ(store.SelectedText(), "ab\0d\x01\r\nx"s);
}

// ---- Character sets ----

TEST(AsWrittenCharsets, ACharacterTheFileCannotHoldStopsTheSaveBeforeAnythingIsWritten) {
  TTempDir dir;
  const std::string path = dir.File("page.html");
  WriteBytes(path, ReadBytes(PagePath("iso-8859-2.html")));
  TMemoSource store;
  store.LoadFromFile(path);
  EXPECT_FALSE(store.FindUnsavable());
  store.SetCaretPos(3, 3);
  store.InsertText("ł€");  // ł is in ISO-8859-2, the euro sign is not
  auto bad = store.FindUnsavable();
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->Line, 3);
  EXPECT_EQ(bad->Character, "€");
  try {
    store.SaveToFile(path);
    ADD_FAILURE() << "the save went through";
  } catch (const EVrelError& e) {
    EXPECT_STREQ(e.what(),
                 "Line 4 holds \"€\" (U+20AC), which ISO-8859-2 cannot hold: the file was not "
                 "saved.");
  }
  EXPECT_EQ(ReadBytes(path), ReadBytes(PagePath("iso-8859-2.html")));
  EXPECT_EQ(dir.FileCount(), 1);
  // Without it the edit is saved in the page's character set.
  store.SetCaretPos(4, 3);
  store.DeleteChars(1);
  store.SaveToFile(path);
  EXPECT_NE(ReadBytes(path).find("<p>\xB3Za"), std::string::npos);  // ł is B3 in ISO-8859-2
}

TEST(AsWrittenCharsets, Utf16HoldsEverythingAndKeepsItsMark) {
  TMemoSource store;
  store.LoadFromFile(PagePath("utf16be.html"));
  EXPECT_FALSE(store.FindUnsavable());
  EXPECT_TRUE(store.ByteOrderMark());
  store.SetCaretPos(0, 0);
  store.InsertText("€𝄞");
  std::string saved = Saved(store);
  EXPECT_TRUE(saved.starts_with("\xFE\xFF\x20\xAC\xD8\x34\xDD\x1E\0<"s));
}

TEST(AsWrittenCharsets, ADeclarationTheBytesDoNotBearOutKeepsTheBytes) {
  // Declared Shift_JIS, but the bytes are not: nothing is converted, nothing is lost.
  const std::string bytes = "<meta charset=\"shift_jis\">\n\x82\xA0\xFF\xFE\x80\n";
  TMemoSource store;
  test::Load(store, bytes);
  EXPECT_EQ(store.FileCharset(), "");
  EXPECT_EQ(Saved(store), bytes);
  // A page declaring UTF-16 without its byte-order mark is not UTF-16.
  test::Load(store, "<meta charset=\"utf-16le\">\r\n<p>ab</p>\r\n");
  EXPECT_EQ(store.FileCharset(), "");
  EXPECT_EQ(store.RawLine(1), "<p>ab</p>");
  // A name the system does not know is not converted either.
  test::Load(store, "<meta charset=\"x-no-such-set\">\n\xE9\n");
  EXPECT_EQ(store.FileCharset(), "");
  EXPECT_EQ(store.EncodingName(), "Windows-1252");
}

TEST(AsWrittenCharsets, AUtf16FileReadInPiecesIsTheSame) {
  std::string text = "\xFF\xFE"s;
  for (int i = 0; i < 30000; ++i) {
    std::string line = "<p>line " + std::to_string(i) + " – ü</p>\r\n";
    TCharsetConverter converter(kUtf16Le, "UTF-8");
    size_t badAt = 0;
    ASSERT_TRUE(converter.Convert(line, text, badAt));
  }
  TTempDir dir;
  WriteBytes(dir.File("big.html"), text);
  TMemoSource store;
  store.LoadFromFile(dir.File("big.html"));
  EXPECT_EQ(store.LineCount(), 30000);
  EXPECT_EQ(store.RawLine(29999), "<p>line 29999 – ü</p>");
  store.SaveToFile(dir.File("again.html"));
  EXPECT_EQ(ReadBytes(dir.File("again.html")), text);
}

// ---- Loading a recovery journal's text ----

TEST(AsWrittenOwnText, KeepsEveryByteWhateverTheSwitchSays) {
  const std::string text = "\tone  \r\ntwo\n<meta charset=\"shift_jis\">\xE6\x97\xA5\r\n";
  TMemoSource store;
  store.SetKeepAsWritten(false);
  store.LoadOwnText(text, ofWindows);
  EXPECT_EQ(store.RawLine(0), "\tone  ");
  EXPECT_EQ(store.FileCharset(), "");
  store.SetKeepAsWritten(true);  // only so that saving writes the lines' own line ends
  EXPECT_EQ(Saved(store), text);
  // The document's line end is the one given, whatever the first line has.
  store.LoadOwnText("a\nb\r\nc", ofWindows);
  EXPECT_EQ(store.OutFormat(), ofWindows);
  EXPECT_EQ(Saved(store), "a\nb\r\nc");
  EXPECT_TRUE(store.MixedLineEnds());
}

}  // namespace
}  // namespace quorel
