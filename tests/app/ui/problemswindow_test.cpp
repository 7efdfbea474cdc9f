// The document check in the main window: the Problems window's rows, going to a problem with
// Return, the gutter marks and counts, checking again after typing pauses and after a save, a
// result for changed text dropped, rules switched off in the preferences, and the window kept
// responsive while a large page is checked.
#include "app/problemswindow.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <chrono>

#include "app/ui/mainwindowfixture.h"
#include "app/ui/responsiveness.h"
#include "support/tempdir.h"

namespace quorel {
namespace {

struct Problems : MainWindow {
  void SetUp() override {
    MainWindow::SetUp();
    form->show();
    QApplication::processEvents();
  }
  TCustomMemoSource& Store() { return form->MemoSource1; }
  TProblemsWindow& Window() { return Checking().Window(); }
  void Page(const std::string& text, const std::string& name = "page.html") {
    test::WriteBytes(dir.File(name), text);
    Open(dir.File(name));
  }
  // Waits for the check and any pause before it (bounded: a test never hangs on it).
  void Settle(int seconds = 60) {
    QElapsedTimer clock;
    clock.start();
    while (Checking().Busy() && clock.elapsed() < seconds * 1000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(Checking().Busy()) << "the check did not end";
  }
  // The rows as "line:column rule".
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const TCheckProblem& p : Window().Problems())
      rows.push_back(std::to_string(p.Line) + ":" + std::to_string(p.Column) + " " + p.Rule);
    return rows;
  }
  std::vector<std::string> OwnRows() {
    std::vector<std::string> rows;
    for (const std::string& row : Rows())
      if (row.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) rows.push_back(row);
    return rows;
  }
  QString Cell(int row, int column) {
    QAbstractItemModel* model = Window().List()->model();
    return model->data(model->index(row, column)).toString();
  }
  void Key(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
  }
  using TRows = std::vector<std::string>;
};

const char* const kPage =
    "<html><body>\n"
    "<div>\n"
    "\t\u00e9t\u00e9 <img src=\"http://x/a.png\">\n"
    "<p id=a>one</p><p id=a>two</p>\n"
    "</body></html>\n";

TEST_F(Problems, TheCommandListsTheProblemsWithTheirPlacesAndMarksTheirLines) {
  Page(kPage);
  EXPECT_TRUE(Window().isHidden());
  EXPECT_FALSE(Checking().CountsButton().isVisible());
  ASSERT_TRUE(Run("CheckDocument1"));
  Settle();
  EXPECT_FALSE(Window().isHidden());
  OpenMenu("View1");
  EXPECT_TRUE(Command("Problems1")->isChecked());
  EXPECT_EQ(OwnRows(), (TRows{"2:1 element-unclosed", "3:6 img-alt", "4:19 duplicate-id"}));
  // The row of the picture: severity, place, message and rule as the list shows them.
  int row = 0;
  while (Window().Problems()[static_cast<size_t>(row)].Rule != "img-alt") ++row;
  EXPECT_EQ(Cell(row, TProblemsModel::coSeverity), "Warning");
  EXPECT_EQ(Cell(row, TProblemsModel::coPlace), "3:6");
  EXPECT_EQ(Cell(row, TProblemsModel::coMessage), "The picture has no alt text.");
  EXPECT_EQ(Cell(row, TProblemsModel::coRule), "img-alt");
  // Lines 2 and 4 hold errors, line 3 a warning (0-based in the view).
  std::map<int, TLineMarkKind> marks;
  for (const TLineMark& mark : View()->LineMarks()) marks[mark.Line] = mark.Kind;
  EXPECT_EQ(marks[1], TLineMarkKind::Error);
  EXPECT_EQ(marks[2], TLineMarkKind::Warning);
  EXPECT_EQ(marks[3], TLineMarkKind::Error);
  EXPECT_FALSE(marks.count(0) && marks[0] == TLineMarkKind::Error);
  // The counts in the status bar say what the list holds.
  const QString counts = Checking().CountsButton().text();
  EXPECT_TRUE(Checking().CountsButton().isVisible());
  int errors = 0;
  for (const TCheckProblem& p : Window().Problems()) errors += p.Severity == TCheckSeverity::Error;
  EXPECT_TRUE(counts.startsWith(QString("Errors: %1 ").arg(errors))) << counts.toStdString();
  EXPECT_EQ(Window().State(), counts);
}

TEST_F(Problems, ReturnOnARowPutsTheCaretOnTheProblem) {
  Page(kPage);
  Run("CheckDocument1");
  Settle();
  int row = 0;
  while (Window().Problems()[static_cast<size_t>(row)].Rule != "img-alt") ++row;
  QTreeView* list = Window().List();
  list->setFocus();
  list->setCurrentIndex(list->model()->index(row, 0));
  Key(list, Qt::Key_Return);
  // Column 6 in characters lies after a tab and "\u00e9t\u00e9 ": what is typed there goes
  // before the "<img".
  EXPECT_EQ(Store().CaretY(), 2);
  Store().InsertText("X");
  EXPECT_EQ(Store().RawLine(2), "\t\u00e9t\u00e9 X<img src=\"http://x/a.png\">");
  // A double click does the same for another row, and Esc in the list goes back to the text.
  Store().SetCaretPos(0, 0);
  const QRect rect = list->visualRect(list->model()->index(0, 2));
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  EXPECT_EQ(Store().CaretY(), Window().Problems()[0].Line - 1);
  list->setFocus();
  ASSERT_EQ(form->focusWidget(), list);
  Key(list, Qt::Key_Escape);
  EXPECT_EQ(form->focusWidget(), View());
}

TEST_F(Problems, TypingChecksAgainOnceItPausesAndAResultForOlderTextIsDropped) {
  Page("<div>\n<p>x</p>");
  Run("CheckDocument1");
  // Typed before the first check ends: its result is of text that is gone.
  Store().SetCaretPos(8, 1);
  Store().InsertText("</div>");
  Settle();
  EXPECT_EQ(Store().RawLine(1), "<p>x</p></div>");
  EXPECT_EQ(OwnRows(), TRows{});
  Store().SetCaretPos(0, 0);
  Store().InsertText("</em>");
  EXPECT_TRUE(Checking().Busy());  // waiting for the pause
  Settle();
  EXPECT_EQ(OwnRows(), (TRows{"1:1 end-tag-stray"}));
}

TEST_F(Problems, ASaveChecksAgainAndClosingTheWindowTakesItsMarks) {
  Page("<a href=\"other.html\">o</a>\n<div>\n");
  Run("CheckDocument1");
  Settle();
  EXPECT_EQ(OwnRows(), (TRows{"1:4 link-missing", "2:1 element-unclosed"}));
  // The linked page appears and the document is saved: the check runs with no typing.
  test::WriteBytes(dir.File("other.html"), "<p>");
  Store().SetModified(true);
  ASSERT_TRUE(Run("Save1"));
  Settle();
  EXPECT_EQ(OwnRows(), (TRows{"2:1 element-unclosed"}));
  EXPECT_FALSE(View()->LineMarks().empty());
  // Closed, it leaves nothing behind, and typing runs no check.
  Run("Problems1");
  EXPECT_TRUE(Window().isHidden());
  EXPECT_TRUE(View()->LineMarks().empty());
  EXPECT_FALSE(Checking().CountsButton().isVisible());
  Store().InsertText("x");
  EXPECT_FALSE(Checking().Busy());
  // Opened again, it checks at once.
  Run("Problems1");
  EXPECT_FALSE(Window().isHidden());
  Settle();
  EXPECT_EQ(OwnRows(), (TRows{"2:1 element-unclosed"}));
}

TEST_F(Problems, OnlyHtmlDocumentsAreCheckedAsTheyAreTyped) {
  Page("some notes <div>\n", "notes.txt");
  Run("None4");           // coloured as plain text
  Run("CheckDocument1");  // asked for: checked all the same
  Settle();
  EXPECT_EQ(OwnRows(), (TRows{"1:12 element-unclosed"}));
  Store().InsertText("<div>");
  EXPECT_FALSE(Checking().Busy());
  Run("Default1");
  Store().InsertText("<div>");
  EXPECT_TRUE(Checking().Busy());
}

TEST_F(Problems, ARuleSwitchedOffInThePreferencesIsNotReported) {
  Page(kPage);
  Run("CheckDocument1");
  Settle();
  ASSERT_FALSE(OwnRows().empty());
  QTimer::singleShot(0, [this] {
    QListWidget* rules = Preferences().CheckRuleList;
    int found = 0;
    for (int i = 0; i < rules->count(); ++i) {
      const QString key = rules->item(i)->data(Qt::UserRole).toString();
      if (key == "img-alt" || key == "duplicate-id") {
        EXPECT_EQ(rules->item(i)->checkState(), Qt::Checked);
        rules->item(i)->setCheckState(Qt::Unchecked);
        ++found;
      }
    }
    EXPECT_EQ(found, 2);
    Preferences().BitBtn1->click();
  });
  Run("Preferences1");
  Settle();
  EXPECT_EQ(OwnRows(), (TRows{"2:1 element-unclosed"}));
  EXPECT_EQ(settings.ReadString("CheckRulesOff"), "duplicate-id img-alt");
  // The list shows them switched off the next time.
  QTimer::singleShot(0, [this] {
    QListWidget* rules = Preferences().CheckRuleList;
    for (int i = 0; i < rules->count(); ++i)
      if (rules->item(i)->data(Qt::UserRole).toString() == "img-alt")
        EXPECT_EQ(rules->item(i)->checkState(), Qt::Unchecked);
    Preferences().BitBtn2->click();
  });
  Run("Preferences1");
}

// The check of a large page runs off the window's thread: the longest time the event loop is
// held is printed (and bounded, with room for a slow, sanitized build). The page has 1 MB, or
// QUOREL_CHECK_PAGE_MB (20 for the figure a release build gives).
TEST_F(Problems, TheWindowStaysResponsiveWhileALargePageIsChecked) {
  const size_t megabytes = test::PageMegabytes("QUOREL_CHECK_PAGE_MB", 1);
  std::string page = "<html><body>\n";
  const std::string block =
      "<div class=\"item\"><h2 id=\"h%\">Title</h2><p>Some <b>text</b> and <a "
      "href=\"#h%\">a link</a>.</p><img src=\"http://x/p.png\" alt=\"\"><ul><li>one<li>two</ul>"
      "</div>\n";
  for (int i = 0; page.size() < megabytes * 1000 * 1000; ++i) {
    std::string b = block;
    for (size_t at; (at = b.find('%')) != std::string::npos;) b.replace(at, 1, std::to_string(i));
    page += b;
  }
  page += "</body></html>\n";
  Page(page);
  // The tag marks' idle work on the new page is over before the clock starts.
  QElapsedTimer idle;
  idle.start();
  while (Tags().Searching() && idle.elapsed() < 120000) QApplication::processEvents();
  Run("CheckDocument1");
  const test::TEventLoopHold hold = test::HoldWhile([this] { return Checking().Busy(); });
  ASSERT_FALSE(Checking().Busy());
  std::printf(
      "checked %zu bytes in %lld ms (%zu problems); the event loop was held at most %lld ms\n",
      page.size(), static_cast<long long>(hold.Elapsed), Window().Problems().size(),
      static_cast<long long>(hold.Longest));
  EXPECT_LT(hold.Longest, 1000);
  EXPECT_NE(Window().State(), "Checking...");
}

}  // namespace
}  // namespace quorel
