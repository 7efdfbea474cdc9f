// The Parser submenu: schemes found beside the program, choosing one, files that change or
// vanish after the menu was filled, and the scheme brought back at the next start; the scheme a
// loaded file takes by its extension, and the scheme editor's changes kept as the user's copies.
#include <QAction>
#include <QMenu>
#include <filesystem>

#include "mainwindowfixture.h"

namespace quorel {
namespace {

struct ParserMenu : MainWindow {
  std::string syntax;

  void SetUp() override {
    App();
    processes.Program = dir.File("quorel");
    syntax = dir.Path() + "/Syntax";
    std::filesystem::create_directories(syntax);
    for (const char* name : {"CSS.sch", "JavaScript.sch"})
      std::filesystem::copy_file(std::string(QUOREL_TEST_DATA_DIR) + "/../../data/Syntax/" + name,
                                 syntax + "/" + name);
    test::WriteBytes(syntax + "/notes.txt", "not a scheme");
    shell.DataFolder = dir.File("userdata");
    form = std::make_unique<TForm1>(services);
  }
  void Restart() {
    form.reset();
    form = std::make_unique<TForm1>(services);
  }
  std::vector<QAction*> SchemeItems() const {
    QList<QAction*> all = Menu("Parser1")->actions();
    return {all.begin() + 5, all.end()};
  }
  QAction* Item(const std::string& name) const {
    for (QAction* item : SchemeItems())
      if (SchemeCaption(item) == name) return item;
    return nullptr;
  }
  std::string Page(const std::string& name, const std::string& text) {
    test::WriteBytes(dir.File(name), text);
    return dir.File(name);
  }
  std::vector<std::string> CheckedItems() {
    OpenMenu("Parser1");
    std::vector<std::string> checked;
    for (QAction* item : Menu("Parser1")->actions())
      if (item->isChecked()) checked.push_back(item->text().toStdString());
    return checked;
  }
  // Applies a change in the scheme editor: the first block's case sensitivity flipped.
  bool FlipCaseInEditor() {
    Run("SchemeEditor1");
    TSyntaxEdForm& editor = *SchemeEditor();
    bool flag = !editor.WorkingCopy().SyntaxBlocks[0].CaseSensitive;
    editor.WorkingCopy().SyntaxBlocks[0].CaseSensitive = flag;
    editor.ApplyButClick();
    editor.CancelButClick();
    return flag;
  }
  bool WorkingCaseSensitive() {
    return form->SyntaxParser1.SyntaxScheme().SyntaxBlocks[0].CaseSensitive;
  }
  // Changes the scheme name stored in a file, as an editor outside the program would.
  void RenameSchemeInFile(const std::string& file, const std::string& from, const std::string& to) {
    std::string text = test::ReadBytes(file);
    size_t at = text.find("P.Name = '" + from + "'");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size() + 10, "P.Name = '" + to);
    test::WriteBytes(file, text);
  }
};

TEST_F(ParserMenu, ListsTheSchemesOfTheSyntaxFolderByName) {
  std::vector<QAction*> items = SchemeItems();
  ASSERT_EQ(items.size(), 2u);  // the text file is no scheme and stays out
  EXPECT_EQ(items[0]->text(), "CSS");
  EXPECT_EQ(SchemePath(items[0]), syntax + "/CSS.sch");
  EXPECT_EQ(items[1]->text(), "JavaScript");
  EXPECT_TRUE(Command("N7")->isVisible());
  // Filling the menu leaves the built-in scheme in force.
  EXPECT_EQ(form->SyntaxParser1.SyntaxScheme().Name, form->DefaultParser.SyntaxScheme().Name);
  EXPECT_EQ(form->Settings.CurrentSyntaxScheme, "Default");
}

TEST_F(ParserMenu, AChosenSchemeColoursAndIsRemembered) {
  Item("JavaScript")->trigger();
  EXPECT_EQ(form->Settings.CurrentSyntaxScheme, "JavaScript");
  EXPECT_EQ(form->Settings.SyntaxSchemeLocation, syntax + "/JavaScript.sch");
  EXPECT_EQ(form->SyntaxParser1.SyntaxScheme().Name, "JavaScript");
  EXPECT_EQ(form->MemoSource1.SyntaxParser(), &form->SyntaxParser1);
  emit Menu("Parser1")->aboutToShow();
  EXPECT_TRUE(Item("JavaScript")->isChecked());
  EXPECT_FALSE(Item("CSS")->isChecked());
  EXPECT_FALSE(Command("Default1")->isChecked());

  // From "None" a scheme item turns highlighting back on.
  Run("None4");
  Item("CSS")->trigger();
  EXPECT_TRUE(form->Settings.Highlighting);
  EXPECT_EQ(form->MemoSource1.SyntaxParser(), &form->SyntaxParser1);

  // The next start brings the scheme back from its file.
  form->MemoSource1.SetModified(false);
  ASSERT_TRUE(form->close());
  Restart();
  EXPECT_EQ(form->Settings.CurrentSyntaxScheme, "CSS");
  EXPECT_EQ(form->SyntaxParser1.SyntaxScheme().Name, "CSS");
}

TEST_F(ParserMenu, FilesThatChangedOrVanishedFallBackToTheBuiltInScheme) {
  // The name inside the file was edited after the menu was filled.
  RenameSchemeInFile(syntax + "/CSS.sch", "CSS", "Styles");
  Item("CSS")->trigger();
  EXPECT_EQ(form->Settings.CurrentSyntaxScheme, "Default");
  EXPECT_EQ(form->Settings.SyntaxSchemeLocation, "Default");
  EXPECT_TRUE(Command("Default1")->isChecked());
  EXPECT_EQ(form->SyntaxParser1.SyntaxScheme().Name, form->DefaultParser.SyntaxScheme().Name);

  // The file is gone: a warning, and the scheme in force stays.
  Item("JavaScript")->trigger();
  std::filesystem::remove(syntax + "/JavaScript.sch");
  Item("JavaScript")->trigger();
  EXPECT_EQ(LastMessage(), "Unable to find syntax parser file!!(4)");
  EXPECT_EQ(form->SyntaxParser1.SyntaxScheme().Name, "JavaScript");

  // The file no longer reads as a scheme: the reader's box, then the built-in scheme.
  test::WriteBytes(syntax + "/JavaScript.sch", "object TPersHolder\r\n  P.Name = \r\n");
  Item("JavaScript")->trigger();
  EXPECT_EQ(LastMessage(), "Unable to assign syntax parser!!(2)");
  EXPECT_EQ(form->Settings.CurrentSyntaxScheme, "Default");
}

TEST_F(ParserMenu, AStoredSchemeThatCannotBeUsedBecomesDefault) {
  settings.WriteString("CurrentSyntaxScheme", "CSS");
  settings.WriteString("SyntaxSchemeLocation", syntax + "/gone.sch");
  Restart();
  EXPECT_EQ(form->Settings.CurrentSyntaxScheme, "Default");
  EXPECT_EQ(form->Settings.SyntaxSchemeLocation, "Default");
  // A file that cannot be opened shows no box; the reader's box at each start is about the
  // text file in the Syntax folder.
  for (const auto& message : dialogs.Messages()) {
    EXPECT_EQ(message.Text.find("gone.sch"), std::string::npos);
    EXPECT_NE(message.Text.find("notes.txt"), std::string::npos);
  }

  // A file now holding a scheme of another name.
  settings.WriteString("CurrentSyntaxScheme", "Cascading");
  settings.WriteString("SyntaxSchemeLocation", syntax + "/CSS.sch");
  Restart();
  EXPECT_EQ(form->Settings.CurrentSyntaxScheme, "Default");
  EXPECT_EQ(form->SyntaxParser1.SyntaxScheme().Name, form->DefaultParser.SyntaxScheme().Name);

  // With highlighting off nothing is loaded.
  settings.WriteString("CurrentSyntaxScheme", "CSS");
  settings.WriteBool("Highlighting", false);
  Restart();
  EXPECT_EQ(form->MemoSource1.SyntaxParser(), nullptr);
  EXPECT_EQ(form->SyntaxParser1.SyntaxScheme().Name, form->DefaultParser.SyntaxScheme().Name);
}

TEST_F(ParserMenu, ALoadedFileTakesTheSchemeOfItsExtension) {
  std::string script = Page("menu.js", "// http://example.com\r\n");
  std::string page = Page("page.html", "<a href=\"http://example.com\">x</a>\r\n");
  std::string styles = Page("STYLE.CSS", "p { color: red }\r\n");
  Open(script);
  EXPECT_EQ(DocumentScheme(), "JavaScript");
  EXPECT_EQ(WorkingSchemeName(), "JavaScript");
  EXPECT_EQ(CheckedItems(), std::vector<std::string>{"JavaScript"});
  // The next page is HTML again, not coloured as the script before it.
  Open(page);
  EXPECT_EQ(DocumentScheme(), "Default");
  EXPECT_EQ(WorkingSchemeName(), form->DefaultParser.SyntaxScheme().Name);
  EXPECT_EQ(CheckedItems(), std::vector<std::string>{"Default"});
  EXPECT_EQ(form->MemoSource1.SyntaxParser(), &form->SyntaxParser1);
  Open(styles);  // the extension in capitals
  EXPECT_EQ(WorkingSchemeName(), "CSS");
  // A Java source without a Java scheme in the Syntax folder is coloured as HTML.
  Open(Page("Hello.java", "class Hello {}"));
  EXPECT_EQ(DocumentScheme(), "Default");

  // With highlighting off a loaded file stays uncoloured.
  Run("None4");
  Open(script);
  EXPECT_EQ(form->MemoSource1.SyntaxParser(), nullptr);
  EXPECT_EQ(CheckedItems(), std::vector<std::string>{"&None"});
}

TEST_F(ParserMenu, AFileThatCannotBeReadLeavesTheShownDocumentItsScheme) {
  std::string script = Page("menu.js", "// http://example.com\r\n");
  Open(script);
  Open(dir.File("gone.html"));  // no such file: the script stays shown
  EXPECT_EQ(form->DocumentName, script);
  EXPECT_EQ(DocumentScheme(), "JavaScript");
  EXPECT_EQ(WorkingSchemeName(), "JavaScript");
  EXPECT_EQ(CheckedItems(), std::vector<std::string>{"JavaScript"});
  // A scheme chosen for the file holds as well.
  Run("Default1");
  Open(dir.File("gone.css"));
  EXPECT_EQ(DocumentScheme(), "Default");
  Open(script);  // read again: the choice made for it still holds
  EXPECT_EQ(DocumentScheme(), "Default");
}

TEST_F(ParserMenu, AChoiceHoldsForItsFileAndTheStoredOneForUntitledDocuments) {
  std::string page = Page("page.html", "<p>x</p>\r\n");
  std::string other = Page("other.htm", "<p>y</p>\r\n");
  Open(page);
  Item("JavaScript")->trigger();
  EXPECT_EQ(DocumentScheme(), "JavaScript");
  // Reverting to the file (loading it again) keeps the choice; another file ends it.
  Open(page);
  EXPECT_EQ(DocumentScheme(), "JavaScript");
  EXPECT_EQ(WorkingSchemeName(), "JavaScript");
  Open(other);
  EXPECT_EQ(DocumentScheme(), "Default");
  Open(page);
  EXPECT_EQ(DocumentScheme(), "Default");
  // A choice for a file is not the stored one.
  EXPECT_EQ(form->Settings.CurrentSyntaxScheme, "Default");

  // A choice for an untitled document is the scheme of every new one, also after a restart.
  Run("New1");
  Item("CSS")->trigger();
  EXPECT_EQ(form->Settings.CurrentSyntaxScheme, "CSS");
  Open(page);
  EXPECT_EQ(DocumentScheme(), "Default");
  Run("New1");
  EXPECT_EQ(DocumentScheme(), "CSS");
  EXPECT_EQ(WorkingSchemeName(), "CSS");
  ASSERT_TRUE(form->close());
  Restart();
  EXPECT_EQ(DocumentScheme(), "CSS");
  EXPECT_EQ(CheckedItems(), std::vector<std::string>{"CSS"});
}

TEST_F(ParserMenu, AppliedChangesAreKeptAsTheUsersCopyOfTheScheme) {
  const std::string shipped = test::ReadBytes(syntax + "/CSS.sch");
  const std::string copy = dir.File("userdata/Syntax/CSS.sch");
  std::string styles = Page("site.css", "p { color: red }\r\n");
  Open(styles);
  bool changed = FlipCaseInEditor();
  EXPECT_EQ(WorkingCaseSensitive(), changed);
  ASSERT_TRUE(std::filesystem::exists(copy));
  EXPECT_EQ(test::ReadBytes(syntax + "/CSS.sch"), shipped);
  // The menu lists the copy in place of the shipped file, under the same caption.
  EXPECT_EQ(SchemeItems().size(), 2u);
  EXPECT_EQ(SchemePath(Item("CSS")), copy);

  // The next start reads the copy: for a loaded file, a menu choice and the stored scheme.
  Restart();
  EXPECT_EQ(SchemeItems().size(), 2u);
  EXPECT_EQ(SchemePath(Item("CSS")), copy);
  Open(styles);
  EXPECT_EQ(WorkingCaseSensitive(), changed);
  Run("New1");
  Item("CSS")->trigger();
  EXPECT_EQ(WorkingCaseSensitive(), changed);
  ASSERT_TRUE(form->close());
  // A stored scheme that names the shipped file is read from the copy as well.
  settings.WriteString("SyntaxSchemeLocation", syntax + "/CSS.sch");
  Restart();
  EXPECT_EQ(DocumentScheme(), "CSS");
  EXPECT_EQ(WorkingCaseSensitive(), changed);
}

TEST_F(ParserMenu, AppliedChangesToTheBuiltInSchemeAreKeptForPages) {
  Open(Page("page.html", "<p>x</p>\r\n"));
  bool changed = FlipCaseInEditor();
  ASSERT_TRUE(std::filesystem::exists(dir.File("userdata/Syntax/HTML.sch")));
  // Another page, now and after a restart, is coloured with the changed scheme, which stays
  // "Default" and no item of its own.
  Open(Page("other.html", "<p>y</p>\r\n"));
  EXPECT_EQ(WorkingCaseSensitive(), changed);
  Restart();
  EXPECT_EQ(SchemeItems().size(), 2u);
  EXPECT_EQ(WorkingCaseSensitive(), changed);
  Open(dir.File("page.html"));
  EXPECT_EQ(DocumentScheme(), "Default");
  EXPECT_EQ(WorkingCaseSensitive(), changed);
}

TEST_F(ParserMenu, AChangeThatCannotBeKeptSaysWhereAndWhyAndHarmsNoFile) {
  Open(Page("site.css", "p {}\r\n"));
  FlipCaseInEditor();
  const std::string copy = dir.File("userdata/Syntax/CSS.sch");
  const std::string before = test::ReadBytes(copy);
  const std::string shipped = test::ReadBytes(syntax + "/CSS.sch");
  files.FailCreateTemp = true;
  bool changed = FlipCaseInEditor();
  EXPECT_EQ(LastMessage().rfind("The changed syntax scheme could not be kept for the next "
                                "start.\r\rCannot save " +
                                    copy + ": ",
                                0),
            0u)
      << LastMessage();
  // The window colours with the change all the same; both files stay as they were.
  EXPECT_EQ(WorkingCaseSensitive(), changed);
  EXPECT_EQ(test::ReadBytes(copy), before);
  EXPECT_EQ(test::ReadBytes(syntax + "/CSS.sch"), shipped);
  // A user folder that cannot be made is named too.
  files.FailCreateTemp = false;
  std::filesystem::remove_all(dir.File("userdata"));
  test::WriteBytes(dir.File("userdata"), "a file in the way");
  FlipCaseInEditor();
  EXPECT_NE(LastMessage().find("Can't create folder " + dir.File("userdata/Syntax") +
                               ": Not a directory"),
            std::string::npos)
      << LastMessage();
}

}  // namespace
}  // namespace quorel
