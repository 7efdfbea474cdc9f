// The built-in schemes.
#include "syntax/htmlscheme.h"

#include "syntax/syntaxscheme.h"

namespace quorel {

namespace {

// A delimited token whose text between the delimiters is drawn in style fontId.
TBlockToken Pair(const std::string& left, const std::string& right, int fontId) {
  TBlockToken t;
  t.LeftDelimiter = left;
  t.RightDelimiter = right;
  t.FontID = fontId;
  return t;
}

// A token with a left delimiter only, used here for number prefixes, number suffixes and
// identifier prefixes.
TLineToken Single(const std::string& left) {
  TLineToken t;
  t.LeftDelimiter = left;
  return t;
}

// FontID is the style's own number, which blocks and tokens refer to, and BlockID is the block it
// belongs to.
TAttrItem Style(int fontId, int blockId, TColor color, TFontStyles style = {}) {
  TAttrItem a;
  a.FontID = fontId;
  a.BlockID = blockId;
  a.Font.Name = "Courier New";
  a.Font.Height = -13;
  a.Font.Color = color;
  a.Font.Style = style;
  a.Font.Charset = DEFAULT_CHARSET;
  a.BackColor = clWindow;
  a.UseDefFont = true;
  a.UseDefBack = true;
  return a;
}

// The colours of the built-in scheme's styles: text, tags, numbers, comments and strings.
struct THtmlColors {
  TColor Text, Tag, Number, Comment, String;
};

// Black, blue, green, grey and maroon on white; on a dark window the same hues made light
// enough to read (0x00BBGGRR).
constexpr THtmlColors kLightColors{clBlack, clBlue, clGreen, clGray, clMaroon};
constexpr THtmlColors kDarkColors{0xDCDCDC, 0xFFB66C, 0x8FD98F, 0x9A9A9A, 0x78A0F0};

}  // namespace

void BuildHtmlScheme(TSyntaxScheme& scheme, TSchemeShade shade) {
  // Both colour sets list the same five roles, so the styles below are identical in structure
  // whichever shade is chosen.
  const THtmlColors& c = shade == TSchemeShade::Dark ? kDarkColors : kLightColors;
  TSyntaxScheme html;
  html.Name = "HTML";
  html.SyntaxVersion = 3;
  // The block list is cleared so the scheme holds just the two blocks added below, with IDs 0 and
  // 1.
  html.SyntaxBlocks.clear();

  TSyntaxBlock text;
  text.Name = "Default";
  text.ID = 0;
  // ParentID -1 makes this the top block; the Tags block below names it as its parent with
  // ParentID 0.
  text.ParentID = -1;
  text.FIText = 0;
  html.SyntaxBlocks.push_back(text);

  TSyntaxBlock tags;
  tags.Name = "Tags";
  tags.ID = 1;
  tags.ParentID = 0;
  // The FI fields are style numbers in the font table below: 1 for text inside a tag, 2 to 4 for
  // the number kinds.
  tags.FIText = 1;
  tags.FIIntNum = 2;
  tags.FIFloatNum = 3;
  tags.FIHexNum = 4;
  tags.UseComments = true;
  tags.UseMultiLineComments = true;
  tags.UseStrings = true;
  tags.UseSingleLineStrings = true;
  tags.UseNumbers = true;
  tags.UsePrefixedNumbers = true;
  tags.UseSuffixedNumbers = true;
  tags.UsePrefixedIdentifiers = true;
  tags.UseMultipleNumSuffixes = false;
  tags.BlockDelimiters.push_back(TDelimiters{std::string("<"), std::string(">"), true, true});
  // Comments take style 5, double-quoted strings style 6 and single-quoted strings style 7,
  // matching the entries appended below.
  tags.MultiLineCommentDelimiters.push_back(Pair("<!--", "-->", 5));
  tags.SingleLineStringDelimiters.push_back(Pair("\"", "\"", 6));
  tags.SingleLineStringDelimiters.push_back(Pair("'", "'", 7));
  tags.NumPrefixes.push_back(Single("#"));
  tags.NumSuffixes.push_back(Single("%"));
  tags.IdentPrefixes.push_back(Single("/"));
  html.SyntaxBlocks.push_back(tags);

  // One entry per style number from 0 to 7: style 0 belongs to block 0 and the rest to the Tags
  // block; the three number styles share one colour and comments alone are italic.
  html.FontTable.Append(Style(0, 0, c.Text));
  html.FontTable.Append(Style(1, 1, c.Tag));
  html.FontTable.Append(Style(2, 1, c.Number));
  html.FontTable.Append(Style(3, 1, c.Number));
  html.FontTable.Append(Style(4, 1, c.Number));
  html.FontTable.Append(Style(5, 1, c.Comment, {fsItalic}));
  html.FontTable.Append(Style(6, 1, c.String));
  html.FontTable.Append(Style(7, 1, c.String));

  // The target is cleared before the assignment, so nothing from a scheme it held earlier remains.
  scheme.Clear();
  scheme.Assign(html);
}

void BuildEmptyScheme(TSyntaxScheme& scheme) {
  // Only the version is set; the blocks and styles are whatever a new TSyntaxScheme holds.
  TSyntaxScheme empty;
  empty.SyntaxVersion = 3;
  scheme.Clear();
  scheme.Assign(empty);
}

TAttrItem HtmlDefaultAttr() {
  TAttrItem a;
  a.Font.Name = "Courier New";
  a.Font.Height = -11;
  a.Font.Color = clWindowText;
  a.BackColor = clWindow;
  return a;
}

// It differs from HtmlDefaultAttr only in its font height.
TAttrItem EmptySchemeDefaultAttr() {
  TAttrItem a = HtmlDefaultAttr();
  a.Font.Height = -13;
  return a;
}

}  // namespace quorel
