// Tag completion in the main window with the shipped "Popup.txt", driven by key events: the list
// opens after "<" and the pause, follows the typed word, and closes by the keys' rules.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <filesystem>

#include "app/form1.h"
#include "mainwindowfixture.h"

namespace quorel {
namespace {

// The fixture copies the shipped completions beside the program path and rebuilds the window so
// that it loads them, stopping the test if they were not loaded.
struct Completion : MainWindow {
  void SetUp() override {
    MainWindow::SetUp();
    // The program folder holds the shipped completions.
    processes.Program = dir.File("quorel");
    std::filesystem::copy_file(std::string(QUOREL_TEST_DATA_DIR) + "/../../data/Popup.txt",
                               dir.File("Popup.txt"));
    form = std::make_unique<TForm1>(services);
    form->show();
    view()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(PopupLoaded());
  }
  TCustomVrelMemo* view() { return form->VrelMemo1; }
  TCustomMemoSource& store() { return form->MemoSource1; }
  // Only a key press is sent, straight to the view's event handler, with no release.
  void Key(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    static_cast<QObject*>(view())->event(&press);
  }
  void Type(const QString& text) {
    // A blank is sent as the space key; every other character is sent as text with no key code.
    for (QChar c : text) Key(c == ' ' ? Qt::Key_Space : 0, QString(c));
  }
  // Waits out the hint pause.
  void Pause() { QTest::qWait(view()->HintDelay + 150); }
  // Gives null while the list is closed, so the checks below can test for closing by comparing
  // with nullptr.
  TVrelPopupListBox* List() { return view()->PopupListOpen() ? view()->PopupListBox() : nullptr; }
  std::string SelectedEntry() {
    TVrelPopupListBox* list = List();
    return list && list->Selected() >= 0 ? list->Entry(list->Selected()) : "";
  }
};

TEST_F(Completion, TypingALessThanAndWaitingOpensTheListUnderTheCaret) {
  Type("<p>x</p>");
  Pause();
  EXPECT_EQ(List(), nullptr);  // the character before the caret is not "<"
  Type(" <");
  Pause();
  ASSERT_NE(List(), nullptr);
  QPoint caret = view()->viewport()->mapToGlobal(view()->CaretToClient());
  // The list opens one line height below the caret, in global coordinates.
  EXPECT_EQ(List()->geometry().topLeft(), caret + QPoint(0, view()->LineHeight()));
  EXPECT_EQ(List()->Selected(), 0);
  EXPECT_TRUE(view()->hasFocus());  // the caret stays in the view
}

TEST_F(Completion, TheTypedWordPicksTheEntryAndEnterInsertsIt) {
  Type("<");
  Pause();
  ASSERT_NE(List(), nullptr);
  // Each typed letter moves the selection to an entry starting with the typed word.
  Type("ta");
  EXPECT_EQ(SelectedEntry().substr(0, 2), "ta");
  const std::string entry = SelectedEntry();
  Key(Qt::Key_Return);
  EXPECT_EQ(List(), nullptr);
  // Only the part of the entry before "|" is inserted; without a "|", find gives npos and the
  // whole entry is inserted.
  EXPECT_EQ(store().RawLine(0), "<" + entry.substr(0, entry.find('|')));
  // One undo takes the entry and the typing with it.
  store().Undo();
  EXPECT_EQ(store().LineCount(), 0);
}

TEST_F(Completion, SpaceChoosesAndIsTypedDotToo) {
  Type("<");
  Pause();
  Type("b");
  const std::string entry = SelectedEntry();
  ASSERT_FALSE(entry.empty());
  Type(" ");
  EXPECT_EQ(List(), nullptr);
  // The space closes the list, inserts the entry and is then typed itself.
  EXPECT_EQ(store().RawLine(0), "<" + entry.substr(0, entry.find('|')) + " ");

  store().LoadFromBuffer("");
  Type("<");
  Pause();
  Type("zzz");  // no entry begins so
  EXPECT_EQ(SelectedEntry(), "");
  // With nothing selected, the "." closes the list and is typed as itself.
  Type(".");
  EXPECT_EQ(List(), nullptr);
  EXPECT_EQ(store().RawLine(0), "<zzz.");
}

TEST_F(Completion, LeftBackspaceAndEscCloseTheList) {
  Type("<");
  Pause();
  ASSERT_NE(List(), nullptr);
  Key(Qt::Key_Left);
  EXPECT_EQ(List(), nullptr);
  // Left closes the list and moves the caret off the "<" to column 0.
  EXPECT_EQ(store().CaretX(), 0);

  store().SetCaretPos(1, 0);
  Type("x<");
  Pause();
  ASSERT_NE(List(), nullptr);
  // Removing the "<" puts the caret left of where the list opened, which closes it.
  Key(Qt::Key_Backspace);  // over the "<": the caret is left of where the list opened
  EXPECT_EQ(List(), nullptr);

  Type("<");
  Pause();
  ASSERT_NE(List(), nullptr);
  Key(Qt::Key_Return, {}, Qt::ShiftModifier);  // Enter with Shift does nothing
  ASSERT_NE(List(), nullptr);
  // Down moves the selection from the first entry to the second.
  Key(Qt::Key_Down);
  EXPECT_EQ(List()->Selected(), 1);
  Key(Qt::Key_Escape);
  EXPECT_EQ(List(), nullptr);
  // Escape inserts nothing, so only the typed "x<" and "<" are in the line.
  EXPECT_EQ(store().RawLine(0), "<x<");
}

TEST_F(Completion, NearTheScreensBottomRightTheListOpensAboveAndLeft) {
  Type("<");
  Pause();
  ASSERT_NE(List(), nullptr);
  TVrelPopupListBox* list = List();
  QRect screen(0, 0, 800, 600);
  // Near the bottom-right corner of an 800 by 600 screen, the list goes above and to the left, its
  // top-left at the point minus its size.
  list->ShowAt(QPoint(790, 590), screen);
  EXPECT_EQ(list->geometry().bottomRight().y() < 590, true);
  EXPECT_EQ(list->geometry().right() < 790, true);
  EXPECT_EQ(list->geometry().topLeft(), QPoint(790 - list->width(), 590 - list->height()));
  // Far from the edges, the top-left lies at the point itself.
  list->ShowAt(QPoint(10, 20), screen);
  EXPECT_EQ(list->geometry().topLeft(), QPoint(10, 20));
}

TEST_F(Completion, AClickedMailAddressOpensWithMailto) {
  Run("HighlightUrls1");  // on
  ASSERT_TRUE(store().HighlightUrls());
  store().InsertText("write to someone@example.com or www.example.com today");
  store().EnsureParsed(0);
  QApplication::processEvents();
  auto click = [&](int column) {
    // The click lands 2 pixels right of the character and half a line down, inside its glyph.
    QPoint p = view()->PointFromTextPos({column, 0}) + QPoint(2, view()->LineHeight() / 2);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
  };
  // "write to " is 9 characters, so column 12 lies in the mail address (columns 9 to 27), which
  // opens with "mailto:" in front; column 35 lies in the web address starting at 32, which opens
  // as written.
  click(12);
  ASSERT_FALSE(shell.Opened.empty());
  EXPECT_EQ(shell.Opened.back(), "mailto:someone@example.com");
  click(35);
  EXPECT_EQ(shell.Opened.back(), "www.example.com");
  size_t opened = shell.Opened.size();
  click(2);  // plain text opens nothing
  EXPECT_EQ(shell.Opened.size(), opened);
}

TEST_F(Completion, CtrlJDoesNothingWithTheTemplateSetNone) {
  // With the template set "None", Ctrl+J inserts nothing and opens no list.
  ASSERT_EQ(store().TemplatesType(), "None");
  Type("for");
  Key(Qt::Key_J, {}, Qt::ControlModifier);
  EXPECT_EQ(List(), nullptr);
  EXPECT_EQ(store().RawLine(0), "for");
}

}  // namespace
}  // namespace quorel
