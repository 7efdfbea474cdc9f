// The scheme model: creation, clearing, version upgrade, free IDs and effective styles.
#include <gtest/gtest.h>

#include <cmath>

#include "syntax/commatext.h"
#include "syntax/htmlscheme.h"
#include "syntax/syntaxparser.h"
#include "syntax/syntaxscheme.h"
#include "syntax/textstyles.h"

namespace quorel {
namespace {

// A new scheme has one block, "Default" with ID 0, an empty font table and version 1. Prepare
// lifts the version to 3. Clear then removes every block, including Default, puts the version back
// to 1 and empties the name.
TEST(Scheme, NewHasOneDefaultBlockAndVersionOne) {
  TSyntaxScheme scheme;
  ASSERT_EQ(scheme.SyntaxBlocks.size(), 1u);
  EXPECT_EQ(scheme.SyntaxBlocks[0].Name, "Default");
  EXPECT_EQ(scheme.SyntaxBlocks[0].ID, 0);
  EXPECT_EQ(scheme.SyntaxVersion, 1);
  EXPECT_EQ(scheme.FontTable.Count(), 0);
  scheme.Prepare();
  EXPECT_EQ(scheme.SyntaxVersion, 3);
  scheme.Clear();
  EXPECT_TRUE(scheme.SyntaxBlocks.empty());
  EXPECT_EQ(scheme.SyntaxVersion, 1);
  EXPECT_EQ(scheme.Name, "");
}

// Clear first, so the three blocks pushed below are the only ones. Prepare must then number them
// and link them itself, since they arrive with the constructor's IDs and parents.
TEST(Scheme, VersionOneGetsIdsParentsAndStyleOwners) {
  TSyntaxScheme scheme;
  scheme.Clear();
  for (const char* name : {"Root", "A", "B"}) {
    TSyntaxBlock b;
    b.Name = name;
    scheme.SyntaxBlocks.push_back(b);
  }
  // Block 1 names style 3 through its text field. Block 2 names style 4 through its integer field
  // and style 5 through a comment delimiter. The checks on BlockID below therefore cover both a
  // block's own fields and its tokens' fonts.
  scheme.SyntaxBlocks[1].FIText = 3;
  scheme.SyntaxBlocks[2].FIIntNum = 4;
  TBlockToken comment;
  comment.LeftDelimiter = "/*";
  comment.RightDelimiter = "*/";
  comment.FontID = 5;
  scheme.SyntaxBlocks[2].MultiLineCommentDelimiters.push_back(comment);
  for (int id : {3, 4, 5}) {
    TAttrItem a;
    a.FontID = id;
    scheme.FontTable.Append(a);
  }
  // Prepare numbers the blocks by position (0, 1, 2) and makes block 0 the root with parent -1,
  // the others its children. It sets each style's BlockID to the block that uses it.
  scheme.Prepare();
  EXPECT_EQ(scheme.SyntaxBlocks[0].ID, 0);
  EXPECT_EQ(scheme.SyntaxBlocks[1].ID, 1);
  EXPECT_EQ(scheme.SyntaxBlocks[2].ID, 2);
  EXPECT_EQ(scheme.SyntaxBlocks[0].ParentID, -1);
  EXPECT_EQ(scheme.SyntaxBlocks[1].ParentID, 0);
  EXPECT_EQ(scheme.SyntaxBlocks[2].ParentID, 0);
  EXPECT_EQ(scheme.FontTable.Find(3)->BlockID, 1);
  EXPECT_EQ(scheme.FontTable.Find(4)->BlockID, 2);
  EXPECT_EQ(scheme.FontTable.Find(5)->BlockID, 2);
  EXPECT_EQ(scheme.SyntaxVersion, 3);
}

// Add gives the new entry the smallest FontID not in use. In an empty table the entry itself holds
// 0, so it gets 1.
TEST(Scheme, FreeIds) {
  TFontList table;
  EXPECT_EQ(table.Add().FontID, 1);  // the new entry itself counts as 0 while searching
  TFontList used;
  // With 0, 1, 2 and 4 taken, the first gap is 3.
  for (int id : {0, 1, 2, 4}) {
    TAttrItem a;
    a.FontID = id;
    used.Append(a);
  }
  EXPECT_EQ(used.Add().FontID, 3);
  // A fresh scheme's only block is Default with ID 0, so the first free block ID is 1.
  TSyntaxScheme scheme;
  EXPECT_EQ(scheme.FreeBlockID(), 1);
}

// Assign also copies the name. Changing a field in the copy afterwards makes the two differ, so
// the copy holds its own blocks and does not share the original's.
TEST(Scheme, AssignCopiesContentAndSchemesCompare) {
  TSyntaxScheme html;
  BuildHtmlScheme(html);
  TSyntaxScheme copy;
  copy.Assign(html);
  EXPECT_TRUE(copy.SameContent(html));
  EXPECT_EQ(copy.Name, "HTML");
  copy.SyntaxBlocks[1].FIText = 2;
  EXPECT_FALSE(copy.SameContent(html));
}

// The built-in HTML scheme holds Default and one child, "Tags". Its single block delimiter pair
// belongs to the block it opens, and it has an HTML comment and two one-line string delimiters.
// There are eight styles: style 5 is italic and style 1 is blue.
TEST(Scheme, BuiltInHtmlContent) {
  TSyntaxScheme html;
  BuildHtmlScheme(html);
  ASSERT_EQ(html.SyntaxBlocks.size(), 2u);
  const TSyntaxBlock& tags = html.SyntaxBlocks[1];
  EXPECT_EQ(tags.Name, "Tags");
  EXPECT_EQ(tags.ParentID, 0);
  ASSERT_EQ(tags.BlockDelimiters.size(), 1u);
  EXPECT_TRUE(tags.BlockDelimiters[0].DelimitersArePartOfBlock);
  EXPECT_EQ(tags.MultiLineCommentDelimiters[0].LeftDelimiter, "<!--");
  EXPECT_EQ(tags.SingleLineStringDelimiters.size(), 2u);
  EXPECT_EQ(html.FontTable.Count(), 8);
  EXPECT_EQ(html.FontTable.Find(5)->Font.Style, TFontStyles{fsItalic});
  EXPECT_EQ(html.FontTable.Find(1)->Font.Color, clBlue);
  EXPECT_EQ(html.SyntaxVersion, 3);
}

// The dark variant has the light one's styles, each readable on a dark window: a contrast of
// at least 4.5 to 1 (the usual rule for text) against a window of #1E1E1E.
TEST(Scheme, TheDarkBuiltInSchemeHasTheSameStylesReadableOnADarkWindow) {
  // Relative luminance: each 0–255 channel is scaled to 0–1, turned linear (a plain division at or
  // below 0.03928, a power curve above), and weighted so that green counts most.
  auto luminance = [](TColor rgb) {
    auto linear = [](int c) {
      const double v = c / 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(RedOf(rgb)) + 0.7152 * linear(GreenOf(rgb)) +
           0.0722 * linear(BlueOf(rgb));
  };
  // 0x1E is 30, so v = 0.1176 and the linear value is about 0.0130. The three weights sum to 1, so
  // the window's luminance is about 0.013. A style then needs a luminance of at least 4.5 × 0.063
  // − 0.05 ≈ 0.234.
  const double window = luminance(0x1E1E1E);
  TSyntaxScheme light, dark;
  BuildHtmlScheme(light);
  BuildHtmlScheme(dark, TSchemeShade::Dark);
  // The dark scheme is copied and each of its styles is given the light style's colour at the same
  // index. If the copy then matches the light scheme, colour was the only difference. The count
  // check below keeps the index valid in both tables.
  TSyntaxScheme recoloured;
  recoloured.Assign(dark);
  ASSERT_EQ(dark.FontTable.Count(), light.FontTable.Count());
  for (int i = 0; i < dark.FontTable.Count(); ++i) {
    const TAttrItem& style = dark.FontTable[i];
    recoloured.FontTable[i].Font.Color = light.FontTable[i].Font.Color;
    // Pure white would give (1 + 0.05) / 0.063 ≈ 16.7, so 4.5 leaves room for many light colours.
    const double contrast = (luminance(ColorToRgb(style.Font.Color)) + 0.05) / (window + 0.05);
    EXPECT_GE(contrast, 4.5) << "style " << style.FontID;
  }
  EXPECT_TRUE(recoloured.SameContent(light)) << "only the colours differ";
}

// Only the name of the default attribute is changed. Every style 0 to 7 still takes that name and
// a height of -11. GetBackColor reports a background for each style, and it is clWindow.
TEST(Styles, HtmlStylesTakeTheDefaultFontWithTheirOwnColours) {
  TSyntaxParser parser;
  BuildHtmlScheme(parser.SyntaxScheme());
  TAttrItem def = HtmlDefaultAttr();
  def.Font.Name = "Liberation Mono";
  parser.SetDefaultAttr(def);
  for (int id = 0; id <= 7; ++id) {
    const TFont* font = parser.GetFont(id);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Name, "Liberation Mono") << id;
    EXPECT_EQ(font->Height, -11) << id;
    TColor back = 0;
    EXPECT_TRUE(parser.GetBackColor(id, back));
    EXPECT_EQ(back, clWindow);
  }
  EXPECT_EQ(parser.GetFont(5)->Color, clGray);
  EXPECT_EQ(parser.GetFont(5)->Style, TFontStyles{fsItalic});
  EXPECT_EQ(parser.GetFont(6)->Color, clMaroon);
  // FontID 12 is the underlined URL style; unknown ones the substitute style.
  EXPECT_EQ(parser.GetFont(12)->Style, TFontStyles{fsUnderline});
  EXPECT_EQ(parser.GetFont(12)->Color, clWindowText);
  // 40 has no entry and gets a style with no font styles. -1 still takes the default font name.
  EXPECT_EQ(parser.GetFont(40)->Style, TFontStyles{});
  EXPECT_EQ(parser.GetFont(-1)->Name, "Liberation Mono");
}

// One table entry with FontID 12 is enough to replace the URL style. It is red with no underline,
// because the entry sets no style of its own.
TEST(Styles, ATableEntryForTwelveReplacesTheUrlStyle) {
  TSyntaxParser parser;
  TSyntaxScheme scheme;
  TAttrItem a;
  a.FontID = 12;
  a.Font.Color = clRed;
  scheme.FontTable.Append(a);
  parser.SetSyntaxScheme(scheme);
  EXPECT_EQ(parser.GetFont(12)->Color, clRed);
  EXPECT_EQ(parser.GetFont(12)->Style, TFontStyles{});
}

// Style 1 belongs to the root's text and turns both defaults off, so it has its own font and a
// yellow background. Style 2 belongs to the child, which keeps both defaults on.
TEST(Styles, FontAndBackgroundAreInheritedThroughTheBlockChain) {
  TSyntaxParser parser;
  TSyntaxScheme scheme;
  scheme.SyntaxBlocks[0].FIText = 1;
  TSyntaxBlock child;
  child.ID = 1;
  child.ParentID = 0;
  child.FIText = 2;
  scheme.SyntaxBlocks.push_back(child);
  TAttrItem rootStyle;
  rootStyle.FontID = 1;
  rootStyle.BlockID = 0;
  rootStyle.UseDefFont = false;
  rootStyle.UseDefBack = false;
  rootStyle.Font.Name = "Root Font";
  rootStyle.BackColor = clYellow;
  scheme.FontTable.Append(rootStyle);
  TAttrItem childStyle;
  childStyle.FontID = 2;
  childStyle.BlockID = 1;
  childStyle.Font.Color = clRed;
  scheme.FontTable.Append(childStyle);
  TAttrItem orphan;  // its block chain has no style of its own: the base values
  orphan.FontID = 3;
  orphan.BlockID = 7;
  scheme.FontTable.Append(orphan);
  parser.SetSyntaxScheme(scheme);

  // The child's own text style uses the defaults; its parent's has a font of its own.
  EXPECT_EQ(parser.GetFont(2)->Name, "Root Font");
  // Block 7 does not exist, so style 3 falls back to the base font name and the clWindow
  // background.
  EXPECT_EQ(parser.GetFont(3)->Name, "Courier New");
  TColor back = 0;
  parser.GetBackColor(2, back);
  EXPECT_EQ(back, clYellow);
  EXPECT_EQ(parser.GetFont(2)->Color, clRed);  // colour stays its own
  parser.GetBackColor(3, back);
  EXPECT_EQ(back, clWindow);
}

// Style 1 names "Tag" and the global list holds "tag", so the lookup here matches across case.
// MemoEnvOptions is shared by every test, so the list is saved first and put back at the end.
TEST(Styles, GlobalOptionsTakeNamedStyles) {
  TSyntaxParser parser;
  BuildHtmlScheme(parser.SyntaxScheme());
  parser.SyntaxScheme().FontTable.Find(1)->GlobalAttrID = "Tag";
  // The font table is edited in place through the reference, so Changed is called to announce it.
  parser.SyntaxScheme().Changed();
  TTextStyles saved = MemoEnvOptions().TextStyles;
  TTextStyle tag;
  tag.Name = "tag";
  tag.Font.Color = clFuchsia;
  tag.Font.Style = {fsBold};
  tag.Color = clSilver;
  MemoEnvOptions().TextStyles.Items.push_back(tag);
  EXPECT_EQ(parser.GetFont(1)->Color, clBlue);  // global options off
  int notified = 0;
  // The callback captures the local counter by reference. It is registered under that counter's
  // address and removed by the same key before the test returns.
  parser.AddClient(
      &notified, [&](TSimpleParser&) { ++notified; }, nullptr);
  parser.SetUseGlobalOptions(true);
  EXPECT_GE(notified, 1);
  EXPECT_EQ(parser.GetFont(1)->Color, clFuchsia);
  EXPECT_EQ(parser.GetFont(1)->Style, TFontStyles{fsBold});
  TColor back = 0;
  parser.GetBackColor(1, back);
  EXPECT_EQ(back, clSilver);
  // Restoring the saved styles and calling Changed also returns the parser to the scheme's own
  // colour, as the check below shows.
  MemoEnvOptions().TextStyles = saved;
  MemoEnvOptions().Changed();
  EXPECT_EQ(parser.GetFont(1)->Color, clBlue);  // the style went away: its own colour again
  parser.RemoveClient(&notified);
}

// Commas and blanks both separate items. Quotes keep a blank inside one item, and a doubled quote
// stands for one quote. JoinCommaText quotes the items that need it, so splitting its result gives
// back the same items.
TEST(CommaText, SplitAndJoin) {
  EXPECT_EQ(SplitCommaText("a,b c"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(SplitCommaText(" \"x y\",\"q\"\"r\" "), (std::vector<std::string>{"x y", "q\"r"}));
  EXPECT_TRUE(SplitCommaText("").empty());
  std::vector<std::string> items{"plain", "with space", "comma,inside", "quote\"d"};
  EXPECT_EQ(SplitCommaText(JoinCommaText(items)), items);
  EXPECT_EQ(JoinCommaText({"a", "b"}), "a,b");
}

}  // namespace
}  // namespace quorel
