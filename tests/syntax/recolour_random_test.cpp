// Random edits through the store with the HTML parser: whatever was coloured lazily and
// incrementally must equal a fresh parse of the whole text, line by line and state by state.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/memosource.h"
#include "support/testrandom.h"
#include "syntax/htmlscheme.h"
#include "syntax/syntaxparser.h"

namespace quorel {
namespace {

using test::TRandom;

const char* const kPieces[] = {"<",    ">",    "\"",    "'",    "<!--", "-->", "<a href=\"x\">",
                               "</a>", "text", " ",     "=",    "#ff0", "50%", "1.5",
                               "/",    "\n",   "<b\n>", "\"\n", "&amp;"};

std::string RandomPiece(TRandom& r) {
  std::string s;
  for (int k = 1 + r.Next(3); k > 0; --k) s += kPieces[r.Next(sizeof kPieces / sizeof kPieces[0])];
  return s;
}

// Compares every line with a fresh parse; returns a description of the first difference.
std::string CompareWithFresh(TMemoSource& store) {
  TSyntaxParser freshParser;
  BuildHtmlScheme(freshParser.SyntaxScheme());
  TMemoSource fresh;
  fresh.Lines().Assign(store.Lines());  // the same lines, trailing blanks included
  fresh.SetSyntaxParser(&freshParser);
  store.EnsureParsed(store.LineCount() - 1);
  fresh.EnsureParsed(fresh.LineCount() - 1);
  std::string problem;
  if (fresh.LineCount() != store.LineCount()) problem = "line counts differ";
  for (int y = 0; problem.empty() && y < store.LineCount(); ++y) {
    if (store.GetLineColors(y) != fresh.GetLineColors(y))
      problem = "colours of line " + std::to_string(y) + " '" + store.RawLine(y) + "'";
    else if (store.LineRecord(y)->EndState != fresh.LineRecord(y)->EndState)
      problem = "end state of line " + std::to_string(y);
  }
  fresh.SetSyntaxParser(nullptr);
  return problem;
}

TEST(RecolourRandomized, IncrementalColouringEqualsAFreshParse) {
  TSyntaxParser parser;
  BuildHtmlScheme(parser.SyntaxScheme());
  int failures = 0;
  for (uint64_t seed = 1; seed <= 300 && failures < 3; ++seed) {
    TRandom r(seed);
    TMemoSource store;
    std::string start;
    for (int i = 0; i < 20; ++i) start += RandomPiece(r) + "\n";
    store.LoadFromBuffer(start);
    store.SetSyntaxParser(&parser);
    std::ostringstream log;
    for (int step = 0; step < 60; ++step) {
      int y = r.Next(std::max(store.LineCount(), 1));
      store.SetCaretPos(r.Next(12), y);
      switch (r.Next(6)) {
        case 0:
        case 1: {
          std::string piece = RandomPiece(r);
          log << "insert at " << store.CaretX() << "," << y << "; ";
          store.InsertTextKeepSelection(piece);
          break;
        }
        case 2:
          log << "delete; ";
          store.DeleteChars(1 + r.Next(6));
          break;
        case 3:
          log << "split; ";
          store.SplitLine();
          break;
        case 4:
          log << "join; ";
          store.SetCaretPos(store.LineLength(y), y);
          store.JoinLines();
          break;
        default:
          log << "select and delete; ";
          store.SetSelection(stStream, r.Next(8), y, r.Next(8), y + r.Next(3));
          store.DeleteSelection();
          break;
      }
      // A view colours only what it shows: sometimes a few lines, sometimes nothing.
      if (r.Next(3) == 0) store.GetLineColors(r.Next(std::max(store.LineCount(), 1)));
      if (step % 10 == 9 || step == 59) {
        std::string problem = CompareWithFresh(store);
        if (!problem.empty()) {
          ADD_FAILURE() << "seed " << seed << " step " << step << ": " << problem << "\n  "
                        << log.str();
          ++failures;
          break;
        }
      }
    }
    store.SetSyntaxParser(nullptr);
  }
}

// ---- Lines of megabytes, coloured in pieces ----

// Every line coloured whole by the parser itself, each from the end state of the one before.
struct TFreshLine {
  std::string Colors;
  uint32_t EndState;
};
std::vector<TFreshLine> FreshColours(TMemoSource& store, TSyntaxParser& parser) {
  std::vector<TFreshLine> out;
  uint32_t state = 0;
  for (int y = 0; y < store.LineCount(); ++y) {
    const std::string text = store.RawLine(y);
    TLineColors colors;
    parser.InitColors(y, text, colors);
    state = parser.ParseLine(text, state, colors);
    out.push_back({std::string(colors.view()), state});
  }
  return out;
}

std::string CompareWithWholeLines(TMemoSource& store, TSyntaxParser& parser) {
  std::vector<TFreshLine> fresh = FreshColours(store, parser);
  for (int y = 0; y < store.LineCount(); ++y) {
    const TLineColors& colors = store.GetLineColors(y);
    if (colors.view() != fresh[static_cast<size_t>(y)].Colors) {
      size_t at = 0;
      while (at < colors.size() && at < fresh[static_cast<size_t>(y)].Colors.size() &&
             colors[at] == fresh[static_cast<size_t>(y)].Colors[at])
        ++at;
      return "colours of line " + std::to_string(y) + " differ from byte " + std::to_string(at);
    }
    if (store.LineRecord(y)->EndState != fresh[static_cast<size_t>(y)].EndState)
      return "end state of line " + std::to_string(y);
  }
  return {};
}

// A minified page: tags, attributes in both quotes, entities, comments and script, no line end.
// With `comments` false no comment is ever closed, so one opened runs on to the line's end.
std::string LongPageLine(TRandom& r, size_t bytes, bool comments = true) {
  static const char* const kParts[] = {"<p class=\"intro\">",
                                       "Harbour and village ",
                                       "&amp; ",
                                       "</p>",
                                       "<a href='page.html#top'>",
                                       "the market",
                                       "</a>",
                                       "<!-- note -->",
                                       "<td width=50% bgcolor=#ff0>",
                                       "1.5e3 ",
                                       "<br/>",
                                       "<img src=\"x.gif\">",
                                       "<script>var a = \"<b>\";</script>",
                                       " word ",
                                       "<div id=x>",
                                       "</div>"};
  std::string line;
  line.reserve(bytes + 64);
  constexpr int kComment = 7;
  while (line.size() < bytes) {
    const int part = r.Next(sizeof kParts / sizeof kParts[0]);
    if (comments || part != kComment) line += kParts[part];
  }
  return line;
}

TEST(RecolourLongLines, EditsAnywhereInLinesOfMegabytesColourAsAWholeLineParse) {
  TSyntaxParser parser;
  BuildHtmlScheme(parser.SyntaxScheme());
  TRandom r(7);
  TMemoSource store;
  // A short line before and after: the long line's end state carries on into the next.
  // Its second half closes no comment: one opened in the middle colours all the rest.
  const std::string longLine = LongPageLine(r, 1'500'000) + LongPageLine(r, 1'500'000, false);
  store.LoadFromBuffer("<html><body>\n" + longLine + "\n<p>after</p>\n");
  store.SetSyntaxParser(&parser);
  ASSERT_EQ(CompareWithWholeLines(store, parser), "");

  const int length = store.LineLength(1);
  // Where, and what: plain letters, and pieces that open what runs on to the line's end (a
  // comment, a quote, a tag) and close it again.
  struct TEdit {
    int Column;
    const char* Text;  // empty: delete `Delete` characters
    int Delete;
  };
  const TEdit edits[] = {
      {length / 2, "x", 0},
      {0, "y", 0},
      {length, "z", 0},
      {length / 2, "", 3},
      {1, "", 1},
      {length / 3, "<!--", 0},
      {length / 3 + 1, "", 3},
      {2 * length / 3, "\"", 0},
      {2 * length / 3, "", 1},
      {length / 4, "<b ", 0},
      {length / 4 + 2, "", 1},
      {3 * length / 5, "<!--", 0},
      {3 * length / 5, "", 4},
      {length - 5, "<!-- open", 0},
  };
  for (const TEdit& edit : edits) {
    store.SetCaretPos(std::min(edit.Column, store.LineLength(1)), 1);
    if (*edit.Text)
      store.InsertTextKeepSelection(edit.Text);
    else
      store.DeleteChars(edit.Delete);
    std::string problem = CompareWithWholeLines(store, parser);
    ASSERT_EQ(problem, "") << "after " << (*edit.Text ? "inserting '" : "deleting at ")
                           << (*edit.Text ? edit.Text : "") << "' at column " << edit.Column;
  }
  store.SetSyntaxParser(nullptr);
}

TEST(RecolourLongLines, AKeystrokeColoursOnlyAroundItself) {
  TSyntaxParser parser;
  BuildHtmlScheme(parser.SyntaxScheme());
  TRandom r(11);
  TMemoSource store;
  store.LoadFromBuffer(LongPageLine(r, 4'000'000));
  store.SetSyntaxParser(&parser);
  store.GetLineColors(0);
  EXPECT_GE(store.LongLines().LastColouredBytes(), 4'000'000u);  // first colouring: all of it
  const int length = store.LineLength(0);
  for (int column : {length / 2, 10, length}) {
    store.SetCaretPos(column, 0);
    store.InsertTextKeepSelection("q");
    EXPECT_LT(store.LongLines().LastColouredBytes(), 100'000u) << "typing at column " << column;
    store.SetCaretPos(column, 0);
    store.DeleteChars(1);
    EXPECT_LT(store.LongLines().LastColouredBytes(), 100'000u) << "deleting at column " << column;
  }
  store.SetSyntaxParser(nullptr);
}

}  // namespace
}  // namespace quorel
