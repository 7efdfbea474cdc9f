// The editing view, offscreen: where typing and clicking put the caret and the selection, what it
// paints (colours of tags, selection, gutter numbers), and two views sharing one store.
#include "view/vrelmemo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "engine/updateguard.h"
#include "platform/services.h"
#include "support/faultyfilesystem.h"
#include "support/recordingprocesses.h"
#include "support/scripteddialogs.h"
#include "support/tempdir.h"
#include "syntax/htmlscheme.h"
#include "syntax/syntaxparser.h"

namespace quorel {
namespace {

// Gives every test one QApplication. If another test file's fixture already made one, that
// instance is returned. Otherwise one is made once and never deleted. argc and argv are static
// because QApplication keeps references to them for its whole life.
QApplication& App() {
  static int argc = 1;
  static char name[] = "vrelmemo_test";
  static char* argv[] = {name, nullptr};
  // One application for the whole program, whichever test file's fixture runs first.
  if (auto* existing = qobject_cast<QApplication*>(QApplication::instance())) return *existing;
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Joins the store's raw lines with '\n' and adds no trailing newline. Lines "abc" and "def" give
// "abc\ndef", and a store with no lines gives an empty string.
std::string Text(TCustomMemoSource& store) {
  std::string out;
  for (int y = 0; y < store.LineCount(); ++y) {
    if (y) out += '\n';
    out += store.RawLine(y);
  }
  return out;
}

// Each test gets a store coloured by the HTML scheme and a 400x200 view of it. The view is shown,
// and pending events are run before the test body starts.
struct View : ::testing::Test {
  TSyntaxParser parser;
  TMemoSource store;
  std::unique_ptr<TVrelMemo> view;
  void SetUp() override {
    // The application must exist before any widget is constructed.
    App();
    BuildHtmlScheme(parser.SyntaxScheme());
    parser.SetDefaultAttr(HtmlDefaultAttr());
    // The parser is attached before the view sees the store, so the first paint is already
    // coloured.
    store.SetSyntaxParser(&parser);
    view = std::make_unique<TVrelMemo>();
    view->resize(400, 200);
    view->SetMemoSource(&store);
    view->show();
    // Runs the show and resize events, so geometry queries in the tests see the final size.
    QApplication::processEvents();
  }
  void TearDown() override {
    // The view is destroyed first, while the store and parser it refers to still exist. Only then
    // is the parser detached from the store.
    view.reset();
    store.SetSyntaxParser(nullptr);
  }
  // A point in the left part of the character cell at (column, line): a click there puts the
  // caret before that character.
  QPoint Cell(int column, int line) const {
    QPoint p = view->PointFromTextPos({column, line});
    // One pixel right of the cell's left edge and half a line down. If the cell starts at (30, 16)
    // with LineHeight 16, the point is (31, 24).
    return {p.x() + 1, p.y() + view->LineHeight() / 2};
  }
  // Whether any pixel of the cell has roughly this colour.
  static bool CellHas(const QImage& image, QRect cell, QColor colour) {
    // The loops include both edges. QRect's right() and bottom() are left+width-1 and
    // top+height-1, so exactly width×height pixels are scanned. Each channel must differ by less
    // than 60: (0,0,200) counts as blue, since 255-200 = 55.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) {
        QColor c = image.pixelColor(x, y);
        if (std::abs(c.red() - colour.red()) < 60 && std::abs(c.green() - colour.green()) < 60 &&
            std::abs(c.blue() - colour.blue()) < 60)
          return true;
      }
    return false;
  }
  QRect CellRect(int column, int line) const {
    QPoint p = view->PointFromTextPos({column, line});
    // The cell is always one CharWidth wide, so this rectangle matches a character only with a
    // monospaced font.
    return {p.x(), p.y(), view->CharWidth(), view->LineHeight()};
  }
};

TEST_F(View, TagsArePaintedInTheTagColour) {
  // Columns: '<'=0, 'b'=1, '>'=2, "bold"=3..6, "</b>"=7..10, space=11, "plain"=12..16.
  store.LoadFromBuffer("<b>bold</b> plain");
  QImage image = view->RenderToImage();
  EXPECT_TRUE(CellHas(image, CellRect(1, 0), Qt::blue));   // "b" of the tag
  EXPECT_FALSE(CellHas(image, CellRect(4, 0), Qt::blue));  // "o" of the text
  EXPECT_TRUE(CellHas(image, CellRect(4, 0), Qt::black));
  EXPECT_TRUE(CellHas(image, CellRect(9, 0), Qt::blue));    // "/b"
  EXPECT_FALSE(CellHas(image, CellRect(13, 0), Qt::blue));  // "plain"
}

// The desktop's palette gives the system colours (window, window text) of a view in a window; a
// view that draws pages for a printer keeps the light ones of paper.
TEST_F(View, SystemColoursFollowTheDesktopButPagesForPaperStayLight) {
  // Without a parser no syntax colour applies, so the text must take the palette's Text colour.
  store.SetSyntaxParser(nullptr);  // plain text, in the window text colour
  store.LoadFromBuffer("plain text");
  // The destructor puts the original palette back when the test ends, even if it ends early.
  struct TPaletteBack {
    QPalette light = QApplication::palette();
    ~TPaletteBack() { QApplication::setPalette(light); }
  } back;
  QWidget window;
  // The window is the parent, so it deletes this view when it goes out of scope.
  auto* shown = new TVrelMemo(&window);
  shown->resize(400, 200);
  shown->SetMemoSource(&store);
  window.show();
  QPalette dark = back.light;
  // Both the Active and Inactive groups are set, so the colours hold whether or not the window has
  // focus.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Base, QColor(20, 20, 20));
    dark.setColor(group, QPalette::Text, QColor(240, 240, 240));
  }
  const QPoint pastText = CellRect(20, 1).center();
  QApplication::setPalette(dark);
  // The palette change reaches widgets as events, so they must be run before rendering.
  QApplication::processEvents();  // the news reach the windows as events
  QImage image = shown->RenderToImage();
  // The empty area takes the dark Base colour and the letter 'l' at column 1 takes the light Text
  // colour.
  EXPECT_EQ(image.pixelColor(pastText), QColor(20, 20, 20));
  EXPECT_TRUE(CellHas(image, CellRect(1, 0), QColor(240, 240, 240)));

  TVrelMemo page;  // made while the desktop is dark
  // Called before the page is shown. The page then stays white on black although the desktop
  // palette is dark at that moment.
  page.DrawOnPaper();
  page.resize(400, 200);
  page.SetMemoSource(&store);
  page.show();
  QApplication::processEvents();
  image = page.RenderToImage();
  EXPECT_EQ(image.pixelColor(pastText), QColor(Qt::white));
  EXPECT_TRUE(CellHas(image, CellRect(1, 0), Qt::black));

  // Setting the light palette back must also reach the windowed view. The TPaletteBack destructor
  // sets it once more at the end, which changes nothing.
  QApplication::setPalette(back.light);
  QApplication::processEvents();
  image = shown->RenderToImage();
  EXPECT_EQ(image.pixelColor(pastText), back.light.color(QPalette::Base));
}

TEST_F(View, AttributeValuesAndCommentsHaveTheirColours) {
  store.LoadFromBuffer("<a href=\"x\">\n<!-- note -->");
  QImage image = view->RenderToImage();
  EXPECT_TRUE(CellHas(image, CellRect(9, 0), QColor(128, 0, 0)));      // the quoted value, maroon
  EXPECT_TRUE(CellHas(image, CellRect(6, 1), QColor(128, 128, 128)));  // the comment, gray
}

TEST_F(View, SelectionIsPaintedWhiteOnNavy) {
  view->SelColor = clWhite;
  view->SelBackColor = clNavy;
  store.LoadFromBuffer("plain words here");
  store.SetSelection(stStream, 6, 0, 11, 0);
  QImage image = view->RenderToImage();
  // One pixel below the cell's top-left corner reads the selection background rather than a glyph.
  // Column 7 is inside the selection and column 2 is outside.
  EXPECT_EQ(image.pixelColor(CellRect(7, 0).topLeft() + QPoint(0, 1)), QColor(0, 0, 128));
  EXPECT_NE(image.pixelColor(CellRect(2, 0).topLeft() + QPoint(0, 1)), QColor(0, 0, 128));
}

TEST_F(View, TypingGoesToTheCaretAndMovesIt) {
  store.LoadFromBuffer("abc\ndef");
  view->setFocus();
  store.SetCaretPos(1, 1);
  QTest::keyClicks(view.get(), "XY");
  EXPECT_EQ(Text(store), "abc\ndXYef");
  EXPECT_EQ(store.CaretPos(), (TPoint{3, 1}));
  QTest::keyClick(view.get(), Qt::Key_Return);
  EXPECT_EQ(Text(store), "abc\ndXY\nef");
  EXPECT_EQ(store.CaretPos(), (TPoint{0, 2}));
  QTest::keyClick(view.get(), Qt::Key_Backspace);
  EXPECT_EQ(Text(store), "abc\ndXYef");
  // One undo reverses only the Backspace, so the line split made by Return comes back.
  QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(store), "abc\ndXY\nef");
}

TEST_F(View, TabReachesTheTextOnlyWhenWanted) {
  store.LoadFromBuffer("ab");
  view->setFocus();
  store.SetCaretPos(0, 0);
  // Without WantTabs the view does not take the key, and the text stays "ab".
  QTest::keyClick(view.get(), Qt::Key_Tab);
  EXPECT_EQ(Text(store), "ab");
  // Focus is set again because a Tab the view did not take may have moved focus to another widget.
  view->setFocus();
  view->WantTabs = true;
  QTest::keyClick(view.get(), Qt::Key_Tab);
  EXPECT_EQ(Text(store), std::string(9, ' ') + "ab");  // up to the first tab stop
  EXPECT_EQ(store.CaretX(), 9);
}

TEST_F(View, ClickingPutsTheCaretAndDraggingSelects) {
  store.LoadFromBuffer("first line\nsecond line\nthird");
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(3, 1));
  EXPECT_EQ(store.CaretPos(), (TPoint{3, 1}));
  // Past the line end the caret goes where the mouse is.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(20, 2));
  // "third" has only 5 characters, yet the caret may rest at column 20, beyond the line end.
  EXPECT_EQ(store.CaretPos(), (TPoint{20, 2}));
  QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(2, 0));
  QTest::mouseMove(view->viewport(), Cell(4, 1));
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(4, 1));
  EXPECT_EQ(store.SelectionType(), stStream);
  // Dragging from (2,0) to (4,1) makes a stream selection. SelectedText joins lines with "\r\n".
  EXPECT_EQ(store.SelectedText(), "rst line\r\nseco");
  // Shift-click keeps the anchor at (2,0) and moves only the other end, to (1,2).
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, Cell(1, 2));
  EXPECT_EQ(store.SelectedText(), "rst line\r\nsecond line\r\nt");
}

TEST_F(View, DoubleClickSelectsTheWord) {
  store.LoadFromBuffer("say hello there");
  // Column 6 is inside "hello" (columns 4..8), so the word around it is selected.
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(6, 0));
  EXPECT_EQ(store.SelectedText(), "hello");
}

// 日本 (two columns each), then x; and a word with an accented letter on the next line.
TEST_F(View, WideCharactersTakeTwoCellsAndClicksLandOnWholeCharacters) {
  // The two wide characters fill columns 0..3, the x is column 4, and the next line starts with a
  // two-byte letter.
  store.LoadFromBuffer(
      "\xE6\x97\xA5\xE6\x9C\xAC"
      "x\n\xC3\xBC"
      "ber alles");
  // The cell arithmetic below needs a fixed cell width, so the test stops here if the font is not
  // monospaced.
  ASSERT_TRUE(view->UseMonoFont);
  EXPECT_EQ(view->PointFromTextPos({4, 0}).x() - view->PointFromTextPos({0, 0}).x(),
            4 * view->CharWidth());
  QImage image = view->RenderToImage();
  EXPECT_TRUE(CellHas(image, CellRect(4, 0), Qt::black));  // x in its own cell, after both
  EXPECT_TRUE(CellHas(image, CellRect(0, 0), Qt::black));
  EXPECT_TRUE(CellHas(image, CellRect(2, 0), Qt::black));
  // Column 6 is a whole cell past the x, so ink there would mean the line spills too wide.
  EXPECT_FALSE(CellHas(image, CellRect(6, 0), Qt::black));  // nothing spills past the line

  // A click on the second half of 本 puts the caret after it, never inside.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(3, 0));
  EXPECT_EQ(store.CaretPos(), (TPoint{4, 0}));
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(1, 1));
  EXPECT_EQ(store.SelectedText(),
            "\xC3\xBC"
            "ber");
}

// A NUL or escape read from a file is seen, one cell each, and the text after it stays in place;
// a kept tab is blank up to its tab stop.
TEST_F(View, ControlBytesArePaintedInTheirCellsAndTabsReachTheirStops) {
  using namespace std::string_literals;
  store.LoadFromBuffer(
      "a\0b\x1b\x7f"
      "c\n\tx"s);
  // The tab stays in the store as one byte. Only painting widens it to the stop.
  ASSERT_EQ(store.RawLine(1), "\tx");
  QImage image = view->RenderToImage();
  for (int column : {0, 1, 2, 3, 4, 5})
    EXPECT_TRUE(CellHas(image, CellRect(column, 0), Qt::black)) << "column " << column;
  EXPECT_FALSE(CellHas(image, CellRect(6, 0), Qt::black));
  for (int column = 0; column < 9; ++column)
    EXPECT_FALSE(CellHas(image, CellRect(column, 1), Qt::black)) << "column " << column;
  EXPECT_TRUE(CellHas(image, CellRect(9, 1), Qt::black));
}

TEST_F(View, WordWrapNeverBreaksAWideCharacter) {
  std::string line;
  // Each of these three-byte characters is two columns wide.
  for (int i = 0; i < 40; ++i) line += "\xE6\x97\xA5";  // 80 columns without a blank
  store.LoadFromBuffer("a" + line);
  view->SetOptions(view->Options() | TMemoOptions{moBreakWordAtMargin});
  view->SetMarginPos(10);
  view->SetWordWrap(true);
  std::vector<int> starts = view->RowStarts(0);
  // At least three rows are required, so more than one break position is checked.
  ASSERT_GT(starts.size(), 2u);
  // After "a" every character starts at an odd column: so must every row after the first.
  for (size_t i = 1; i < starts.size(); ++i) EXPECT_EQ(starts[i] % 2, 1) << starts[i];
}

TEST_F(View, GutterShowsLineNumbersAndBookmarks) {
  // This replaces the whole option set instead of adding to it.
  view->SetOptions({moDrawGutter, moLineNumbers, moLineNumbersOnGutter, moColorSyntax});
  store.LoadFromBuffer("a\nb\nc");
  store.SetCaretPos(0, 1);
  store.SetBookmark(3);
  QImage image = view->RenderToImage();
  auto darkPixels = [&](int line) {
    int n = 0;
    // Counts dark pixels in one line's band, across the right half of the gutter less its last 2
    // pixels, where the numbers are drawn.
    for (int y = line * view->LineHeight(); y < (line + 1) * view->LineHeight(); ++y)
      for (int x = view->GutterWidth() / 2; x < view->GutterWidth() - 2; ++x)
        if (image.pixelColor(x, y).lightness() < 80) ++n;
    return n;
  };
  EXPECT_GT(darkPixels(0), 0);  // "1"
  EXPECT_GT(darkPixels(2), 0);  // "3"
  // Row 5 is below the third and last line, yet a number is still drawn there.
  EXPECT_GT(darkPixels(5), 0);  // numbers go on below the text...
  view->SetOptions(view->Options() | TMemoOptions{moLimitLineNumbers});
  image = view->RenderToImage();
  EXPECT_EQ(darkPixels(5), 0);  // ...unless limited to the lines there are
  // The text starts 2 pixels right of the gutter.
  EXPECT_EQ(view->TextLeft(), view->GutterWidth() + 2);
  // The bookmark tab is green at the gutter's left on its line.
  EXPECT_EQ(image.pixelColor(3, view->LineHeight() + 3), QColor(0, 128, 0));
}

TEST_F(View, TwoViewsShowOneStore) {
  TVrelMemo second;
  second.resize(400, 200);
  second.SetMemoSource(&store);
  second.show();
  // The text is loaded after both views are attached, so both see it from the start.
  store.LoadFromBuffer("shared text");
  QImage before = second.RenderToImage();
  view->setFocus();
  store.SetCaretPos(0, 0);
  QTest::keyClicks(view.get(), "<i>");
  // The second view learns of the edit through events, so they are run before it renders.
  QApplication::processEvents();
  QImage after = second.RenderToImage();
  EXPECT_NE(before, after);
  // Typing "<i>" at (0,0) makes the 'i' at column 1 part of a tag. The other view paints it blue
  // too.
  EXPECT_TRUE(CellHas(after, CellRect(1, 0), Qt::blue));
  // Both the fixture's view and this one are registered with the store.
  EXPECT_EQ(store.ListenerCount(), 2);
}

TEST_F(View, CaretMovesScrollItIntoView) {
  std::string text;
  for (int i = 0; i < 500; ++i) text += "line " + std::to_string(i) + "\n";
  store.LoadFromBuffer(text);
  store.SetCaretPos(0, 400);
  EXPECT_LE(view->TopLine(), 400);
  EXPECT_GT(view->TopLine() + view->VisibleRows(), 400);
  store.SetCaretPos(0, 3);
  EXPECT_EQ(view->TopLine(), 3);
}

TEST_F(View, InsertTextReplacesTheSelection) {
  store.LoadFromBuffer("hello world");
  store.SetCaretPos(6, 0);
  // The caret starts at (6,0) and moves 5 columns, which selects "world".
  store.ExtendSelection(stStream, [&] { store.MoveCaret(0, 5); });
  view->InsertText("there\nfriend");
  // The inserted newline splits the text into two lines, and the selection is removed.
  EXPECT_EQ(Text(store), "hello there\nfriend");
  EXPECT_EQ(store.SelectionType(), stNone);
  // One Undo restores "world", so the replacement is a single undo step.
  store.Undo();
  EXPECT_EQ(Text(store), "hello world");
}

TEST_F(View, APrivateStoreWhenNoneIsGivenOrTheStoreGoesAway) {
  TVrelMemo own;
  // A view given no store uses its own, and MemoSource() returns it.
  own.MemoSource().LoadFromBuffer("private");
  EXPECT_EQ(own.MemoSource().RawLine(0), "private");
  {
    TMemoSource temporary;
    own.SetMemoSource(&temporary);
    EXPECT_EQ(&own.MemoSource(), &temporary);
  }
  // When the temporary store is destroyed, the view falls back to its private store, which still
  // holds "private".
  EXPECT_EQ(own.MemoSource().RawLine(0), "private");
}

TEST_F(View, DraggingTheSelectionMovesOrCopiesIt) {
  store.LoadFromBuffer("move THIS word");
  store.SetCaretPos(5, 0);
  // Columns 5..9 are selected, which is "THIS " including its trailing space.
  store.ExtendSelection(stStream, [&] { store.MoveCaret(0, 5); });
  QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(6, 0));
  QTest::mouseMove(view->viewport(), Cell(14, 0));
  // Pressed inside the selection and released at column 14, the line end. Without Ctrl the text is
  // moved.
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(14, 0));
  EXPECT_EQ(Text(store), "move wordTHIS ");
  // The move is one undo step.
  store.Undo();
  EXPECT_EQ(Text(store), "move THIS word");

  store.SetCaretPos(5, 0);
  store.ExtendSelection(stStream, [&] { store.MoveCaret(0, 5); });
  QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(6, 0));
  QTest::mouseMove(view->viewport(), Cell(0, 0));
  // Ctrl at release copies instead. The copy goes to column 0 and the original stays.
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::ControlModifier, Cell(0, 0));
  EXPECT_EQ(Text(store), "THIS move THIS word");
}

TEST_F(View, PressingInsideTheSelectionWithoutMovingDropsIt) {
  store.LoadFromBuffer("some words here");
  store.SetCaretPos(5, 0);
  store.ExtendSelection(stStream, [&] { store.MoveCaret(0, 5); });
  // A press and release at column 7, inside the selection, without a move in between.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(7, 0));
  EXPECT_EQ(store.SelectionType(), stNone);
  EXPECT_EQ(store.CaretPos(), (TPoint{7, 0}));
  EXPECT_EQ(Text(store), "some words here");
}

TEST_F(View, SpecialSymbolsAndCustomStringsArePainted) {
  store.LoadFromBuffer("ab\ncd");
  view->SetOptions(view->Options() | TMemoOptions{moDrawSpecialSymbols});
  int custom = 0;
  // The handler runs for each painted line and changes only the string it is handed for "cd". The
  // call count shows it ran for both lines.
  view->OnCustomString = [&](TCustomVrelMemo&, std::string& text, std::string&) {
    ++custom;
    if (text == "cd") text = "CD";
  };
  QImage image = view->RenderToImage();
  EXPECT_GE(custom, 2);
  // Any pixel with lightness below 200 counts as ink.
  auto ink = [&](QRect cell) {
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x)
        if (image.pixelColor(x, y).lightness() < 200) return true;
    return false;
  };
  EXPECT_TRUE(ink(CellRect(2, 0)));   // the line-end mark after "ab"
  EXPECT_FALSE(ink(CellRect(2, 1)));  // none after the last line
  // Row 2, below the last line, holds the end-of-text mark.
  EXPECT_TRUE(ink(CellRect(0, 2)));   // the end-of-text mark
}

TEST_F(View, LineImagesPaintTheWholeLineInTheirStyle) {
  store.LoadFromBuffer("normal\nbreak here\nnormal");
  store.SetLineImage(1, 13);  // "BreakPoint": red background
  QImage image = view->RenderToImage();
  // Column 30 is far past "break here", so the pixel shows only the line's background.
  QPoint past = view->PointFromTextPos({30, 1}) + QPoint(2, 2);
  EXPECT_EQ(image.pixelColor(past), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(view->PointFromTextPos({30, 0}) + QPoint(2, 2)),
            QColor(255, 255, 255));
}

TEST_F(View, GutterShowsTheImagesOfLineFlags) {
  view->SetOptions({moDrawGutter, moColorSyntax});
  store.LoadFromBuffer("a\nb");
  // The record is changed directly, so the view is not told of it.
  store.LineRecord(1)->LineFlags = 1;  // the break point image
  store.InvalidateLine(1);
  QImage image = view->RenderToImage();
  bool red = false;
  for (int y = view->LineHeight(); y < 2 * view->LineHeight(); ++y)
    for (int x = 0; x < view->GutterWidth(); ++x)
      red |= image.pixelColor(x, y) == QColor(255, 0, 0);
  EXPECT_TRUE(red);
}

TEST_F(View, ClicksInTheGutterReportTheLineAndTheImageButNeverMoveTheCaret) {
  view->SetOptions({moDrawGutter, moColorSyntax});
  store.LoadFromBuffer("a\nb\nc");
  // Setting bit 6 gives the line flag image 6, which the first click reports.
  store.LineRecord(1)->LineFlags = 1 << 6;
  store.SetCaretPos(0, 2);
  store.SetBookmark(3);  // on line 2
  struct TClick {
    int Line, Image;
    Qt::MouseButton Button;
  };
  std::vector<TClick> clicks;
  view->OnClickGutter = [&](TCustomVrelMemo&, int line, int image, Qt::KeyboardModifiers,
                            Qt::MouseButton button) {
    clicks.push_back({line, image, button});
  };
  int h = view->LineHeight();
  // x = 4 is at the gutter's left, where the flag and bookmark images sit.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(4, h + h / 2));  // flag image 6
  QTest::mouseClick(view->viewport(), Qt::RightButton, {},
                    QPoint(4, 2 * h + h / 2));  // bookmark 3 tab
  // Near the gutter's right edge no image is drawn, so the event reports image -1.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    QPoint(view->GutterWidth() - 3, h / 2));  // nothing
  // Pressed in the gutter and let go over the text: no click.
  QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(4, h / 2));
  // The release is 40 pixels into the text, so no gutter event fires for this press.
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, {},
                      QPoint(view->GutterWidth() + 40, h / 2));
  ASSERT_EQ(clicks.size(), 3u);
  EXPECT_EQ(clicks[0].Line, 1);
  EXPECT_EQ(clicks[0].Image, 6);
  EXPECT_EQ(clicks[0].Button, Qt::LeftButton);
  EXPECT_EQ(clicks[1].Line, 2);
  EXPECT_EQ(clicks[1].Image, 4);  // Bookmark3 follows the break point and Bookmark0..2
  EXPECT_EQ(clicks[1].Button, Qt::RightButton);
  EXPECT_EQ(clicks[2].Image, -1);
  // None of the gutter presses moved the caret from (0,2) or started a selection.
  EXPECT_EQ(store.CaretPos(), (TPoint{0, 2}));
  EXPECT_FALSE(store.HasSelection());
}

TEST_F(View, ThumbDraggingReportsTheTopLine) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "line\n";
  store.LoadFromBuffer(text);
  view->SetOptions(view->Options() | TMemoOptions{moShowScrollHint});
  std::vector<std::string> hints;
  // Hints are recorded only while the thumb is moving, not at the end of the scroll. Setting show
  // to false keeps the hint window from opening.
  view->OnVerticalScroll = [&](TCustomVrelMemo&, int, bool endScroll, bool& show,
                               std::string& hint) {
    if (!endScroll) hints.push_back(hint);
    show = false;
  };
  // The signal is emitted directly, as if the thumb had been dragged to value 41.
  emit view->verticalScrollBar()->sliderMoved(41);
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0], "~Line~ 42");
}

TEST_F(View, TheSearchMatchIsPaintedAndScrolledIntoView) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\n";
  store.LoadFromBuffer(text);
  store.SetMatchRect({0, 150, 4, 150});
  EXPECT_LE(view->TopLine(), 150);
  EXPECT_GT(view->TopLine() + view->VisibleRows(), 150);
  QImage image = view->RenderToImage();
  // Column 1 of the match is painted black.
  EXPECT_EQ(image.pixelColor(view->PointFromTextPos({1, 150}) + QPoint(1, 1)), QColor(0, 0, 0));
}

TEST_F(View, CustomDrawMaySkipTheDefaultDrawing) {
  store.LoadFromBuffer("<b>x</b>");
  int before = 0, after = 0;
  view->OnCustomDraw = [&](TCustomVrelMemo&, QPainter& canvas, const QRect& rect, int, int column,
                           const std::string&, int state, bool& handled) {
    if (state & 1) ++before;
    if (state & 2) ++after;
    // When bits 1 and 8 are set on column 0, the handler paints yellow and sets handled. The
    // default background then does not cover the yellow.
    if ((state & 1) && (state & 8) && column == 0) {
      canvas.fillRect(rect, Qt::yellow);  // our own background for the first run
      handled = true;
    }
  };
  QImage image = view->RenderToImage();
  EXPECT_GT(before, 0);
  EXPECT_GT(after, 0);
  EXPECT_TRUE(CellHas(image, CellRect(0, 0), Qt::yellow));
}

TEST_F(View, DraggingAfterADoubleClickSelectsWholeWords) {
  store.LoadFromBuffer("alpha beta gamma delta");
  // Column 7 is inside "beta" (columns 6..9).
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(7, 0));
  ASSERT_EQ(store.SelectedText(), "beta");
  // The move ends at column 13, inside "gamma" (11..15). The selection grows to the whole word,
  // not to "beta ga".
  QTest::mouseMove(view->viewport(), Cell(13, 0));
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, Cell(13, 0));
  EXPECT_EQ(store.SelectedText(), "beta gamma");
}

TEST_F(View, GlobalOptionsGiveTheTextStyles) {
  // The global styles are saved here and restored at the end, since they are shared by every test.
  TTextStyles saved = MemoEnvOptions().TextStyles;
  MemoEnvOptions().TextStyles = DefaultTextStyles();
  MemoEnvOptions().TextStyles.Items.resize(3);
  view->SetUseGlobalOptions(true);
  EXPECT_EQ(view->TextStyles.Items.size(), 3u);
  MemoEnvOptions().TextStyles.Items.resize(5);
  // Changed() notifies views that use global options, so the view picks up the 5 items.
  MemoEnvOptions().Changed();
  EXPECT_EQ(view->TextStyles.Items.size(), 5u);
  view->SetUseGlobalOptions(false);
  MemoEnvOptions().TextStyles = saved;
}

TEST_F(View, ColourSchemeFilesRoundTripAndBadOnesAreRefused) {
  test::TScriptedDialogs dialogs;
  // Only the dialogs service is replaced. WithDefaults fills the other slots.
  view->MemoSource().SetServices(platform::WithDefaults({nullptr, &dialogs}));
  test::TTempDir dir;
  view->TextStyles.Items[1].Font.Color = clFuchsia;
  view->TextStyles.Items[2].Font.Style = {fsBold, fsItalic};
  TTextStyles original = view->TextStyles;
  // The scripted dialog answers the next file dialog with this path.
  dialogs.AnswerFile(dir.File("mine.rgb"));
  ASSERT_TRUE(view->SaveTextStyles());
  EXPECT_EQ(dialogs.FileDialogs()[0].Title, "Save color styles");
  // The styles are reset, so the checks below pass only if the load really restored them.
  view->TextStyles = DefaultTextStyles();
  dialogs.AnswerFile(dir.File("mine.rgb"));
  ASSERT_TRUE(view->LoadTextStyles());
  EXPECT_EQ(dialogs.FileDialogs()[1].Title, "Load color styles");
  ASSERT_EQ(view->TextStyles.Items.size(), original.Items.size());
  EXPECT_EQ(view->TextStyles.Items[1].Font.Color, clFuchsia);
  EXPECT_EQ(view->TextStyles.Items[2].Font.Style, (TFontStyles{fsBold, fsItalic}));

  // Each malformed content must be refused with an error message. The styles keep the fuchsia
  // colour loaded before.
  for (const char* junk : {"garbage", "Name=Font,1,2", "=x,1,2,3,4,0,0", "A=F,x,0,0,0,0,0", ""}) {
    test::WriteBytes(dir.File("bad.rgb"), junk);
    dialogs.AnswerFile(dir.File("bad.rgb"));
    EXPECT_FALSE(view->LoadTextStyles()) << junk;
    EXPECT_EQ(dialogs.Messages().back().Kind, platform::mkError);
    EXPECT_EQ(view->TextStyles.Items[1].Font.Color, clFuchsia);  // unchanged
  }
}

TEST_F(View, AColourSchemeFileThatFailsToSaveKeepsTheOldFile) {
  test::TScriptedDialogs dialogs;
  test::TFaultyFileSystem files;
  view->MemoSource().SetServices(platform::WithDefaults({nullptr, &dialogs, &files}));
  test::TTempDir dir;
  test::WriteBytes(dir.File("mine.rgb"), "old styles");
  // The faulty file system makes writes fail partway through saving.
  files.FailWriteAfter = 10;
  dialogs.AnswerFile(dir.File("mine.rgb"));
  EXPECT_FALSE(view->SaveTextStyles());
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].Kind, platform::mkError);
  EXPECT_NE(dialogs.Messages()[0].Text.find("No space left"), std::string::npos);
  // The old contents survive a failed save. The file count of 1 shows no partial or spare file is
  // left behind.
  EXPECT_EQ(test::ReadBytes(dir.File("mine.rgb")), "old styles");
  EXPECT_EQ(dir.FileCount(), 1);
}

TEST_F(View, ABookmarkJumpCentresTheLine) {
  view->SetOptions(view->Options() | TMemoOptions{moCenterOnBookmark});
  std::string text;
  for (int i = 0; i < 300; ++i) text += "line\n";
  store.LoadFromBuffer(text);
  store.SetCaretPos(0, 200);
  store.SetBookmark(1);
  store.SetCaretPos(0, 0);
  store.GotoBookmark(1);
  // The bookmarked line ends up in the middle. With 12 visible rows, TopLine would be 194.
  EXPECT_EQ(view->TopLine(), 200 - view->VisibleRows() / 2);
}

// With a proportional font each character is as wide as its font makes it.
struct ProportionalView : View {
  // Both the syntax default attribute and the view font are set to the same proportional face and
  // height. UseMonoFont is turned off before the font is set.
  void SetUp() override {
    View::SetUp();
    TAttrItem def = HtmlDefaultAttr();
    def.Font.Name = "Liberation Sans";
    def.Font.Height = -14;
    parser.SetDefaultAttr(def);
    view->UseMonoFont = false;
    TFont font = view->Font();
    font.Name = "Liberation Sans";
    font.Height = -14;
    view->SetFont(font);
  }
};

TEST_F(ProportionalView, NarrowCharactersTakeLessRoomAndPositionsRoundTrip) {
  // Columns: "iiii"=0..3, "<b>"=4..6, "WWWW"=7..10, "</b>"=11..14. Column 15 is the line end.
  store.LoadFromBuffer("iiii<b>WWWW</b>");
  int left = view->TextLeft();
  int narrow = view->PointFromTextPos({4, 0}).x() - left;
  int wide = view->PointFromTextPos({15, 0}).x() - view->PointFromTextPos({7, 0}).x();
  EXPECT_LT(narrow, 4 * view->CharWidth());
  EXPECT_GT(wide, 2 * narrow);  // "WWWW</b>" is far wider than "iiii"
  // Each position maps to a point and back to the same position, including 18, past the line end.
  // The offset (1,2) keeps the point just inside the cell.
  for (int column : {0, 2, 4, 5, 7, 9, 11, 15, 18}) {
    QPoint p = view->PointFromTextPos({column, 0});
    EXPECT_EQ(view->TextPosFromPoint(p + QPoint(1, 2)), (TPoint{column, 0})) << column;
  }
  QImage image = view->RenderToImage();
  QPoint b = view->PointFromTextPos({5, 0});
  int bWidth = view->PointFromTextPos({6, 0}).x() - b.x();
  // The width of column 5, the 'b' of the tag, is measured from the next position, since
  // characters are not all CharWidth wide.
  EXPECT_TRUE(CellHas(image, QRect(b.x(), b.y(), bWidth, view->LineHeight()), Qt::blue));
}

TEST_F(ProportionalView, WrappedRowsFitTheWindow) {
  view->SetWordWrap(true);
  std::string words;
  for (int i = 0; i < 60; ++i) words += (i % 2 ? "mmmm " : "ii ");
  store.LoadFromBuffer(words);
  std::vector<int> rows = view->RowStarts(0);
  ASSERT_GE(rows.size(), 2u);
  // The room is the viewport width less the text's left edge.
  int room = view->viewport()->width() - view->TextLeft();
  for (size_t r = 0; r + 1 < rows.size(); ++r) {
    int from = view->PointFromTextPos({rows[r], 0}).x();
    // The measure runs to the left edge of the row's last character, not to its right edge.
    int to = view->PointFromTextPos({rows[r + 1] - 1, 0}).x();  // the row's last character
    EXPECT_LE(to - from, room) << "row " << r;
  }
}

struct WrappedView : View {
  void SetUp() override {
    View::SetUp();
    // This replaces the fixture's options. Rows break at the margin, and the gutter shows line
    // numbers.
    view->SetOptions(
        {moColorSyntax, moBreakWordAtMargin, moDrawGutter, moLineNumbers, moLineNumbersOnGutter});
    view->SetMarginPos(41);  // rows of 40 characters
    view->SetWordWrap(true);
  }
};

TEST_F(WrappedView, WordsBreakAfterTheLastDelimiterAndLongWordsAtTheWidth) {
  std::string words;
  while (words.size() < 100) words += "word" + std::to_string(words.size() % 10) + " ";
  // Each chunk is "word", a digit and a space: 6 characters. The digit is the length so far mod
  // 10, giving 0, 6, 2, 8, 4, 0 and so on. The text is cut to 100 characters.
  words.resize(100);
  store.LoadFromBuffer(words + "\n" + std::string(100, 'x'));
  std::vector<int> rows = view->RowStarts(0);
  ASSERT_GE(rows.size(), 3u);
  for (size_t i = 1; i < rows.size(); ++i) {
    EXPECT_LE(rows[i] - rows[i - 1], 40);
    EXPECT_EQ(words[static_cast<size_t>(rows[i]) - 1], ' ') << "row " << i << " ends after a space";
  }
  // A run with no spaces breaks exactly every 40 columns.
  EXPECT_EQ(view->RowStarts(1), (std::vector<int>{0, 40, 80}));
}

TEST_F(WrappedView, OnlyTheFirstRowOfALineShowsItsNumber) {
  store.LoadFromBuffer(std::string(100, 'x') + "\nshort");
  QImage image = view->RenderToImage();
  auto darkInGutter = [&](int row) {
    int n = 0;
    for (int y = row * view->LineHeight(); y < (row + 1) * view->LineHeight(); ++y)
      for (int x = 4; x < view->GutterWidth() - 2; ++x)
        if (image.pixelColor(x, y).lightness() < 80) ++n;
    return n;
  };
  EXPECT_GT(darkInGutter(0), 0);  // "1"
  EXPECT_EQ(darkInGutter(1), 0);  // continuation rows
  EXPECT_EQ(darkInGutter(2), 0);
  EXPECT_GT(darkInGutter(3), 0);  // "2"
}

TEST_F(WrappedView, UpAndDownMoveByDisplayRows) {
  store.LoadFromBuffer(std::string(100, 'x') + "\nshort");
  view->setFocus();
  store.SetCaretPos(5, 0);
  QTest::keyClick(view.get(), Qt::Key_Down);
  EXPECT_EQ(store.CaretPos(), (TPoint{45, 0}));
  QTest::keyClick(view.get(), Qt::Key_Down);
  EXPECT_EQ(store.CaretPos(), (TPoint{85, 0}));
  QTest::keyClick(view.get(), Qt::Key_Down);
  EXPECT_EQ(store.CaretPos(), (TPoint{5, 1}));
  QTest::keyClick(view.get(), Qt::Key_Up);
  EXPECT_EQ(store.CaretPos(), (TPoint{85, 0}));
  // A click on the second display row lands inside the line.
  QPoint p = view->PointFromTextPos({42, 0});
  // Column 42 is on the second display row, so its y is one line height down.
  EXPECT_EQ(p.y(), view->LineHeight());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, p + QPoint(1, 2));
  EXPECT_EQ(store.CaretPos(), (TPoint{42, 0}));
}

TEST_F(WrappedView, CaretColumnWithinItsRow) {
  store.LoadFromBuffer(std::string(100, 'x'));
  store.SetCaretPos(45, 0);
  EXPECT_EQ(view->CaretRowColumn(), 5);
}

TEST_F(WrappedView, ScrollingFollowsTheCaretRowByRow) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += std::string(100, 'a' + i % 26) + "\n";
  store.LoadFromBuffer(text);
  // Each 100-character line takes 3 rows, so this caret is on display row 91.
  store.SetCaretPos(50, 30);  // row 1 of line 30
  QPoint p = view->CaretToClient();
  EXPECT_GE(p.y(), 0);
  EXPECT_LT(p.y(), view->VisibleRows() * view->LineHeight());
  store.SetCaretPos(0, 0);
  EXPECT_EQ(view->TopLine(), 0);
  EXPECT_EQ(view->TopRow(), 0);
}

// ---- Completion hints ----

// Records the pick lists it is asked to open instead of showing a window.
class ListRecordingView : public TVrelMemo {
 public:
  // One entry per popup, holding HintStrings as the base call left it.
  std::vector<std::vector<std::string>> Lists;
  void ShowPopupList(const TStrings& strings) override {
    TVrelMemo::ShowPopupList(strings);
    Lists.push_back(HintStrings.Lines());
  }
};

struct HintView : View {
  // Non-owning. It points at the view that the fixture's unique_ptr owns.
  ListRecordingView* list = nullptr;
  int requests = 0;
  std::vector<std::string> offer;
  bool allow = true;
  TPopupType type = ptList;
  void SetUp() override {
    View::SetUp();
    auto own = std::make_unique<ListRecordingView>();
    list = own.get();
    // Moving this in destroys the view made by View::SetUp. The recording view is then set up the
    // same way.
    view = std::move(own);
    view->resize(400, 200);
    view->SetMemoSource(&store);
    view->show();
    view->setFocus();
    view->HintDelay = 10;
    view->OnHintPopup = [this](TCustomVrelMemo&, TStrings& strings, bool& allowPopup,
                               TPopupType& popupType) {
      ++requests;
      for (const std::string& s : offer) strings.Add(s);
      allowPopup = allow;
      popupType = type;
    };
    QApplication::processEvents();
  }
  // Types as the list would pass characters on: into the text, without restarting the timer.
  void TypeIntoText(const std::string& text) {
    // The caret moves by text.size() bytes, which equals the number of columns only for one-byte
    // characters.
    TUpdateGuard update(store, urInsertText);
    store.InsertText(text);
    store.MoveCaret(0, static_cast<int>(text.size()));
  }
};

TEST_F(HintView, APauseAfterTypingAsksForCompletionsAtTheCaret) {
  store.LoadFromBuffer("ab");
  store.SetCaretPos(2, 0);
  offer = {"table|<table>", "td|<td>"};
  // Typed at (2,0), "<t" leaves the caret at column 4, which is where the hint starts.
  QTest::keyClicks(view.get(), "<t");
  EXPECT_TRUE(view->HintTimerRunning());
  EXPECT_EQ(view->HintStartPos, (TPoint{4, 0}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return requests > 0; }, 2000));
  EXPECT_EQ(requests, 1);
  ASSERT_EQ(list->Lists.size(), 1u);
  // The list shows the offered strings unchanged, including the part after '|'.
  EXPECT_EQ(list->Lists[0], offer);
  EXPECT_EQ(view->HintStartPos, (TPoint{4, 0}));

  // A space never starts the timer and stops a running one.
  QTest::keyClicks(view.get(), "x ");
  EXPECT_FALSE(view->HintTimerRunning());
  QTest::qWait(60);
  EXPECT_EQ(requests, 1);

  // Once the caret has moved away the pause asks nothing.
  QTest::keyClicks(view.get(), "y");
  // The next character restarts the timer, but the caret then moves away before the pause ends.
  store.SetCaretPos(0, 0);
  QTest::qWait(60);
  EXPECT_EQ(requests, 1);

  // So does Esc, which types nothing and leaves the caret where it was.
  QTest::keyClicks(view.get(), "w");
  QTest::keyClick(view.get(), Qt::Key_Escape);
  EXPECT_FALSE(view->HintTimerRunning());

  // A mouse press stops the timer.
  QTest::keyClicks(view.get(), "z");
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Cell(1, 0));
  EXPECT_FALSE(view->HintTimerRunning());
}

TEST_F(HintView, AHintShowsTheFirstStringAtTheCaretAndHidesItself) {
  store.LoadFromBuffer("");
  offer = {"~img~ src=\"\"\r\nalt \xC3\xA9", "second"};
  type = ptHint;
  QTest::keyClicks(view.get(), "<");
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->Hint().Visible(); }, 2000));
  // The caption is the first string as offered. RichText turns it into HTML for display.
  EXPECT_EQ(view->Hint().Caption(), offer[0]);
  EXPECT_EQ(TVrelHint::RichText(offer[0]),
            QString::fromUtf8("<nobr><b>img</b> src=&quot;&quot;<br>alt \xC3\xA9</nobr>"));
  // Its top-left corner is under the caret's row.
  QPoint caret = view->viewport()->mapToGlobal(view->CaretToClient());
  EXPECT_EQ(view->Hint().Geometry().topLeft(), caret + QPoint(0, view->LineHeight()));
  // A hint opens no pick list.
  EXPECT_TRUE(list->Lists.empty());
  // Where the mouse pointer is does not matter; the hide pause does.
  QTest::qWait(TVrelHint::kHidePauseMs / 2);
  EXPECT_TRUE(view->Hint().Visible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !view->Hint().Visible(); }, TVrelHint::kHidePauseMs));

  QTest::keyClicks(view.get(), "<");
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->Hint().Visible(); }, 2000));
  // CloseHint hides the hint and stops the timer at once.
  view->CloseHint();
  EXPECT_FALSE(view->Hint().Visible());
  EXPECT_FALSE(view->HintTimerRunning());
}

TEST_F(HintView, AddressesShowAHandAndOpenUnlessTheEventHandlesThem) {
  // The address starts at column 6. Columns 8 and 10 are inside it, and column 1 is in "go".
  store.SetHighlightUrls(true);
  store.LoadFromBuffer("go to http://example.org now");
  std::vector<std::string> jumped;
  bool handle = true;
  view->OnJumpToUrl = [&](TCustomVrelMemo&, const std::string& url, bool& handled) {
    jumped.push_back(url);
    handled = handle;
  };
  QTest::mouseMove(view->viewport(), Cell(8, 0));
  EXPECT_EQ(view->viewport()->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseMove(view->viewport(), Cell(1, 0));
  EXPECT_NE(view->viewport()->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Cell(10, 0));
  EXPECT_EQ(jumped, (std::vector<std::string>{"http://example.org"}));
  // A press elsewhere and a release on the address opens nothing.
  QTest::mousePress(view->viewport(), Qt::LeftButton, {}, Cell(1, 0));
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, Cell(10, 0));
  EXPECT_EQ(jumped.size(), 1u);
  // With highlighting off, the address is plain text and a click opens nothing.
  store.SetHighlightUrls(false);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Cell(10, 0));
  EXPECT_EQ(jumped.size(), 1u);
}

TEST_F(HintView, NothingOpensWithoutPermissionOrStrings) {
  store.LoadFromBuffer("");
  offer = {"one"};
  // The first request is refused and the second has no strings. Neither opens a list.
  allow = false;
  QTest::keyClicks(view.get(), "<");
  EXPECT_TRUE(QTest::qWaitFor([&] { return requests == 1; }, 2000));
  allow = true;
  offer.clear();
  QTest::keyClicks(view.get(), "<");
  EXPECT_TRUE(QTest::qWaitFor([&] { return requests == 2; }, 2000));
  // Gives time for any popup that might still open late.
  QTest::qWait(30);
  EXPECT_TRUE(list->Lists.empty());
}

TEST_F(HintView, AChosenEntryReplacesWhatWasTypedAndUndoesWithTheTyping) {
  store.LoadFromBuffer("<p>");
  // Grouped undo lets one Undo remove the typing and the chosen entry together.
  store.SetOptions(store.Options() | TStringsOptions{soGroupUndo});
  store.SetCaretPos(3, 0);
  offer = {"table|<table>", "td|<td>"};
  // Keeps only the text before '|', so entry 0 inserts "table".
  view->OnHintInsert = [](TCustomVrelMemo&, std::string& s) { s = s.substr(0, s.find('|')); };
  QTest::keyClicks(view.get(), "<");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !list->Lists.empty(); }, 2000));
  TypeIntoText("ta");
  // What was typed from HintStartPos (4,0) is replaced by "table". The caret ends at 4+5 = 9.
  view->PopupItemChosen(0);
  EXPECT_EQ(Text(store), "<p><table");
  EXPECT_EQ(store.CaretPos(), (TPoint{9, 0}));
  EXPECT_FALSE(store.HasSelection());
  // Out of range (a prefix search that found nothing) inserts nothing.
  view->PopupItemChosen(2);
  view->PopupItemChosen(-1);
  EXPECT_EQ(Text(store), "<p><table");
  store.Undo();
  EXPECT_EQ(Text(store), "<p>");
}

TEST_F(HintView, AddressesOpenThroughTheShellUnlessTheEventHandlesThem) {
  test::TFakeShell shell;
  view->MemoSource().SetServices(
      platform::WithDefaults({nullptr, nullptr, nullptr, nullptr, &shell}));
  view->JumpToUrl("http://example.org/");
  // With no handler, the address goes to the shell.
  EXPECT_EQ(shell.Opened, std::vector<std::string>{"http://example.org/"});
  std::string seen;
  view->OnJumpToUrl = [&](TCustomVrelMemo&, const std::string& url, bool& handled) {
    seen = url;
    handled = true;
  };
  view->JumpToUrl("mailto:a@b.c");
  EXPECT_EQ(seen, "mailto:a@b.c");
  // A handler that sets handled keeps the shell from being called.
  EXPECT_EQ(shell.Opened.size(), 1u);
}

TEST_F(HintView, CollapseChangesMayBeRefused) {
  std::vector<std::pair<int, bool>> changed;
  view->OnCollapseStateChanged = [&](TCustomVrelMemo&, int line, bool collapsed) {
    changed.emplace_back(line, collapsed);
  };
  // With no handler the change is allowed.
  EXPECT_TRUE(view->DoCollapseStateChanging(3, true));
  view->OnCollapseStateChanging = [](TCustomVrelMemo&, int line, bool, bool& handled) {
    handled = line == 3;
  };
  EXPECT_FALSE(view->DoCollapseStateChanging(3, true));
  EXPECT_TRUE(view->DoCollapseStateChanging(4, false));
  view->DoCollapseStateChanged(4, false);
  // Only the explicit DoCollapseStateChanged call reached the handler. The DoCollapseStateChanging
  // calls recorded nothing.
  EXPECT_EQ(changed, (std::vector<std::pair<int, bool>>{{4, false}}));
}

}  // namespace
}  // namespace quorel
