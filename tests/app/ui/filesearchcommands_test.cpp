// Find and Replace in Files from the main window: the rows a search of a folder brings, going to
// a match with Return (asking about unsaved changes, Ctrl for a new window), cancelling a large
// search, replacing and putting every byte back, the open document changed through its store,
// files changed since the search left alone, and the dialog's own controls.
#include "app/filesearchcommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <filesystem>
#include <optional>

#include "app/fileresultswindow.h"
#include "app/findinfilesdialog.h"
#include "app/ui/mainwindowfixture.h"
#include "search/ui/vrelhistoryeditor.h"
#include "support/tempdir.h"

namespace quorel {
namespace {

struct FindInFiles : MainWindow {
  std::optional<TFindInFilesRequest> answer;  // none: the dialog is cancelled
  std::vector<TFindInFilesRequest> asked;     // what the dialog was shown with
  std::string site;

  void SetUp() override {
    MainWindow::SetUp();
    form->show();
    QApplication::processEvents();
    FileSearching().AskRequest = [this](TFindInFilesRequest& request) {
      asked.push_back(request);
      if (!answer) return false;
      request = *answer;
      return true;
    };
    site = dir.File("site");
    std::filesystem::create_directories(site + "/sub");
  }
  TFileResultsWindow& Window() { return FileSearching().Window(); }
  TFileResultsModel& Rows() { return Window().Model(); }
  std::string Site(const std::string& name) { return site + "/" + name; }
  void Write(const std::string& name, const std::string& bytes) {
    test::WriteBytes(Site(name), bytes);
  }
  // Asks for `text` in the site's folder through the command, as the dialog would answer.
  void Ask(const std::string& text, bool replace = false, const std::string& with = {}) {
    TFindInFilesRequest request;
    request.Options.Text = text;
    request.Folder = site;
    request.Replace = replace;
    request.ReplaceWith = with;
    answer = request;
  }
  void SearchFor(const std::string& text, bool replace = false, const std::string& with = {}) {
    Ask(text, replace, with);
    ASSERT_TRUE(Run("FindinFiles1"));
    Settle();
  }
  // Waits for the search and its last rows (bounded: a test never hangs on it).
  void Settle(int seconds = 60) {
    QElapsedTimer clock;
    clock.start();
    while (FileSearching().Busy() && clock.elapsed() < seconds * 1000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(FileSearching().Busy()) << "the search did not end";
  }
  // The rows as "file:line:column" as the window shows them.
  std::vector<std::string> Places() {
    std::vector<std::string> places;
    for (int row = 0; row < Rows().rowCount(); ++row) {
      auto cell = [&](int column) {
        return Rows().data(Rows().index(row, column), Qt::DisplayRole).toString().toStdString();
      };
      places.push_back(cell(TFileResultsModel::coFile) + ":" + cell(TFileResultsModel::coLine) +
                       ":" + cell(TFileResultsModel::coColumn));
    }
    return places;
  }
  void Key(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(Window().List(), &press);
  }
  void GoToRow(int row) {
    Window().List()->setCurrentIndex(Rows().index(row, 0));
    Key(Qt::Key_Return);
  }
  TCustomMemoSource& Store() { return form->MemoSource1; }
  std::string StoreText() { return Store().Lines().Text(); }
  using TPlaces = std::vector<std::string>;
};

TEST_F(FindInFiles, TheSearchListsEachMatchWithItsFileLineAndColumn) {
  Write("a.html", "<p>one</p>\n  <p>two</p> <P>\n");
  Write("sub/b.htm", "x\r\ny <p>\r\n");
  Write("notes.bin", std::string("<p>\0\0\0", 6));
  Write("picture.png", "<p>");  // not a document the masks name
  SearchFor("<p>");
  EXPECT_EQ(Places(), (TPlaces{"a.html:1:1", "a.html:2:3", "a.html:2:14", "sub/b.htm:2:3"}));
  // The line, with the match marked where the delegate paints it bold.
  const QModelIndex text = Rows().index(1, TFileResultsModel::coText);
  EXPECT_EQ(Rows().data(text, Qt::DisplayRole).toString(), "  <p>two</p> <P>");
  EXPECT_EQ(Rows().data(text, TFileResultsModel::MatchSpanRole).toPoint(), QPoint(2, 3));
  EXPECT_FALSE(Window().isHidden());
  EXPECT_TRUE(Window().Progress()->isHidden());
  EXPECT_FALSE(Window().CancelButton()->isEnabled());
  EXPECT_TRUE(Window().ReplaceButton()->isHidden());
  EXPECT_NE(Window().State().indexOf("4 matches in 2 of 2 files searched"), -1)
      << Window().State().toStdString();

  // Case and subfolders as asked.
  answer->Options.CaseSensitive = true;
  answer->Options.Text = "<P>";
  answer->Options.Subfolders = false;
  ASSERT_TRUE(Run("FindinFiles1"));
  Settle();
  EXPECT_EQ(Places(), (TPlaces{"a.html:2:14"}));
}

TEST_F(FindInFiles, TheDialogStartsInTheDocumentsFolderWithTheFindText) {
  Write("a.html", "one\n");
  Open(Site("a.html"));
  Search().SearchOptions1.SetTextToFind("one");
  Search().SearchOptions1.SetCaseSensitive(true);
  answer.reset();
  ASSERT_TRUE(Run("FindinFiles1"));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Folder, site);
  EXPECT_EQ(asked[0].Options.Text, "one");
  EXPECT_TRUE(asked[0].Options.CaseSensitive);
  EXPECT_EQ(asked[0].Options.Masks, TFileMask::Default());
  // Cancelled: nothing searched.
  EXPECT_TRUE(Window().isHidden());
}

TEST_F(FindInFiles, ReturnOnARowOpensTheFileAndSelectsTheMatch) {
  Write("a.html", "first\n  <b>two</b>\n");
  Write("sub/b.htm", "<b>\r\n");
  SearchFor("two");
  ASSERT_EQ(Places(), (TPlaces{"a.html:2:6"}));
  Type("unsaved typing");
  dialogs.AnswerMessage(platform::mrNo);  // do not save
  GoToRow(0);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(Document().Name(), Site("a.html"));
  EXPECT_EQ(Store().SelectedText(), "two");
  EXPECT_EQ(Store().CaretY(), 1);

  // Another row of the same file: no question, the selection moves.
  SearchFor("<b>");
  ASSERT_EQ(Places(), (TPlaces{"a.html:2:3", "sub/b.htm:1:1"}));
  GoToRow(0);
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(Store().SelectedText(), "<b>");
  EXPECT_EQ(Store().CaretX(), 5);

  // Cancelling the save question keeps the document.
  Type("more");
  GoToRow(1);
  EXPECT_EQ(Document().Name(), Site("a.html"));

  // With Ctrl held the file opens in a new window, which is told what to select.
  shell.Ctrl = true;
  GoToRow(1);
  ASSERT_EQ(processes.Launches.size(), 1u);
  const std::vector<std::string>& arguments = processes.Launches[0].Arguments;
  ASSERT_GE(arguments.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(arguments.end() - 3, arguments.end()),
            (std::vector<std::string>{"--select", "1:1:3", Site("sub/b.htm")}));
  EXPECT_EQ(Document().Name(), Site("a.html"));
}

TEST_F(FindInFiles, AWindowStartedForAMatchSelectsIt) {
  Write("a.html", "first\n  x <b>two</b>\n");
  // As a new window is started for the match a.html:2:8, three characters long.
  form->StartUp({"--select", "2:8:3", QString::fromStdString(Site("a.html"))});
  EXPECT_EQ(Document().Name(), Site("a.html"));
  EXPECT_EQ(Store().SelectedText(), "two");
  EXPECT_EQ(Store().CaretY(), 1);

  // A place beyond the file (it changed since the search) selects nothing.
  Write("b.html", "one line\n");
  form->StartUp({"--select", "9:1:3", QString::fromStdString(Site("b.html"))});
  EXPECT_EQ(Document().Name(), Site("b.html"));
  EXPECT_EQ(Store().SelectedText(), "");
}

TEST_F(FindInFiles, CancelStopsALargeSearchAndKeepsTheRowsFound) {
  // Many files, each with one match at its end: the search takes a while.
  const std::string filler(60, 'x');
  std::string body;
  for (int line = 0; line < 500; ++line) body += filler + "\n";
  body += "needle\n";
  constexpr int kFiles = 2500;
  for (int n = 0; n < kFiles; ++n) Write("f" + std::to_string(n) + ".txt", body);
  Ask("needle");
  ASSERT_TRUE(Run("FindinFiles1"));
  EXPECT_TRUE(Window().CancelButton()->isEnabled());
  QElapsedTimer clock;
  clock.start();
  while (Rows().rowCount() == 0 && FileSearching().Busy() && clock.elapsed() < 60000)
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  ASSERT_TRUE(FileSearching().Busy()) << "the search ended before it could be cancelled";
  Window().CancelButton()->click();
  EXPECT_FALSE(FileSearching().Busy());
  const int rows = Rows().rowCount();
  EXPECT_GT(rows, 0);
  EXPECT_LT(rows, kFiles);
  EXPECT_NE(Window().State().indexOf("Cancelled"), -1) << Window().State().toStdString();
  EXPECT_TRUE(Window().Progress()->isHidden());
  // Nothing more comes after the cancel.
  QElapsedTimer wait;
  wait.start();
  while (wait.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(Rows().rowCount(), rows);
}

TEST_F(FindInFiles, AHundredThousandMatchesComeInBatchesNotOneByOne) {
  std::string body;
  for (int line = 0; line < 250; ++line) body += "<td>a</td><td>b</td>\n";
  constexpr int kFiles = 200;
  for (int n = 0; n < kFiles; ++n) Write("t" + std::to_string(n) + ".html", body);
  int insertions = 0;
  QObject::connect(&Rows(), &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
  SearchFor("<td>");
  EXPECT_EQ(Rows().rowCount(), kFiles * 500);
  EXPECT_GT(insertions, 0);
  EXPECT_LT(insertions, kFiles / 2) << "the rows came nearly file by file";
  EXPECT_NE(Window().State().indexOf("100000 matches in 200 of 200 files"), -1)
      << Window().State().toStdString();
  // In file order once the search is over.
  EXPECT_EQ(Places().front(), "t0.html:1:1");
  EXPECT_EQ(Places().back(), "t99.html:250:11");
}

TEST_F(FindInFiles, ReplaceWritesTheCheckedMatchesAndUndoGivesBackEveryByte) {
  const std::string a = "<i>one</i>\n<i>two</i>\n";
  const std::string b = "\xEF\xBB\xBF<i>\xC3\xA9t\xC3\xA9</i>\r\nend\r\n";
  const std::string c = "no match\n";
  Write("a.html", a);
  Write("sub/b.htm", b);
  Write("c.html", c);
  EXPECT_FALSE(Command("UndoReplaceinFiles1")->isEnabled() && Run("UndoReplaceinFiles1"));
  SearchFor("<i>", true, "<em>");
  ASSERT_EQ(Places(), (TPlaces{"a.html:1:1", "a.html:2:1", "sub/b.htm:1:1"}));
  EXPECT_TRUE(Window().ReplaceButton()->isVisible());
  EXPECT_TRUE(Window().ReplaceButton()->isEnabled());
  // The second match of a.html stays as it is.
  const QModelIndex second = Rows().index(1, TFileResultsModel::coFile);
  EXPECT_EQ(Rows().data(second, Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
  ASSERT_TRUE(Rows().setData(second, Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_EQ(Rows().CheckedCount(), 2u);
  EXPECT_NE(Window().State().indexOf("2 checked for replacing"), -1)
      << Window().State().toStdString();
  Window().ReplaceButton()->click();
  EXPECT_EQ(test::ReadBytes(Site("a.html")), "<em>one</i>\n<i>two</i>\n");
  EXPECT_EQ(test::ReadBytes(Site("sub/b.htm")), "\xEF\xBB\xBF<em>\xC3\xA9t\xC3\xA9</i>\r\nend\r\n");
  EXPECT_EQ(test::ReadBytes(Site("c.html")), c);
  EXPECT_NE(Window().State().indexOf("2 replacements in 2 files"), -1)
      << Window().State().toStdString();
  EXPECT_FALSE(Window().ReplaceButton()->isEnabled());
  // Checking a row again does not bring the button back for rows already written.
  ASSERT_TRUE(Rows().setData(second, Qt::Checked, Qt::CheckStateRole));
  EXPECT_FALSE(Window().ReplaceButton()->isEnabled());
  EXPECT_TRUE(dialogs.Messages().empty());

  OpenMenu("Edit1");
  EXPECT_TRUE(Command("UndoReplaceinFiles1")->isEnabled());
  ASSERT_TRUE(Run("UndoReplaceinFiles1"));
  EXPECT_EQ(test::ReadBytes(Site("a.html")), a);
  EXPECT_EQ(test::ReadBytes(Site("sub/b.htm")), b);
  EXPECT_EQ(test::ReadBytes(Site("c.html")), c);
  OpenMenu("Edit1");
  EXPECT_FALSE(Command("UndoReplaceinFiles1")->isEnabled());
}

TEST_F(FindInFiles, AFileChangedSinceTheSearchIsLeftAloneAndNamed) {
  Write("a.html", "<i>a</i>\n");
  Write("b.html", "<i>b</i>\n");
  SearchFor("<i>", true, "<em>");
  ASSERT_EQ(Rows().rowCount(), 2);
  Write("b.html", "<i>b</i> typed elsewhere\n");
  Window().ReplaceButton()->click();
  EXPECT_EQ(test::ReadBytes(Site("a.html")), "<em>a</i>\n");
  EXPECT_EQ(test::ReadBytes(Site("b.html")), "<i>b</i> typed elsewhere\n");
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_NE(LastMessage().find(Site("b.html")), std::string::npos) << LastMessage();
  EXPECT_EQ(LastMessage().find(Site("a.html")), std::string::npos) << LastMessage();
}

TEST_F(FindInFiles, TheOpenDocumentChangesInItsStoreAsOneUndoStep) {
  const std::string page = "<html>\n<i>one</i>\nplain\n<i>two</i> and <i>three</i>\n</html>\n";
  Write("page.html", page);
  Write("other.html", "<i>x</i>\n");
  Open(Site("page.html"));
  const std::string before = StoreText();
  SearchFor("<i>", true, "<em>");
  ASSERT_EQ(Rows().rowCount(), 4);
  Window().ReplaceButton()->click();
  // The file on disk is not touched; the document shows the change, unsaved.
  EXPECT_EQ(test::ReadBytes(Site("page.html")), page);
  EXPECT_EQ(test::ReadBytes(Site("other.html")), "<em>x</i>\n");
  EXPECT_EQ(Store().RawLine(1), "<em>one</i>");
  EXPECT_EQ(Store().RawLine(2), "plain");
  EXPECT_EQ(Store().RawLine(3), "<em>two</i> and <em>three</i>");
  // Saving would write the file with only the matches changed.
  EXPECT_EQ(Store().SaveToString(),
            "<html>\n<em>one</i>\nplain\n<em>two</i> and <em>three</i>\n</html>\n");
  EXPECT_TRUE(Store().Modified());
  EXPECT_NE(Window().State().indexOf("4 replacements in 2 files"), -1)
      << Window().State().toStdString();
  // One Undo gives the text back; Undo Replace in Files puts back only the other file.
  ASSERT_TRUE(Run("Undo1"));
  EXPECT_EQ(StoreText(), before);
  ASSERT_TRUE(Run("UndoReplaceinFiles1"));
  EXPECT_EQ(test::ReadBytes(Site("other.html")), "<i>x</i>\n");
}

TEST_F(FindInFiles, APerlPatternsGroupsReachTheFilesAndTheDocument) {
  Write("page.html", "<b>bold</b>\n");
  Write("other.html", "x <em>y</em>\n");
  Open(Site("page.html"));
  Ask("<(\\w+)>", true, "[$1]");
  answer->Options.RegularExpr = true;
  answer->Options.Syntax = psPerl;
  ASSERT_TRUE(Run("FindinFiles1"));
  Settle();
  ASSERT_EQ(Places(), (TPlaces{"other.html:1:3", "page.html:1:1"}));
  Window().ReplaceButton()->click();
  EXPECT_EQ(test::ReadBytes(Site("other.html")), "x [em]y</em>\n");
  EXPECT_EQ(Store().RawLine(0), "[b]bold</b>");
}

TEST_F(FindInFiles, TypingInTheDocumentSinceTheSearchLeavesItAlone) {
  Write("page.html", "<i>one</i>\n");
  Open(Site("page.html"));
  SearchFor("<i>", true, "<em>");
  Type("typed ");
  const std::string typed = StoreText();
  Window().ReplaceButton()->click();
  EXPECT_EQ(StoreText(), typed);
  EXPECT_NE(LastMessage().find(Site("page.html")), std::string::npos) << LastMessage();
}

TEST_F(FindInFiles, ABadPatternIsAnErrorBoxAndSearchesNothing) {
  Write("a.html", "(\n");
  Ask("(");
  answer->Options.RegularExpr = true;
  answer->Options.Syntax = psPerl;
  ASSERT_TRUE(Run("FindinFiles1"));
  Settle();
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].Kind, platform::mkError);
  EXPECT_EQ(Rows().rowCount(), 0);
  EXPECT_FALSE(Window().CancelButton()->isEnabled());
}

TEST_F(FindInFiles, CtrlShiftFInTheViewAsksWhatToFind) {
  answer.reset();
  EXPECT_EQ(Command("FindinFiles1")->shortcut(), QKeySequence("Ctrl+Shift+F"));
  View()->setFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::sendEvent(View(), &press);
  EXPECT_EQ(asked.size(), 1u);
}

// ---- The dialog ----

struct FindInFilesDialog : MainWindow {};

TEST_F(FindInFilesDialog, ShowsAndTakesEveryChoiceAndBrowsesForTheFolder) {
  TFindInFilesDialog dialog(form.get(), &settings, &dialogs);
  TFindInFilesRequest request;
  request.Options.Text = "a(b)";
  request.Options.CaseSensitive = true;
  request.Options.RegularExpr = true;
  request.Options.Syntax = psPerl;
  request.Options.Masks = "*.html;*.css";
  request.Options.Subfolders = false;
  request.Folder = "/site";
  request.ReplaceWith = "$1";
  dialog.ShowRequest(request);
  EXPECT_TRUE(dialog.PerlCompatible->isEnabled());
  TFindInFilesRequest taken = dialog.TakeRequest();
  EXPECT_EQ(taken.Options.Text, "a(b)");
  EXPECT_TRUE(taken.Options.CaseSensitive);
  EXPECT_FALSE(taken.Options.WholeWords);
  EXPECT_TRUE(taken.Options.RegularExpr);
  EXPECT_EQ(taken.Options.Syntax, psPerl);
  EXPECT_EQ(taken.Options.Masks, "*.html;*.css");
  EXPECT_FALSE(taken.Options.Subfolders);
  EXPECT_EQ(taken.Folder, "/site");
  EXPECT_EQ(taken.ReplaceWith, "$1");
  // An empty mask box is the default masks.
  dialog.Masks->SetText("");
  EXPECT_EQ(dialog.TakeRequest().Options.Masks, TFileMask::Default());

  dialogs.AnswerFile("/other/folder");
  dialog.Browse->click();
  EXPECT_EQ(dialog.TakeRequest().Folder, "/other/folder");
  ASSERT_EQ(dialogs.FileDialogs().size(), 1u);
  EXPECT_EQ(dialogs.FileDialogs()[0].InitialDir, "/site");
  dialogs.AnswerFile(std::nullopt);
  dialog.Browse->click();
  EXPECT_EQ(dialog.TakeRequest().Folder, "/other/folder");

  // Without a text the dialog says so and stays; Replace closes it asking for replacing.
  dialog.SearText->SetText("");
  dialog.ReplaceBtn->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.Problem->text().isEmpty());
  dialog.SearText->SetText("x");
  dialog.ReplaceBtn->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.TakeRequest().Replace);
}

}  // namespace
}  // namespace quorel
