// The view's background marks on byte ranges of lines (where they are painted, under the
// selection, on light and dark backgrounds) and the hook that follows a typed character.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "view/vrelmemo.h"

namespace quorel {
namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "backgroundmarks_test";
  static char* argv[] = {name, nullptr};
  if (auto* existing = qobject_cast<QApplication*>(QApplication::instance())) return *existing;
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

struct Marks : ::testing::Test {
  TMemoSource store;
  std::unique_ptr<TVrelMemo> view;
  void SetUp() override {
    App();
    view = std::make_unique<TVrelMemo>();
    view->HideCaret = true;  // its bar would cover the first column's pixels
    view->resize(500, 200);
    view->SetMemoSource(&store);
    view->show();
    QApplication::processEvents();
  }
  // The background of the cell at (column, line): its top-left pixel, above any glyph.
  QColor BackAt(const QImage& image, int column, int line) const {
    QPoint p = view->PointFromTextPos({column, line});
    return image.pixelColor(p.x() + 1, p.y());
  }
  QColor Plain() const { return QApplication::palette().color(QPalette::Base); }
};

TEST_F(Marks, MarkedBytesArePaintedOnTheirTintAndNothingElse) {
  store.LoadFromBuffer("<b>bold</b> rest\nsecond line");
  view->SetBackgroundMarks({{0, 0, 3, TBackgroundMarkKind::Partner},
                            {0, 7, 11, TBackgroundMarkKind::Partner},
                            {1, 0, 6, TBackgroundMarkKind::Error}});
  const QImage image = view->RenderToImage();
  const QColor partner = view->MarkColor(TBackgroundMarkKind::Partner, Plain());
  const QColor error = view->MarkColor(TBackgroundMarkKind::Error, Plain());
  ASSERT_NE(partner, Plain());
  ASSERT_NE(error, partner);
  for (int x : {0, 2, 7, 10}) EXPECT_EQ(BackAt(image, x, 0), partner) << "column " << x;
  for (int x : {3, 6, 11, 13}) EXPECT_EQ(BackAt(image, x, 0), Plain()) << "column " << x;
  EXPECT_EQ(BackAt(image, 5, 1), error);
  EXPECT_EQ(BackAt(image, 6, 1), Plain());
  view->SetBackgroundMarks({});
  EXPECT_EQ(BackAt(view->RenderToImage(), 0, 0), Plain());
}

// Marks count bytes; the screen counts columns: a tab spans several, a UTF-8 character several
// bytes in one.
TEST_F(Marks, BytesBecomeColumnsPastTabsAndWideCharacters) {
  store.LoadFromBuffer("\t\xC3\xA9<i>x");  // tab, "é" in two bytes, then the tag at byte 3
  view->SetBackgroundMarks({{0, 3, 6, TBackgroundMarkKind::Partner}});
  const QImage image = view->RenderToImage();
  const QColor partner = view->MarkColor(TBackgroundMarkKind::Partner, Plain());
  // The store's one-byte-a-column copy of the line tells where the tag is shown.
  const int tagColumn = static_cast<int>(store.CellLine(0).find('<'));
  ASSERT_GT(tagColumn, 3);
  EXPECT_EQ(BackAt(image, tagColumn - 1, 0), Plain());
  EXPECT_EQ(BackAt(image, tagColumn, 0), partner);
  EXPECT_EQ(BackAt(image, tagColumn + 2, 0), partner);
  EXPECT_EQ(BackAt(image, tagColumn + 3, 0), Plain());
}

TEST_F(Marks, TheSelectionShowsOverAMark) {
  view->SelBackColor = clNavy;
  store.LoadFromBuffer("<p>text</p>");
  view->SetBackgroundMarks({{0, 0, 3, TBackgroundMarkKind::Partner}});
  store.SetSelection(stStream, 1, 0, 2, 0);
  const QImage image = view->RenderToImage();
  EXPECT_EQ(BackAt(image, 1, 0), QColor(0, 0, 128));
  EXPECT_EQ(BackAt(image, 0, 0), view->MarkColor(TBackgroundMarkKind::Partner, Plain()));
}

// A tint too faint to see on a dark background would hide the marks from a dark desktop.
TEST_F(Marks, TheTintsStandOutOnLightAndDarkBackgrounds) {
  for (QColor under :
       {QColor(Qt::white), QColor(255, 255, 224), QColor(30, 30, 30), QColor(0, 0, 0)}) {
    for (auto kind : {TBackgroundMarkKind::Partner, TBackgroundMarkKind::Error}) {
      const QColor mark = view->MarkColor(kind, under);
      const int distance = std::abs(mark.red() - under.red()) +
                           std::abs(mark.green() - under.green()) +
                           std::abs(mark.blue() - under.blue());
      EXPECT_GE(distance, 60) << under.name().toStdString();
    }
    EXPECT_NE(view->MarkColor(TBackgroundMarkKind::Partner, under),
              view->MarkColor(TBackgroundMarkKind::Error, under));
  }
}

// What the hook adds goes in with the character: one undo takes both.
TEST_F(Marks, TheTypedCharacterHookAddsToTheSameUndoStep) {
  store.SetOptions({});  // no grouping of steps: each update is one
  store.LoadFromBuffer("ab");
  store.SetCaretPos(2, 0);
  std::vector<std::string> typed;
  view->OnCharTyped = [&](TCustomVrelMemo&, const std::string& character) {
    typed.push_back(character);
    if (character == "(") store.InsertText(")");
  };
  view->setFocus();
  QTest::keyClicks(view.get(), "x(");
  EXPECT_EQ(typed, (std::vector<std::string>{"x", "("}));
  EXPECT_EQ(store.RawLine(0), "abx()");
  EXPECT_EQ(store.CaretX(), 4);
  store.Undo();
  EXPECT_EQ(store.RawLine(0), "abx");
  store.Undo();
  EXPECT_EQ(store.RawLine(0), "ab");
}

}  // namespace
}  // namespace quorel
