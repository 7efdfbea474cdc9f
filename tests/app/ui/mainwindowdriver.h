// Drives the main window as a person would and reads what they would see: open a file, type,
// run a command by its name, open a menu, read a status panel, reach a tool window. Window
// tests go through it rather than the window's own members, so the window can change inside
// without rewriting them; the window's questions are answered by the scripted dialogs.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "app/form1.h"

class QSplitter;
class QToolBar;

namespace quorel {

class TClipBoardSource;
class TEditWindow;

class TMainWindowDriver {
 public:
  std::unique_ptr<TForm1> form;

  // ---- Acting ----
  // Opens `path` in the window, as the Open dialog would.
  void Open(const std::string& path) { form->OpenDocument(path); }
  // Types `text` at the caret, as one insertion.
  void Type(const std::string& text) { form->MemoSource1.InsertText(text); }
  // Runs a command as the user would: its rules are refreshed first, and a disabled command
  // does nothing. True when it ran.
  bool Run(const std::string& name) { return form->Commands.Run(name); }
  // Opens a menu as a click would: its opening handler and the rules of every command run.
  void OpenMenu(const std::string& name) const { emit Menu(name)->aboutToShow(); }
  // Files dropped on the window.
  void Drop(const QStringList& names) { form->WMDropFiles(names); }
  // A mouse press that activates the window; true when the press was used up by a reload.
  bool ClickToActivate() { return form->WMMouseActivate(); }
  // The close button: false when the window stays open.
  bool AskToClose() { return form->FormCloseQuery(); }

  // ---- Commands and menus ----
  // A command of the window by its component name ("Save1"), as its menu or toolbar shows it.
  QAction* Command(const std::string& name) const {
    QAction* action = form->Commands[name];
    EXPECT_TRUE(action) << "no command " << name;
    return action;
  }
  // Every command's name, in the order the window added them.
  const std::vector<std::string>& CommandNames() const { return form->Commands.Names(); }
  QMenu* Menu(const std::string& name) const {
    QMenu* menu = form->Commands.Menu(name);
    EXPECT_TRUE(menu) << "no menu " << name;
    return menu;
  }
  QToolBar* ToolBar() const { return form->ToolBar1; }

  // A Parser menu item's scheme name and file.
  static std::string SchemeCaption(const QAction* item) { return TForm1::SchemeCaption(item); }
  static std::string SchemePath(const QAction* item) { return TForm1::SchemePath(item); }
  // The scheme the document is coloured with, as the Parser menu checks it ("Default", "None",
  // "RTF" or a scheme's name), and the scheme's name in the working parser.
  const std::string& DocumentScheme() const { return form->DocumentScheme; }
  const std::string& WorkingSchemeName() const { return form->SyntaxParser1.SyntaxScheme().Name; }

  // ---- What the window shows ----
  std::string Caption() const { return form->windowTitle().toStdString(); }
  const std::string& TaskbarTitle() const { return form->TaskbarTitle; }
  // The status bar's panels from the left (0 modified, 1 caret, 2 insert mode, 3 name).
  std::string Panel(int i) const { return form->PanelText(i).toStdString(); }
  QLabel* StatusPanel(int i) const { return form->StatusBar1[static_cast<size_t>(i)]; }
  void SetPanelText(int i, const QString& text) { form->SetPanelText(i, text); }
  // The panels at the bar's right end.
  QString EncodingPanel() const { return form->EncodingPanel->text(); }
  QString LineEndPanel() const { return form->LineEndPanel->text(); }
  QString NotePanel() const { return form->NotePanel->text(); }
  QStatusBar* StatusBar() const { return form->statusBar(); }
  QWidget* EncodingPanelWidget() const { return form->EncodingPanel; }
  // The editing view, as it paints the document.
  TVrelMemo* View() const { return form->VrelMemo1; }

  // ---- The document ----
  TDocument& Document() const { return form->Document; }
  TRecentFiles& RecentFiles() const { return form->RecentFiles; }
  void ShowRecentFiles() { form->ShowRecentFiles(); }
  // The tag completions read from "Popup.txt", and whether the file was there.
  bool PopupLoaded() const { return form->PopupLoaded; }
  const std::vector<std::string>& PopupList() const { return form->PopupList; }

  // ---- Tool windows and the controllers that own them ----
  TPaletteCommands& Palettes() const { return *form->Palettes; }
  // The items palette of any main window.
  static QWidget& ItemsPaletteOf(TForm1& window) { return *window.Palettes->Form2; }
  TInsertCommands& Insert() const { return *form->Insert; }
  TSearchCommands& Search() const { return *form->Search; }
  TPrintCommands& Printing() const { return *form->Print; }
  TRecoveryCommands& Journals() const { return *form->Recovery; }
  // The HTML elements at the caret: its marks, its commands and its idle work.
  TTagStructure& Tags() const { return *form->Tags; }
  // The document check: its commands, the Problems window and the status bar's counts.
  TCheckCommands& Checking() const { return *form->Check; }
  // Find and Replace in Files and their window.
  TFileSearchCommands& FileSearching() const { return *form->FileSearch; }
  TAboutForm1& About() const { return form->AboutForm(); }
  TPreferences& Preferences() const { return *form->Preferences; }
  // The settings the preferences dialog would show now.
  TMainSettings PreferenceValues() const { return form->PreferenceValues(); }
  // The scheme editor's window once it was opened, else null.
  TSyntaxEdForm* SchemeEditor() const { return form->SyntaxEdForm1.get(); }
  // The clipboard history's window and store once opened, else null.
  TEditWindow* ClipboardWindow() const { return form->EditWindow.get(); }
  TClipBoardSource* ClipboardHistory() const { return form->ClipboardStore.get(); }
  // The second view and its splitter while the view is split, else null.
  TVrelMemo* SplitView() const { return form->SplitMemo; }
  QSplitter* Splitter() const { return form->Splitter1; }
};

}  // namespace quorel
