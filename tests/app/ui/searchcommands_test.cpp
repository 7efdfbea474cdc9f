// Find, Replace and Find Next from the main window: when they are enabled, what their shortcuts
// do, and that the dialogs' answers reach the document.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "mainwindowfixture.h"
#include "search/memosearch.h"
#include "search/ui/repldialog.h"

namespace quorel {
namespace {

// Answers the Find and Replace dialogs as a user would type into them.
struct TAnsweringDialogs : ISearchDialogs {
  // The text both answers put into the options as the text to find; Replace is used by the Replace
  // answer only.
  std::string Find;
  std::string Replace;
  // What ExecuteReplace returns; replace-all is set in the options only when this is drAll.
  TResult ReplaceAnswer = drAll;
  // Counts every call to either method, so a test can tell whether a command opened a dialog at
  // all.
  int Shown = 0;
  // Always answers OK, as a user would after typing Find.
  bool ExecuteFind(TCustomMemoSource&, TSearchOptions& options) override {
    ++Shown;
    options.SetTextToFind(Find);
    return true;
  }
  TResult ExecuteReplace(TCustomMemoSource&, TSearchOptions& options) override {
    ++Shown;
    options.SetTextToFind(Find);
    options.SetReplaceWith(Replace);
    options.SetPromptOnReplace(false);
    options.SetReplaceAll(ReplaceAnswer == drAll);
    return ReplaceAnswer;
  }
};

struct SearchCommands : MainWindow {
  TAnsweringDialogs answers;
  void SetUp() override {
    MainWindow::SetUp();
    // The window's search now asks this object instead of showing dialogs; this must happen before
    // any key is pressed.
    Search().Search1->SetSearchDialogs(&answers);
    form->show();
    // Shortcuts reach the window's actions only once it is active, so the test stops here if
    // activation fails.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->VrelMemo1->setFocus();
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form->VrelMemo1, key, modifiers);
  }
  std::string Text() { return form->MemoSource1.Lines().Text(); }
};

TEST_F(SearchCommands, AnEmptyDocumentHasNothingToSearch) {
  // Emitting aboutToShow updates the enabled state of the Edit menu's commands, as opening the
  // menu would.
  emit Menu("Edit1")->aboutToShow();
  for (QAction* item : {Command("Find1"), Command("Replace1"), Command("GotoLine1"),
                        Command("SelectAll1"), Command("FindNext1")})
    EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
  Press(Qt::Key_F, Qt::ControlModifier);
  Press(Qt::Key_F3);
  // Neither Ctrl+F nor F3 reached a dialog on the empty document.
  EXPECT_EQ(answers.Shown, 0);
}

TEST_F(SearchCommands, TheTextAFindSelectedDoesNotNarrowTheNextFind) {
  form->VrelMemo1->InsertText("<div class=\"sidebar\">\r\n<nav class=\"sidebar\">");
  form->MemoSource1.SetCaretPos(0, 0);
  answers.Find = "div";
  Press(Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(form->MemoSource1.SelectedText(), "div");
  answers.Find = "nav";
  // The second Find must search the whole text for "nav", not only the "div" that the first Find
  // left selected.
  Press(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(form->MemoSource1.CaretY(), 1) << "found on the next line";
  EXPECT_EQ(form->MemoSource1.SelectedText(), "nav");
  EXPECT_TRUE(dialogs.Messages().empty()) << LastMessage();
}

TEST_F(SearchCommands, FindThenFindNextWithTheirShortcuts) {
  form->VrelMemo1->InsertText("one two\r\nthree two");
  form->MemoSource1.SetCaretPos(0, 0);
  emit Menu("Edit1")->aboutToShow();
  EXPECT_TRUE(Command("Find1")->isEnabled());
  EXPECT_FALSE(Command("FindNext1")->isEnabled());  // no search has set a text yet

  answers.Find = "two";
  Press(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(answers.Shown, 1);
  EXPECT_EQ(form->MemoSource1.SelectedText(), "two");  // the window selects what it finds
  EXPECT_EQ(form->MemoSource1.CaretY(), 0);
  emit Menu("Edit1")->aboutToShow();
  EXPECT_TRUE(Command("FindNext1")->isEnabled());

  Press(Qt::Key_F3);
  EXPECT_EQ(form->MemoSource1.CaretY(), 1);
  EXPECT_EQ(form->MemoSource1.SelectedText(), "two");
  EXPECT_EQ(answers.Shown, 1);  // find next asks nothing

  // Past the last match: the not-found message.
  Press(Qt::Key_F3);
  EXPECT_EQ(LastMessage(), "Search string 'two' not found");
}

TEST_F(SearchCommands, ReplaceAllIsOneUndoStep) {
  form->VrelMemo1->InsertText("a cat, a cat\r\ncat");
  form->MemoSource1.SetCaretPos(0, 0);
  answers.Find = "cat";
  answers.Replace = "dog";
  // Ctrl+Shift+R runs Replace; the default drAll answer replaces all three matches across both
  // lines.
  Press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Text(), "a dog, a dog\r\ndog");
  Run("Undo1");
  EXPECT_EQ(Text(), "a cat, a cat\r\ncat");
}

TEST_F(SearchCommands, AnInvalidPatternIsReportedNotThrown) {
  form->VrelMemo1->InsertText("text");
  form->MemoSource1.SetCaretPos(0, 0);
  // "[a" leaves its bracket unclosed, so with regular expressions on the pattern fails to compile.
  Search().SearchOptions1.SetRegularExpr(true);
  answers.Find = "[a";
  emit Menu("Edit1")->aboutToShow();
  Run("Find1");
  EXPECT_NE(LastMessage().find("is invalid mask at"), std::string::npos) << LastMessage();
  EXPECT_EQ(Text(), "text");
}

// The real Replace dialog, answered as a user would: a Perl-compatible pattern whose group the
// replacement reuses, Replace All, then one Undo.
TEST_F(MainWindow, ReplaceAllWithAGroupOfAPerlCompatiblePatternThenUndo) {
  const std::string file = dir.File("page.html");
  const std::string page = "<p><b>one</b> and <b>two</b></p>\r\n<b>three</b>";
  test::WriteBytes(file, page);
  Open(file);
  bool answered = false;
  // With a delay of 0, this runs once Replace1's modal dialog is running its own loop. An ASSERT
  // inside the lambda only leaves the lambda, so `answered` tells the test whether the dialog was
  // found.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TReplDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->SearText->SetText("<b>(.*?)</b>");
    d->ReplText->SetText("<strong>$1</strong>");
    d->RegularExpressions->setChecked(true);
    d->PerlCompatible->setChecked(true);
    d->ReplaceAllBtn->click();
    answered = true;
  });
  Run("Replace1");
  ASSERT_TRUE(answered);
  // Saving and reading the bytes back checks the document exactly, CRLF included.
  Run("Save1");
  EXPECT_EQ(test::ReadBytes(file),
            "<p><strong>one</strong> and <strong>two</strong></p>\r\n<strong>three</strong>");
  Run("Undo1");
  Run("Save1");
  // One Undo brings the file back to its bytes from before the replace.
  EXPECT_EQ(test::ReadBytes(file), page);
  EXPECT_TRUE(dialogs.Messages().empty()) << LastMessage();
}

}  // namespace
}  // namespace quorel
