// Tool windows without a mouse: Esc puts each one away, and the items palette inserts the current
// item with Return or Space, opening and closing groups with them too.
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "imagemap/ui/imagemapform.h"
#include "mainwindowfixture.h"
#include "palettes/ui/colorpalette.h"
#include "palettes/ui/itemspalette.h"
#include "syntax/ui/syntaxedform.h"
#include "view/editwindow.h"

namespace quorel {
namespace {

struct ToolWindowKeys : MainWindow {
  void SetUp() override {
    MainWindow::SetUp();
    form->show();
  }
  // A key pressed in `window` while it is the active window, as the desktop delivers it.
  static void Press(QWidget& window, Qt::Key key) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(target, key);
  }
  TForm2& Items() const { return *Palettes().Form2; }
  std::string Line() const { return form->MemoSource1.RawLine(0); }
  void MakeCurrent(const std::string& caption) const {
    QTreeWidget& tree = *Items().TreeView1;
    auto found =
        tree.findItems(QString::fromStdString(caption), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << caption;
    tree.setCurrentItem(found.first());
    tree.setFocus();
  }
};

TEST_F(ToolWindowKeys, EscapeClosesEachToolWindow) {
  Items().show();
  Press(Items(), Qt::Key_Escape);
  EXPECT_FALSE(Items().isVisible());

  Run("ViewClipboard1");
  ASSERT_TRUE(ClipboardWindow() && ClipboardWindow()->isVisible());
  Press(*ClipboardWindow(), Qt::Key_Escape);
  EXPECT_FALSE(ClipboardWindow()->isVisible());

  Run("SchemeEditor1");
  ASSERT_TRUE(SchemeEditor() && SchemeEditor()->isVisible());
  Press(*SchemeEditor(), Qt::Key_Escape);
  EXPECT_FALSE(SchemeEditor()->isVisible());

  // The creator asks first, as its close button does.
  Run("ToolButton24");
  TImageMap& creator = *Palettes().ImageMap;
  ASSERT_TRUE(creator.isVisible());
  dialogs.AnswerMessage(platform::mrCancel);
  Press(creator, Qt::Key_Escape);
  EXPECT_EQ(LastMessage(), "Are you sure you wish to cancel the creation of this map?");
  EXPECT_TRUE(creator.isVisible());
  dialogs.AnswerMessage(platform::mrOk);
  Press(creator, Qt::Key_Escape);
  EXPECT_FALSE(creator.isVisible());
  EXPECT_TRUE(form->isVisible()) << "the main window stays";
}

TEST_F(ToolWindowKeys, ReturnAndSpaceInsertTheItemsPalettesCurrentItemAsADoubleClickDoes) {
  Items().show();
  MakeCurrent("Tags");
  Press(Items(), Qt::Key_Return);
  EXPECT_EQ(form->MemoSource1.LineCount(), 0) << "a folder inserts nothing";

  MakeCurrent("<TABLE></TABLE>");
  Press(Items(), Qt::Key_Return);
  EXPECT_EQ(Line(), "<TABLE></TABLE>");
  MakeCurrent("Width=\"100%\"");
  Press(Items(), Qt::Key_Space);
  EXPECT_EQ(Line(), "<TABLE>Width=\"100%\"</TABLE>");
  MakeCurrent("Aqua");
  Press(Items(), Qt::Key_Enter);
  EXPECT_EQ(Line(), "<TABLE>Width=\"100%\"Aqua</TABLE>");
}

// The colours palette's swatches are reached with Tab and picked with Space as with a click.
TEST_F(ToolWindowKeys, SpaceOnAColourSwatchBringsItsColourBack) {
  TForm3& colours = Palettes().ColorsPalette();
  colours.CurrentSlot = 0;
  colours.FormShow();
  colours.show();
  colours.RedSB->setValue(255);
  colours.GreenSB->setValue(128);
  colours.BlueSB->setValue(0);
  colours.Button[2]->click();  // slot 3 now holds #FF8000
  colours.RedSB->setValue(10);
  EXPECT_EQ(colours.Panel[2]->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
  colours.Panel[2]->setFocus();
  Press(colours, Qt::Key_Space);
  EXPECT_EQ(colours.RedSB->value(), 255);
  EXPECT_EQ(colours.Edit1->text(), "#FF8000");
  colours.reject();
}

}  // namespace
}  // namespace quorel
