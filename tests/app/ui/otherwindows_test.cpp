// The main window among the program's other windows: a file another window (of this process or
// of another instance) shows comes forward there instead of opening twice; new windows step
// down from the last one with their palettes; the items palette stands beside its window, clear
// of the scroll bar; and the name panel never runs over the panels beside it.
#include "app/otherwindows.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <filesystem>

#include "mainwindowfixture.h"

namespace quorel {
namespace {

using test::WriteBytes;

// Other instances as a test sets them up: the files they show and where their windows stand.
struct TFakeInstances : platform::IInstances {
  std::vector<std::string> Shown;
  std::vector<platform::TWindowPlace> Places;
  std::vector<std::string> Asked;
  bool Listening = false;
  std::shared_ptr<void> PlacingTurn() override { return std::make_shared<int>(0); }
  void Listen(TAnswers) override { Listening = true; }
  bool AskToShow(const std::string& path) override {
    Asked.push_back(path);
    return std::find(Shown.begin(), Shown.end(), path) != Shown.end();
  }
  std::vector<platform::TWindowPlace> OtherPlaces() override { return Places; }
};

struct OtherWindows : MainWindow {
  // Another main window of this process, on the same services.
  TMainWindowDriver other;
  void TearDown() override {
    if (other.form) other.form->MemoSource1.SetModified(false);
    other.form.reset();
    MainWindow::TearDown();
  }
  // The other instances new windows see (none unless a test gives them).
  platform::IInstances* instances_ = nullptr;
  std::unique_ptr<TForm1> NewWindow() {
    return std::make_unique<TForm1>(services, nullptr, instances_);
  }
  QRect Area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
  QWidget& PaletteOf(TForm1& window) { return ItemsPaletteOf(window); }
};

TEST_F(OtherWindows, AFileAnotherWindowShowsComesForwardThereInsteadOfOpeningTwice) {
  std::string a = dir.File("a.html"), b = dir.File("b.html"), c = dir.File("c.html");
  WriteBytes(a, "a");
  WriteBytes(b, "b");
  WriteBytes(c, "c");
  Open(a);
  other.form = NewWindow();
  other.Type("typed");

  // Open, the recent files and the command line: the other window keeps its typing.
  other.Open(dir.Path() + "/./a.html");
  EXPECT_EQ(other.Document().Name(), TDocument::kUntitled);
  EXPECT_TRUE(other.Document().Modified());
  other.form->MemoSource1.SetModified(false);
  // The first file of a command line that this window shows is skipped: the next one opens.
  other.form->OpenCommandLine(
      {QString::fromStdString(a), QString::fromStdString(b), QString::fromStdString(c)});
  EXPECT_EQ(other.Document().Name(), b);
  ASSERT_EQ(processes.Launches.size(), 1u);
  EXPECT_EQ(processes.Launches[0].Arguments, std::vector<std::string>{c});
  // A dropped file the first window shows is skipped; the next one replaces the document.
  other.Drop({QString::fromStdString(a), QString::fromStdString(c)});
  EXPECT_EQ(other.Document().Name(), c);
  // Each window still reads its own file again.
  other.Open(c);
  EXPECT_EQ(other.Document().Name(), c);
  EXPECT_EQ(Document().Name(), a);
}

TEST_F(OtherWindows, AFileAnotherInstanceShowsIsAskedForByItsCanonicalPath) {
  TFakeInstances instances;
  form = std::make_unique<TForm1>(services, nullptr, &instances);
  EXPECT_TRUE(instances.Listening);
  std::string a = dir.File("a.html"), b = dir.File("b.html");
  WriteBytes(a, "a");
  WriteBytes(b, "b");
  const std::string canonical = std::filesystem::canonical(a).string();
  instances.Shown = {canonical};

  Open(dir.Path() + "/../" + std::filesystem::path(dir.Path()).filename().string() + "/a.html");
  EXPECT_EQ(Document().Name(), TDocument::kUntitled);
  ASSERT_FALSE(instances.Asked.empty());
  EXPECT_EQ(instances.Asked.back(), canonical);
  Open(b);
  EXPECT_EQ(Document().Name(), b);

  // A fresh instance's command line keeps only what nobody shows.
  EXPECT_EQ(
      FilesNotShownElsewhere({QString::fromStdString(a), QString::fromStdString(b)}, instances),
      QStringList{QString::fromStdString(b)});
  EXPECT_TRUE(FilesNotShownElsewhere({QString::fromStdString(a)}, instances).isEmpty());
}

TEST_F(OtherWindows, NewWindowsStepDownFromTheLastWithTheirPalettes) {
  const QPoint first = form->pos();
  const QPoint firstPalette = PaletteOf(*form).pos();
  other.form = NewWindow();
  const QPoint step = other.form->pos() - first;
  EXPECT_GE(step.x(), 16);
  EXPECT_EQ(step.x(), step.y());
  EXPECT_EQ(PaletteOf(*other.form).pos() - firstPalette, step);
  std::unique_ptr<TForm1> third = NewWindow();
  EXPECT_EQ(third->pos(), first + 2 * step);
  EXPECT_EQ(PaletteOf(*third).pos() - firstPalette, 2 * step);

  // A palette with a place of its own moves with its window too.
  settings.WriteInteger("ItemsLeft", 400);
  settings.WriteInteger("ItemsTop", 40);
  std::unique_ptr<TForm1> fourth = NewWindow();
  EXPECT_EQ(fourth->pos(), first + 3 * step);
  EXPECT_EQ(PaletteOf(*fourth).pos(), QPoint(400, 40) + 3 * step);
  third.reset();
  fourth.reset();
}

TEST_F(OtherWindows, TheCascadeStartsOverBeforeAWindowWouldLeaveTheScreen) {
  TFakeInstances instances;
  instances_ = &instances;
  const QRect area = Area();
  const int step = std::max(form->style()->pixelMetric(QStyle::PM_TitleBarHeight), 16);
  // Other instances hold every step down to the screen's bottom.
  for (int k = 0; area.contains(QRect(20 + k * step, 20 + k * step, 500, 350)); ++k)
    instances.Places.push_back({20 + k * step, 20 + k * step, 500, 350});
  ASSERT_GE(instances.Places.size(), 4u);
  other.form = NewWindow();
  EXPECT_TRUE(area.contains(other.form->geometry())) << other.form->geometry().y();
  // A step that no window holds any more is taken again first.
  instances.Places.erase(instances.Places.begin() + 3);
  std::unique_ptr<TForm1> next = NewWindow();
  EXPECT_EQ(next->pos(), QPoint(20 + 3 * step, 20 + 3 * step));
  next.reset();
}

TEST_F(OtherWindows, TheItemsPaletteStandsBesideTheWindowOrClearOfItsScrollBar) {
  // Room on the right: it stands there.
  QRect window = form->frameGeometry();
  QRect palette = PaletteOf(*form).frameGeometry();
  EXPECT_GE(palette.left(), window.right());
  EXPECT_LE(palette.left() - window.right(), 16);
  EXPECT_EQ(palette.top(), window.top());

  // Room on the left only.
  form.reset();
  settings.WriteInteger("Left", Area().right() - 520);
  form = NewWindow();
  window = form->frameGeometry();
  palette = PaletteOf(*form).frameGeometry();
  EXPECT_LE(palette.right(), window.left());
  EXPECT_GE(palette.left(), Area().left());

  // No room at either side: inside the window, but not over the scroll bar.
  form.reset();
  settings.WriteInteger("Left", 0);
  settings.WriteInteger("Width", Area().width() - 10);
  form = NewWindow();
  form->show();
  QApplication::processEvents();
  // Where the view's vertical scroll bar stands once the document is long: its right edge.
  TVrelMemo* view = form->VrelMemo1;
  const int barWidth = view->verticalScrollBar()->sizeHint().width();
  const QRect barOnScreen(view->mapToGlobal(QPoint(view->width() - barWidth, 0)),
                          QSize(barWidth, view->height()));
  palette = PaletteOf(*form).frameGeometry();
  EXPECT_FALSE(palette.intersects(barOnScreen));
  EXPECT_TRUE(form->frameGeometry().contains(palette.topLeft()));
  EXPECT_TRUE(Area().contains(palette));
}

TEST_F(OtherWindows, TheNamePanelCutsALongPathInTheMiddleAndLeavesTheEncodingPanelAlone) {
  form->show();
  std::string folder = dir.File("a folder with a rather long name/another long folder name");
  std::filesystem::create_directories(folder);
  std::string page = folder + "/the page with a long name too.html";
  WriteBytes(page, "<p>");
  Open(page);
  QApplication::processEvents();
  QLabel* name = StatusPanel(3);
  EXPECT_EQ(Panel(3), page);
  // It ends before the encoding panel begins, and what it shows fits it.
  QWidget* encoding = EncodingPanelWidget();
  EXPECT_LE(name->geometry().right(), encoding->geometry().left());
  EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->contentsRect().width());
  // The path keeps its start and its file name, and the middle gives way.
  EXPECT_TRUE(name->text().startsWith(QString::fromStdString(page.substr(0, 4))));
  EXPECT_TRUE(name->text().endsWith("html"));
  EXPECT_TRUE(name->text().contains(QChar(0x2026)));
  // A short name shows whole once the window is wide enough.
  form->resize(1000, form->height());
  WriteBytes(dir.File("a.html"), "a");
  Open(dir.File("a.html"));
  QApplication::processEvents();
  EXPECT_EQ(name->text().toStdString(), dir.File("a.html"));
}

}  // namespace
}  // namespace quorel
