// The window on a dark desktop: the view takes the palette's colours, the built-in scheme its
// dark variant, while exports keep the light colours of paper and a user's own copy of the
// built-in scheme is left as it is.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <filesystem>

#include "mainwindowfixture.h"
#include "syntax/htmlscheme.h"
#include "syntax/schemefile.h"
#include "syntax/syntaxscheme.h"
#include "view/vrelmemo.h"

namespace quorel {
namespace {

const QColor kDarkBase(30, 30, 30);
const QColor kDarkText(230, 230, 230);

QPalette DarkPalette() {
  QPalette dark = QApplication::palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Base, kDarkBase);
    dark.setColor(group, QPalette::Window, QColor(45, 45, 45));
    dark.setColor(group, QPalette::Text, kDarkText);
    dark.setColor(group, QPalette::WindowText, kDarkText);
    dark.setColor(group, QPalette::Button, QColor(50, 50, 50));
    dark.setColor(group, QPalette::Highlight, QColor(40, 90, 160));
    dark.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  return dark;
}

struct DesktopShade : MainWindow {
  QPalette light;

  void SetUp() override {
    App();
    light = QApplication::palette();
    MainWindow::SetUp();
    form->show();
  }
  void TearDown() override {
    SetPalette(light);
    MainWindow::TearDown();
  }
  // The desktop's palette changes; its news reach the windows as events.
  static void SetPalette(const QPalette& palette) {
    QApplication::setPalette(palette);
    QApplication::processEvents();
  }
  // Whether some pixel of the character cell at (column, line) is about this colour.
  bool CellHas(int column, int line, QColor colour) const {
    QImage image = View()->RenderToImage();
    QPoint p = View()->PointFromTextPos({column, line});
    for (int y = p.y(); y < p.y() + View()->LineHeight(); ++y)
      for (int x = p.x(); x < p.x() + View()->CharWidth(); ++x) {
        QColor c = image.pixelColor(x, y);
        if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
            std::abs(c.blue() - colour.blue()) < 40)
          return true;
      }
    return false;
  }
  std::string Exported(const char* command, const std::string& name) {
    const std::string file = dir.File(name);
    dialogs.AnswerFile(file);
    Run(command);
    return test::ReadBytes(file);
  }
};

TEST_F(DesktopShade, ADarkDesktopShowsTheBuiltInSchemeLightOnDarkAndExportsStayOnPaper) {
  test::WriteBytes(dir.File("page.html"), "<b>bold</b> words");
  Open(dir.File("page.html"));
  EXPECT_TRUE(CellHas(1, 0, Qt::blue));  // the tag, on white
  EXPECT_TRUE(CellHas(14, 0, Qt::white));

  SetPalette(DarkPalette());
  EXPECT_EQ(DocumentScheme(), "Default");
  EXPECT_FALSE(CellHas(1, 0, Qt::blue));
  EXPECT_TRUE(CellHas(1, 0, QColor(0x6C, 0xB6, 0xFF)));  // a light blue on the dark window
  EXPECT_TRUE(CellHas(4, 0, QColor(0xDC, 0xDC, 0xDC)));  // the text
  EXPECT_TRUE(CellHas(14, 0, kDarkBase));
  EXPECT_FALSE(CellHas(14, 0, Qt::white));

  // Paper is white: the exports keep black text and blue tags.
  const std::string rtf = Exported("ExportasRTF1", "page.rtf");
  EXPECT_NE(rtf.find("\\red0\\green0\\blue255;"), std::string::npos) << rtf;
  EXPECT_EQ(rtf.find("\\red108\\green182\\blue255;"), std::string::npos) << rtf;
  const std::string html = Exported("ExportasHTML1", "page.out.html");
  EXPECT_NE(html.find("#0000FF"), std::string::npos) << html;
  EXPECT_EQ(html.find("#6CB6FF"), std::string::npos) << html;

  SetPalette(light);
  EXPECT_TRUE(CellHas(1, 0, Qt::blue));
  EXPECT_TRUE(CellHas(14, 0, Qt::white));
}

TEST_F(DesktopShade, AUsersCopyOfTheBuiltInSchemeKeepsItsColoursOnADarkDesktop) {
  TSyntaxScheme own;
  BuildHtmlScheme(own);
  own.FontTable[1].Font.Color = clRed;  // the tags
  std::filesystem::create_directories(dir.File("userdata/Syntax"));
  test::WriteBytes(dir.File("userdata/Syntax/HTML.sch"), SchemeToText(own));
  form.reset();
  form = std::make_unique<TForm1>(services);
  form->show();
  test::WriteBytes(dir.File("page.html"), "<b>bold</b> words");
  Open(dir.File("page.html"));

  SetPalette(DarkPalette());
  EXPECT_TRUE(CellHas(1, 0, Qt::red));
  EXPECT_TRUE(CellHas(14, 0, kDarkBase));  // the window follows the desktop all the same
  const std::string rtf = Exported("ExportasRTF1", "page.rtf");
  EXPECT_NE(rtf.find("\\red255\\green0\\blue0;"), std::string::npos) << rtf;
}

}  // namespace
}  // namespace quorel
