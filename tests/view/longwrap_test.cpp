// Word wrap of lines of hundreds of kilobytes: after each edit the view wraps such a line again
// only from where it changed, and the rows must be those of wrapping the whole line afresh, in a
// fixed and a proportional font, with tabs, wide characters, combining marks and edits that
// change the colours of all the rest of the line.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/memosource.h"
#include "support/qtapp.h"
#include "support/testrandom.h"
#include "syntax/htmlscheme.h"
#include "syntax/syntaxparser.h"
#include "view/vrelmemo.h"

namespace quorel {
namespace {

using test::TRandom;

// What the line is made of and what is typed into it: words and tags, tabs, a quote and a
// comment opener (each colours the rest of the line anew), a wide character (日) and a letter
// with a combining acute.
const char* const kPieces[] = {"<td class=\"x\">", "word ",     "\t",  "\"",          "<!--", "-->",
                               "\xE6\x97\xA5",     "e\xCC\x81", "<b>", "longerword ", "x"};
constexpr int kPieceCount = sizeof kPieces / sizeof kPieces[0];

struct LongWrap : ::testing::TestWithParam<bool> {
  TSyntaxParser parser;
  TMemoSource store;
  std::unique_ptr<TVrelMemo> view;
  void SetUp() override {
    test::QtApp();
    BuildHtmlScheme(parser.SyntaxScheme());
    TAttrItem def = HtmlDefaultAttr();
    const bool proportional = GetParam();
    if (proportional) {
      def.Font.Name = "Liberation Sans";
      // Comments in a bigger bold face: a comment opened or closed changes the widths of all
      // the rest of the line, where a quote changes only its colours.
      TAttrItem& comment = parser.SyntaxScheme().FontTable[5];
      comment.UseDefFont = false;
      comment.Font.Name = "Liberation Sans";
      comment.Font.Height = -17;
      comment.Font.Style = {fsBold};
    }
    parser.SetDefaultAttr(def);
    store.SetEncoding(enUtf8);
    store.SetSyntaxParser(&parser);
    view = std::make_unique<TVrelMemo>();
    view->resize(500, 200);
    view->UseMonoFont = !proportional;
    if (proportional) {
      TFont font = view->Font();
      font.Name = "Liberation Sans";
      view->SetFont(font);
    }
    view->SetMemoSource(&store);
    view->SetWordWrap(true);
    view->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    view.reset();
    store.SetSyntaxParser(nullptr);
  }
  // The rows of line y as the view keeps them, and as wrapping it whole gives them.
  void ExpectRowsAsAFreshWrap(int y, const std::string& what) {
    const std::vector<int> kept = view->RowStarts(y);
    view->RecalcWrap(y, y);
    const std::vector<int> fresh = view->RowStarts(y);
    ASSERT_EQ(kept.size(), fresh.size()) << what;
    for (size_t r = 0; r < kept.size(); ++r)
      ASSERT_EQ(kept[r], fresh[r]) << what << ": row " << r << " of " << kept.size();
  }
};

TEST_P(LongWrap, RowsAfterEditsAnywhereEqualAFreshWrapOfTheWholeLine) {
  TRandom r(GetParam() ? 5 : 3);
  std::string line;
  while (line.size() < 75'000) line += kPieces[r.Next(kPieceCount)];
  store.LoadFromBuffer("<p>before</p>\n" + line + "\n<p>after</p>");
  ASSERT_GE(view->RowStarts(1).size(), 200u);
  const int length = store.LineLength(1);
  // Edits near each other, as typing makes them, and far apart; some open what runs to the
  // line's end, some close it again.
  for (int step = 0; step < 50; ++step) {
    const int column = step % 3 == 0 ? r.Next(store.LineLength(1) + 1)
                                     : std::min(length / 2 + r.Next(200), store.LineLength(1));
    store.SetCaretPos(column, 1);
    std::string what = "step " + std::to_string(step) + " at column " + std::to_string(column);
    if (r.Next(3) == 0) {
      const int count = 1 + r.Next(3);
      store.DeleteChars(count);
      what += ": deleted " + std::to_string(count);
    } else {
      const char* piece = kPieces[r.Next(kPieceCount)];
      store.InsertTextKeepSelection(piece);
      what += std::string(": inserted '") + piece + "'";
    }
    ExpectRowsAsAFreshWrap(1, what);
  }
}

TEST_P(LongWrap, UndoAndAWholeChangeOfTheLineWrapItAgainAsAFreshWrap) {
  TRandom r(7);
  std::string line;
  while (line.size() < 80'000) line += kPieces[r.Next(kPieceCount)];
  store.LoadFromBuffer(line);
  view->RowStarts(0);
  store.SetCaretPos(100, 0);
  store.InsertTextKeepSelection("\t\t<!-- a comment that is never closed ");
  ExpectRowsAsAFreshWrap(0, "after the insertion");
  store.Undo();
  ExpectRowsAsAFreshWrap(0, "after its undo");
  // The window narrows: every row is wrapped anew at the new width.
  const std::vector<int> wide = view->RowStarts(0);
  view->resize(300, 200);
  QApplication::processEvents();
  EXPECT_GT(view->RowStarts(0).size(), wide.size());
  ExpectRowsAsAFreshWrap(0, "after the window narrowed");
  store.SelectAll();
  store.InsertTextKeepSelection(std::string(70'000, 'y'));
  ExpectRowsAsAFreshWrap(0, "after the whole text was replaced");
}

TEST_P(LongWrap, ACommentOpenedInTheMiddleRewrapsTheRestInItsFont) {
  std::string line;
  while (line.size() < 80'000) line += "<b>word</b> ";
  store.LoadFromBuffer(line);
  const std::vector<int> before = view->RowStarts(0);
  store.SetCaretPos(static_cast<int>(line.size() / 2), 0);
  store.InsertTextKeepSelection("<!--");
  const std::vector<int> open = view->RowStarts(0);
  // In the proportional view the rest of the line is now in the comments' bigger face.
  if (GetParam()) EXPECT_GT(open.size(), before.size() + 100);
  ExpectRowsAsAFreshWrap(0, "with the comment open");
  store.SetCaretPos(static_cast<int>(line.size() / 2), 0);
  store.DeleteChars(4);
  EXPECT_EQ(view->RowStarts(0), before);
}

// Edits at the line's start and end, several edits told in one notification (as a command that
// makes many does), their undo and redo, a quote that recolours the rest of the line typed with
// a letter before the view looks again, and a case change of a stretch of the line.
TEST_P(LongWrap, EditsAtTheEndsAndManyBetweenLooksEqualAFreshWrap) {
  TRandom r(GetParam() ? 13 : 17);
  std::string line;
  while (line.size() < 70'000) line += kPieces[r.Next(kPieceCount)];
  store.LoadFromBuffer("<p>\n" + line);
  ASSERT_GE(view->RowStarts(1).size(), 150u);
  auto at = [&](int column, const std::string& text) {
    store.SetCaretPos(column, 1);
    store.InsertTextKeepSelection(text);
  };
  at(0, "word\t");
  ExpectRowsAsAFreshWrap(1, "typed at the start");
  at(store.LineLength(1), "<!-- x");
  ExpectRowsAsAFreshWrap(1, "typed at the end");
  store.SetCaretPos(store.LineLength(1) - 3, 1);
  store.DeleteChars(3);
  ExpectRowsAsAFreshWrap(1, "deleted at the end");
  store.SetCaretPos(0, 1);
  store.DeleteChars(2);
  ExpectRowsAsAFreshWrap(1, "deleted at the start");
  for (int round = 0; round < 6; ++round) {
    store.BeginUpdate(urInsertText);
    for (int k = 0; k < 5; ++k) {
      const int length = store.LineLength(1);
      const int column = k == 0 ? 0 : k == 1 ? length : r.Next(length + 1);
      if (r.Next(3) == 0) {
        store.SetCaretPos(std::max(column - 2, 0), 1);
        store.DeleteChars(2);
      } else {
        at(column, kPieces[r.Next(kPieceCount)]);
      }
    }
    store.EndUpdate();
    ExpectRowsAsAFreshWrap(1, "five edits in one go, round " + std::to_string(round));
  }
  store.BeginUpdate(urInsertText);
  for (int k = 0; k < 4; ++k) store.Undo();
  store.EndUpdate();
  ExpectRowsAsAFreshWrap(1, "four steps undone in one go");
  store.Redo();
  ExpectRowsAsAFreshWrap(1, "one redone");
  const int middle = store.LineLength(1) / 2;
  store.BeginUpdate(urInsertText);
  at(middle, "\"");
  at(middle + 1, "a");
  store.EndUpdate();
  ExpectRowsAsAFreshWrap(1, "a quote and a letter in the middle");
  at(middle + 2, "\t");
  ExpectRowsAsAFreshWrap(1, "a tab after them");
  store.SetSelection(stStream, middle - 300, 1, middle + 300, 1);
  store.TransformSelection(urUpperCaseSelection, false, tkUpperCase);
  ExpectRowsAsAFreshWrap(1, "a stretch upper-cased");
}

INSTANTIATE_TEST_SUITE_P(Fonts, LongWrap, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Proportional" : "Fixed"; });

}  // namespace
}  // namespace quorel
