// Attribute documents: the style table of the attribute parser, the attributes object, and
// imported pieces entering a store with their formatting.
#include <gtest/gtest.h>

#include <memory>

#include "engine/memosource.h"
#include "richtext/attributeparser.h"
#include "richtext/importinsert.h"
#include "support/testparser.h"

namespace quorel {
namespace {

// Builds attribute values that differ only in font name and colour, so each new TColor(i) is a
// formatting the parser has not seen yet.
TAttributeValues Colored(TColor color, std::string name = "Arial") {
  TAttributeValues v;
  v.Name = std::move(name);
  v.Color = color;
  return v;
}

// The view's own look; passed first to TAttributeParser, it is style 0.
TAttributeValues Base() { return Colored(clBlack, "Courier New"); }
// The address look (blue, underlined Courier New), which the parser keeps at style 12.
TAttributeValues Url() {
  TAttributeValues url = Colored(clBlue, "Courier New");
  url.Style = {fsUnderline};
  return url;
}

// Styles are handed out in order 0, 1, 2 and so on, but index 12 is held for Url(), so colour 12,
// the thirteenth formatting, gets 13. Asking for a formatting already in the table returns its old
// index rather than a duplicate. That gives 14 styles, indices 0 to 13.
TEST(AttributeParser, StylesAreFoundOrAddedWithTwelveKeptForAddresses) {
  TAttributeParser parser(Base(), Url());
  EXPECT_EQ(parser.StyleFor(Base()), 0);
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(parser.StyleFor(Colored(TColor(i))), i);
  // The 13th formatting: 12 goes to the address style first.
  EXPECT_EQ(parser.StyleFor(Colored(TColor(12))), 13);
  EXPECT_EQ(parser.Style(12), Url());
  EXPECT_EQ(parser.StyleFor(Colored(TColor(5))), 5) << "the same formatting again";
  EXPECT_EQ(parser.StyleFor(Url()), 12);
  EXPECT_EQ(parser.StyleCount(), 14);
  // Fonts and backgrounds come from the table; outside it the view's own (12: none).
  EXPECT_EQ(parser.GetFont(13)->Color, TColor(12));
  EXPECT_EQ(parser.GetFont(200)->Name, "Courier New");
  // In a fresh parser no style 12 has been added yet, so it has neither a font nor a background
  // colour there, while style 7 reports clWindow as its background.
  TAttributeParser fresh(Base(), Url());
  EXPECT_EQ(fresh.GetFont(12), nullptr);
  TColor back = 0;
  EXPECT_FALSE(fresh.GetBackColor(12, back));
  EXPECT_TRUE(fresh.GetBackColor(7, back));
  EXPECT_EQ(back, clWindow);
}

// Fills the table up to 256 styles, as many as one style byte per character can index, so every
// later new formatting overflows.
struct FullTable : ::testing::Test {
  TMemoSource store;
  TAttributeParser parser{Base(), Url(), &store};
  void SetUp() override {
    store.SetSyntaxParser(&parser);
    store.LoadFromBuffer("abc");
    for (int i = 1; parser.StyleCount() < 256; ++i) parser.StyleFor(Colored(TColor(i)));
    // The text uses styles 1 and 2 only.
    store.GetLineColors(0);
    // Marks the line's three characters with styles 1, 2, 1, so those two styles count as in use
    // and may not be reused.
    store.ReplaceColors(0, 1, std::string{char(1), char(2), char(1)});
  }
  // Detaches the parser because the store holds a pointer to it, and parser, declared after store,
  // is destroyed first.
  void TearDown() override { store.SetSyntaxParser(nullptr); }
};

// With undo on and ResetOnOverFlow left off, an overflow does not reuse a style: the new
// formatting gets the plain style 0.
TEST_F(FullTable, WithUndoOnANewFormattingFallsBackToPlain) {
  ASSERT_TRUE(store.AllowUndo());
  EXPECT_EQ(parser.StyleFor(Colored(0x123456)), 0);
}

// Styles 1 and 2 are in use, so reuse starts at 3, then 4. Colour 3 lost its style when 3 was
// overwritten, so it is new again and takes 5.
TEST_F(FullTable, ReusingTakesTheLowestStyleTheTextDoesNotUse) {
  parser.ResetOnOverFlow = true;
  EXPECT_EQ(parser.StyleFor(Colored(0x123456)), 3);
  EXPECT_EQ(parser.Style(3).Color, TColor(0x123456));
  EXPECT_EQ(parser.StyleFor(Colored(0x123456)), 3);
  EXPECT_EQ(parser.StyleFor(Colored(0x654321)), 4);
  EXPECT_EQ(parser.StyleFor(Colored(TColor(3))), 5) << "the overwritten look is new again";
  store.SetAllowUndo(false);  // without undo reuse needs no permission
  parser.ResetOnOverFlow = false;
  EXPECT_EQ(parser.StyleFor(Colored(0x111111)), 6);
}

// After a reset only style 0 is left and every character goes back to it, so the next formatting
// gets 1.
TEST_F(FullTable, ResetLeavesStyleZeroAndPlainText) {
  parser.ResetStyles();
  EXPECT_EQ(parser.StyleCount(), 1);
  EXPECT_EQ(store.GetLineColors(0), std::string(3, '\0'));
  EXPECT_EQ(parser.StyleFor(Colored(0x123456)), 1);
  EXPECT_TRUE(parser.HasAttributes());
}

// A change outside BeginUpdate/EndUpdate is reported at once with its own mask bit. Changes inside
// the update are reported once at EndUpdate, with their bits ORed together. Setting a value it
// already has reports nothing.
TEST(MemoAttributes, ChangesAreReportedOnceOutsideAnUpdate) {
  TMemoAttributes attributes;
  std::vector<unsigned> masks;
  attributes.OnChanged = [&](const TAttributeValues&, unsigned mask) { masks.push_back(mask); };
  attributes.SetBold(true);
  attributes.BeginUpdate();
  attributes.SetColor(clRed);
  attributes.SetSize(20);
  attributes.EndUpdate();
  attributes.SetSize(20);  // unchanged: nothing
  EXPECT_EQ(masks, (std::vector<unsigned>{abBold, abColor | abSize}));
  // With a mixed selection an unchanged value is applied all the same.
  attributes.IsUniform = [](unsigned, const TAttributeValues&) { return false; };
  attributes.SetSize(20);
  EXPECT_EQ(masks.back(), unsigned{abSize});

  TAttributeValues bold = Colored(clRed);
  bold.Style = {fsBold, fsItalic};
  TAttributeValues plain = Colored(clBlue, "Times");
  // Merged takes from `bold` only the fields in the mask. abBold brings over bold but not italic,
  // while abStyle copies the whole style set.
  TAttributeValues merged = plain.Merged(bold, abBold | abColor);
  EXPECT_EQ(merged.Color, clRed);
  EXPECT_EQ(merged.Name, "Times");
  EXPECT_EQ(merged.Style, TFontStyles{fsBold});
  EXPECT_EQ(plain.Merged(bold, abStyle).Style, (TFontStyles{fsBold, fsItalic}));
}

// An importer that hands over scripted pieces.
class TScriptedImporter : public TVrelImporter {
 public:
  struct TPiece {
    TImportPieceKind Kind;
    std::string Text;
    TImportAttributes Attributes;
  };
  // Played back in order by Import, whatever data it is given.
  std::vector<TPiece> Pieces;
  bool Known = true;
  // Known decides whether ImportInto takes the pieces or treats the data as plain lines.
  bool Recognises(std::string_view) const override { return Known; }
  void Import(std::string_view) override {
    for (const TPiece& p : Pieces) OnPiece(p.Kind, p.Text, p.Attributes);
  }
};

// Same font and size as the fixture's target, so pieces with this look land in style 0.
TImportAttributes ViewLook() {
  TImportAttributes a;
  a.FontName = "Courier New";
  a.Size = 10;
  a.Color = 0;
  return a;
}

struct Import : ::testing::Test {
  TMemoSource store;
  std::unique_ptr<TAttributeParser> parser;
  TImportTarget target;
  TScriptedImporter importer;
  int attached = 0;
  void SetUp() override {
    target.Store = &store;
    target.Font.Name = "Courier New";
    target.Font.SetSize(10);
    target.Font.Color = clBlack;
    target.Color = clWhite;
    // Counts how often ImportInto turns the store into an attribute document. The new parser's
    // style 0 is built from the target's font and colour.
    target.AttachParser = [this]() -> TAttributeParser& {
      ++attached;
      parser = std::make_unique<TAttributeParser>(
          TAttributeValues::FromFont(target.Font, target.Color), Url(), &store);
      store.SetSyntaxParser(parser.get());
      return *parser;
    };
  }
  void TearDown() override { store.SetSyntaxParser(nullptr); }
};

TEST_F(Import, PiecesBecomeTextLinesTabsAndStyles) {
  store.LoadFromBuffer("[]");
  store.SetCaretPos(1, 0);
  TImportAttributes red = ViewLook();
  red.Color = clRed;
  TImportAttributes marked = ViewLook();
  marked.HasBack = true;
  marked.Back = clYellow;
  importer.Pieces = {{ipText, "plain ", ViewLook()},
                     {ipText, "red", red},
                     {ipLineBreak, "", red},
                     {ipTab, "", ViewLook()},
                     {ipText, "hi", marked}};
  ImportInto(target, importer, "data");
  EXPECT_EQ(attached, 1) << "a store without a parser becomes an attribute document";
  ASSERT_EQ(store.LineCount(), 2);
  EXPECT_EQ(store.Line(0), "[plain red");
  EXPECT_EQ(store.RawLine(1).substr(store.RawLine(1).size() - 3), "hi]");
  EXPECT_EQ(store.CaretPos().Y, 1);
  const std::string first = store.GetLineColors(0).str();
  int redStyle = static_cast<unsigned char>(first[7]);
  EXPECT_EQ(first.substr(0, 7), std::string(7, '\0')) << "the view's look is style 0";
  EXPECT_EQ(first.substr(7), std::string(3, char(redStyle)));
  EXPECT_EQ(parser->Style(redStyle).Color, clRed);
  std::string second = store.GetLineColors(1).str();
  int markedStyle = static_cast<unsigned char>(second[second.size() - 3]);
  EXPECT_EQ(parser->Style(markedStyle).BackColor, clYellow);
  EXPECT_EQ(second.back(), '\0') << "the bracket after the caret keeps its style";
  // One undo step takes it all back.
  store.Undo();
  EXPECT_EQ(store.LineCount(), 1);
  EXPECT_EQ(store.RawLine(0), "[]");
}

// The 6 characters of "bolder" share one style, so typed text takes the style of the text before
// it.
TEST_F(Import, TypingAfterFormattedTextContinuesIt) {
  TImportAttributes bold = ViewLook();
  bold.Style = {fsBold};
  importer.Pieces = {{ipText, "bold", bold}};
  ImportInto(target, importer, "data");
  store.SetCaretPos(4, 0);
  store.InsertText("er");
  EXPECT_EQ(store.GetLineColors(0), std::string(6, store.GetLineColors(0)[0]));
  EXPECT_TRUE(parser->Style(store.GetLineColors(0)[0]).Style.Contains(fsBold));
}

// Style 0 is the view's and 12 is the address style, leaving 254 of the 256 styles for colours.
// With 300 colours the later ones find no style free of the imported text and fall back to 0, so
// the last character is plain.
TEST_F(Import, AFullTableNeverTakesAStyleTheImportedTextUses) {
  store.SetAllowUndo(false);  // styles may be reused
  for (int i = 1; i <= 300; ++i) {
    TImportAttributes a = ViewLook();
    a.Color = TColor(i);
    importer.Pieces.push_back({ipText, "x", a});
  }
  ImportInto(target, importer, "data");
  const TLineColors& colors = store.GetLineColors(0);
  ASSERT_EQ(colors.size(), 300u);
  // The first 254 colours (12 is the address style) keep their own styles; the rest are plain.
  for (int i = 0; i < 300; ++i) {
    int style = static_cast<unsigned char>(colors[static_cast<size_t>(i)]);
    if (style != 0) {
      EXPECT_EQ(parser->Style(style).Color, TColor(i + 1)) << i;
    }
  }
  EXPECT_EQ(colors.back(), '\0');
}

// A store that already has its own highlighter keeps it: no parser is attached and the imported
// colours are dropped.
TEST_F(Import, AHighlightedDocumentTakesOnlyTheText) {
  test::TTestParser highlighter;
  store.SetSyntaxParser(&highlighter);
  TImportAttributes red = ViewLook();
  red.Color = clRed;
  importer.Pieces = {{ipText, "<b>", red}, {ipText, " x", ViewLook()}};
  ImportInto(target, importer, "data");
  EXPECT_EQ(attached, 0);
  EXPECT_EQ(store.RawLine(0), "<b> x");
  EXPECT_EQ(store.GetLineColors(0), std::string("\1\1\1\0\0", 5)) << "the parser colours it";
}

// Both CR LF and a bare LF end a line here, giving 3 lines. Empty data adds nothing.
TEST_F(Import, UnrecognisedDataArrivesAsPlainLines) {
  importer.Known = false;
  ImportInto(target, importer, "one\r\ntwo\nthree");
  EXPECT_EQ(store.LineCount(), 3);
  EXPECT_EQ(store.RawLine(2), "three");
  EXPECT_EQ(attached, 0);
  ImportInto(target, importer, "");  // nothing at all
  EXPECT_EQ(store.LineCount(), 3);
}

TEST_F(Import, AThousandLinesAreOneUndoStepOfAFewRecords) {
  store.LoadFromBuffer("head tail\r\nnext");
  store.SetCaretPos(5, 0);
  const std::string before = store.SaveToString();
  const int records = store.UndoList().Count();
  TImportAttributes bold = ViewLook();
  bold.Style = {fsBold};
  for (int i = 0; i < 1000; ++i) {
    importer.Pieces.push_back({ipText, "line " + std::to_string(i), i % 2 ? bold : ViewLook()});
    importer.Pieces.push_back({ipText, " end", ViewLook()});
    importer.Pieces.push_back({ipLineBreak, "", ViewLook()});
  }
  ImportInto(target, importer, "data");
  ASSERT_EQ(store.LineCount(), 1002);
  EXPECT_EQ(store.RawLine(0), "head line 0 end");
  EXPECT_EQ(store.RawLine(1000), "tail");
  // The whole text plus every line's style bytes, so undo and redo can be checked for formatting
  // too.
  auto imported = [&] {
    std::string all = store.SaveToString();
    for (int y = 0; y < store.LineCount(); ++y) all += store.GetLineColors(y).str() + "/";
    return all;
  };
  const std::string after = imported();
  EXPECT_LT(store.UndoList().Count() - records, 30)
      << "the lines between the first and the last are one";
  const int boldStyle = static_cast<unsigned char>(store.GetLineColors(501)[0]);
  EXPECT_TRUE(parser->Style(boldStyle).Style.Contains(fsBold));
  EXPECT_EQ(store.GetLineColors(501).str(), std::string(8, char(boldStyle)) + std::string(4, '\0'));

  store.Undo();
  EXPECT_EQ(store.SaveToString(), before);
  EXPECT_EQ(store.UndoList().Count(), records) << "one step";
  store.Redo();
  EXPECT_EQ(imported(), after);
}

// In block selection mode each imported line goes into the next line at the same column, 1. A
// third line is added and padded with a blank up to that column.
TEST_F(Import, AColumnBlockImportKeepsItsColumn) {
  store.LoadFromBuffer("ab\r\ncd");
  store.SetBlockOption(bkBlockSel);
  store.SetCaretPos(1, 0);
  importer.Pieces = {{ipText, "X", ViewLook()},
                     {ipLineBreak, "", ViewLook()},
                     {ipText, "Y", ViewLook()},
                     {ipLineBreak, "", ViewLook()},
                     {ipText, "Z", ViewLook()}};
  ImportInto(target, importer, "data");
  ASSERT_EQ(store.LineCount(), 3);
  EXPECT_EQ(store.RawLine(0), "aXb");
  EXPECT_EQ(store.RawLine(1), "cYd");
  EXPECT_EQ(store.Line(2), " Z");
}

}  // namespace
}  // namespace quorel
