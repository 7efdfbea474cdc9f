// The program on a German desktop: run by CTest with LANG=de_DE.UTF-8, it installs the catalogues
// as the program does at start-up, before the window is made.
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <filesystem>

#include "app/translations.h"
#include "mainwindowfixture.h"

namespace quorel {
namespace {

struct GermanDesktop : MainWindow {
  bool installed = false;
  void SetUp() override {
    ASSERT_EQ(QLocale::system().language(), QLocale::German) << "run with LANG=de_DE.UTF-8";
    installed = InstallTranslations(App(), QLocale::system());
    MainWindow::SetUp();
  }
};

TEST_F(GermanDesktop, MenusMessagesAndQtsOwnButtonsSpeakGerman) {
  ASSERT_TRUE(installed);
  EXPECT_EQ(Menu("File1")->title().toStdString(), "&Datei");
  EXPECT_EQ(Menu("Edit1")->title().toStdString(), "&Bearbeiten");
  // A question the Qt-free store asks.
  form->VrelMemo1->InsertText("a\r\nb");
  dialogs.Answer(false);
  Run("GotoLine1");
  ASSERT_EQ(dialogs.Asked().size(), 1u);
  EXPECT_EQ(dialogs.Asked()[0].Caption, "Gehe zu Zeilennummer");
  // Qt's own texts come from Qt's catalogue.
  QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), "Abbrechen");
}

TEST_F(GermanDesktop, TagsWrittenIntoTheDocumentStayAsWritten) {
  ASSERT_TRUE(installed);
  std::filesystem::copy_file(std::string(QUOREL_TEST_DATA_DIR) + "/pictures/seed.gif",
                             dir.File("logo.gif"));
  test::WriteBytes(dir.File("page.htm"), "<p>one</p>");
  Open(dir.File("page.htm"));
  form->MemoSource1.SetCaretPos(3, 0);
  for (QAction* item : Menu("CurrentFolder1")->actions())
    if (item->data().toByteArray() == "logo.gif") item->trigger();
  EXPECT_EQ(form->MemoSource1.RawLine(0),
            "<p><IMG SRC=\"logo.gif\" Width=\"7\" Height=\"5\" Alt=\"logo.gif\">one</p>");
}

}  // namespace
}  // namespace quorel
