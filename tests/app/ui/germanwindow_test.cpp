// The main window under the German catalogue: menus, status panels and questions are German,
// while the commands keep the names they are found and run by, and an untitled document stays
// untitled.
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <filesystem>
#include <set>

#include "app/translations.h"
#include "mainwindowfixture.h"
#include "platform/translate.h"

namespace quorel {
namespace {

struct GermanWindow : MainWindow {
  void SetUp() override {
    ASSERT_TRUE(InstallTranslations(App(), QLocale(QLocale::German, QLocale::Germany)));
    MainWindow::SetUp();
  }
  void TearDown() override {
    MainWindow::TearDown();
    // The other tests read the English texts again.
    for (QTranslator* translator : App().findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
    SetTextLookup(nullptr);
  }
};

TEST_F(GermanWindow, MenusAreGermanAndNoMenuGivesOneLetterToTwoItems) {
  QStringList bar;
  for (QAction* top : form->menuBar()->actions()) bar << top->text();
  EXPECT_EQ(bar, (QStringList{"&Datei", "&Bearbeiten", "&Farben", "&Hervorhebung", "&Ansicht",
                              "B&ilder", "Fe&nster"}));
  EXPECT_EQ(Command("Open1")->text(), "Ö&ffnen...");
  EXPECT_EQ(Command("Open1")->toolTip(), "Eine Datei öffnen");
  EXPECT_EQ(Command("N10pt1")->text(), "10 pt");
  // The colour menus show the user's own names; every other menu is the program's words.
  const std::set<std::string> userWords = {"Color1", "PopupMenu1"};
  for (QMenu* menu : form->findChildren<QMenu*>()) {
    if (userWords.count(menu->objectName().toStdString())) continue;
    std::set<QKeySequence> letters;
    for (QAction* item : menu->actions()) {
      const QKeySequence letter = QKeySequence::mnemonic(item->text());
      if (letter.isEmpty()) continue;
      EXPECT_TRUE(letters.insert(letter).second)
          << menu->objectName().toStdString() << ": " << item->text().toStdString();
    }
  }
}

TEST_F(GermanWindow, CommandsAreStillFoundAndRunByTheirNamesAndKeys) {
  Type("<p>Hallo</p>");
  EXPECT_EQ(Command("SelectAll1")->shortcut(), QKeySequence("Ctrl+A"));
  EXPECT_TRUE(Run("SelectAll1"));
  EXPECT_TRUE(form->MemoSource1.HasSelection());
  EXPECT_TRUE(Run("Cut1"));
  EXPECT_EQ(clipboard.GetText(), "<p>Hallo</p>");
  EXPECT_EQ(Panel(0), "Zeichen: 1");
  EXPECT_EQ(Panel(1), "Zeile: 1");
}

TEST_F(GermanWindow, AnUntitledDocumentIsShownInGermanAndStillHasNoFile) {
  Run("New1");
  EXPECT_EQ(Caption(), "Quorel 1.5 - [unbenannt]");
  EXPECT_EQ(Panel(3), "[unbenannt]");
  EXPECT_EQ(Document().Name(), "[untitled]");
  Type("<p>");
  EXPECT_EQ(Panel(2), "Geändert");
  // The question comes from the Qt-free document, in German, naming the document as shown.
  dialogs.AnswerMessage(platform::mrCancel);
  EXPECT_FALSE(AskToClose());
  EXPECT_EQ(LastMessage(), "Möchten Sie diese Datei speichern? - \r\r[unbenannt]");
  // Saving asks for a name rather than writing a file called by the shown name.
  dialogs.AnswerFile(std::nullopt);
  Run("Save1");
  ASSERT_EQ(dialogs.FileDialogs().size(), 1u);
  EXPECT_EQ(dialogs.FileDialogs()[0].Title, "Speichern unter");
  EXPECT_EQ(dialogs.FileDialogs()[0].Filters[0].Description, "HTM-Dokument");
  EXPECT_FALSE(std::filesystem::exists("[unbenannt]"));
}

}  // namespace
}  // namespace quorel
