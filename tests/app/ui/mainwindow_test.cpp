// The main window's document lifecycle, driven through its handlers with every dialog answered
// by a script: captions, status panels, menu states, questions and the files on disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "app/form1.h"
#include "mainwindowfixture.h"
#include "platform/memoryclipboard.h"
#include "platform/services.h"
#include "support/faultyfilesystem.h"
#include "support/recordingprocesses.h"
#include "support/scripteddialogs.h"
#include "support/tempdir.h"

namespace quorel {
namespace {

using platform::mrCancel;
using platform::mrNo;
using platform::mrOk;
using platform::mrYes;
using test::ReadBytes;
using test::WriteBytes;

// A fresh window starts with the caret panels at 1, an empty modified panel and "[untitled]", and
// every command that needs text or a file name starts disabled. Nothing has been typed before
// these checks.
TEST_F(MainWindow, StartsUntitledAndClean) {
  EXPECT_EQ(Caption(), "Quorel 1.5");
  EXPECT_EQ(Panel(0), "Char: 1");
  EXPECT_EQ(Panel(1), "Line: 1");
  EXPECT_EQ(Panel(2), "");
  EXPECT_EQ(Panel(3), "[untitled]");
  EXPECT_FALSE(Command("Save1")->isEnabled());
  EXPECT_FALSE(Command("SaveAs1")->isEnabled());
  // ToolButton3 is checked alongside Save1 here and again after a failed save, so the toolbar
  // button follows the Save command's enabled state.
  EXPECT_FALSE(Command("ToolButton3")->isEnabled());
  EXPECT_FALSE(Command("ReverttoSaved1")->isEnabled());
  EXPECT_FALSE(Command("Print1")->isEnabled());
  EXPECT_EQ(Command("New1")->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(Command("SaveAs1")->shortcut(), QKeySequence("Ctrl+Alt+S"));
  EXPECT_EQ(Command("Open1")->text(), "&Open...");
  EXPECT_EQ(Command("ToolButton14")->toolTip(), "Exit Program");
  EXPECT_FALSE(Command("FileSep3")->isVisible());
}

TEST_F(MainWindow, TheViewShowsTheStoreWithTheWindowsSettings) {
  // The view's source is compared by address, so an edit made through MemoSource1 is the same text
  // VrelMemo1 paints.
  EXPECT_EQ(&form->VrelMemo1->MemoSource(), &form->MemoSource1);
  EXPECT_FALSE(form->VrelMemo1->UseMonoFont);
  EXPECT_EQ(form->VrelMemo1->Options(),
            (TMemoOptions{moThumbTracking, moColorSyntax, moLineNumbersOnGutter}));
  // The assertion stops the test before Items[13] and Items[2] are read if the view holds fewer
  // than 15 styles.
  ASSERT_EQ(form->VrelMemo1->TextStyles.Items.size(), 15u);
  EXPECT_EQ(form->VrelMemo1->TextStyles.Items[13].Name, "BreakPoint");
  EXPECT_EQ(form->VrelMemo1->TextStyles.Items[2].Font.Style, TFontStyles{fsItalic});
  EXPECT_EQ(form->MemoSource1.Options(),
            (TStringsOptions{soBackUnindents, soGroupUndo, soForceCutCopy, soAutoIndent, soSmartTab,
                             soOverwriteBlocks, soSelectFoundText}));
  EXPECT_TRUE(form->VrelMemo1->UseDefaultMenu);
}

TEST_F(MainWindow, WalksFromUntitledToNamedAndModified) {
  // Type inserts through the store in one step and sends no key events, yet the modified panel and
  // the commands' enabled states still follow the change.
  Type("<p>hello</p>");
  EXPECT_EQ(Panel(2), "Modified");
  EXPECT_TRUE(Command("Save1")->isEnabled());
  EXPECT_TRUE(Command("ToolButton3")->isEnabled());
  EXPECT_TRUE(Command("SaveAs1")->isEnabled());  // there is text now
  EXPECT_TRUE(Command("ToolButton4")->isEnabled());
  EXPECT_TRUE(Command("Print1")->isEnabled());

  std::string file = dir.File("page.html");
  // AnswerFile queues the path the next file dialog returns. An untitled Save therefore shows
  // exactly one dialog, titled "Save As", and FileDialogs records it.
  dialogs.AnswerFile(file);
  Run("Save1");  // untitled: asks for a name
  ASSERT_EQ(dialogs.FileDialogs().size(), 1u);
  EXPECT_EQ(dialogs.FileDialogs()[0].Title, "Save As");
  EXPECT_EQ(ReadBytes(file), "<p>hello</p>");
  // The caption is the program name, then the file name, then its folder with a trailing slash.
  // For a folder /tmp/d it reads "Quorel 1.5 - page.html - /tmp/d/", and the taskbar title is the
  // same text without the program name.
  EXPECT_EQ(Caption(), "Quorel 1.5 - page.html - " + dir.Path() + "/");
  EXPECT_EQ(TaskbarTitle(), "page.html - " + dir.Path() + "/");
  EXPECT_EQ(Panel(3), file);
  EXPECT_EQ(Panel(2), "");
  EXPECT_FALSE(Command("Save1")->isEnabled());
  // The extension picks the save dialog's filter and default extension: ".html" gives index 2,
  // ".asp" gives 5, and ".RTF" gives 11.
  EXPECT_EQ(Document().CurrentExtension(), ".html");
  EXPECT_EQ(Document().SaveDialog.FilterIndex, 2);
  EXPECT_EQ(Document().SaveDialog.DefaultExt, "*.html");
  // Only the newest entry in the shell's recent documents is checked, so entries added earlier
  // cannot affect the result.
  EXPECT_EQ(shell.RecentDocuments.back(), file);

  form->MemoSource1.SetCaretPos(3, 0);
  Type("X");
  EXPECT_EQ(Panel(2), "Modified");
  // The menu is opened first because opening it refreshes the commands' rules, and that is what
  // enables Revert to Saved.
  OpenMenu("File1");
  EXPECT_TRUE(Command("ReverttoSaved1")->isEnabled());
  Run("Save1");  // named: writes at once
  EXPECT_EQ(ReadBytes(file), "<p>Xhello</p>");
  // The dialog count stays at one because a named document saves without asking for a name.
  EXPECT_EQ(dialogs.FileDialogs().size(), 1u);
  EXPECT_EQ(Panel(2), "");
}

TEST_F(MainWindow, UndoingBackToTheSavedTextShowsItClean) {
  std::string file = dir.File("a.txt");
  WriteBytes(file, "text");
  Open(file);
  Type("more ");
  EXPECT_EQ(Panel(2), "Modified");
  // Undoing back to the text as it was saved clears the modified panel. The state follows the
  // saved point, not a flag that any edit sets.
  form->MemoSource1.Undo();
  EXPECT_EQ(Panel(2), "");
  EXPECT_FALSE(Command("Save1")->isEnabled());
}

TEST_F(MainWindow, CaptionForms) {
  std::string file = dir.File("index.html");
  WriteBytes(file, "x");
  // Type 2 shows the full path and type 3 shows only the file name, and the two settings are
  // independent. SetName then redraws both titles under the swapped settings without reopening the
  // file.
  form->Settings.ProgramCaptionType = 2;
  form->Settings.TaskbarCaptionType = 3;
  Open(file);
  EXPECT_EQ(Caption(), "Quorel 1.5 - " + file);
  EXPECT_EQ(TaskbarTitle(), "index.html");
  form->Settings.ProgramCaptionType = 3;
  form->Settings.TaskbarCaptionType = 2;
  Document().SetName(file);
  EXPECT_EQ(Caption(), "Quorel 1.5 - index.html");
  EXPECT_EQ(TaskbarTitle(), file);
}

TEST_F(MainWindow, NewAsksFirstAndEachAnswerDoesItsPart) {
  std::string file = dir.File("doc.htm");
  WriteBytes(file, "old");
  Open(file);
  Type("changed ");

  // Each AnswerMessage covers one question. With Cancel, New leaves the document, its name and its
  // text alone.
  dialogs.AnswerMessage(mrCancel);  // Cancel: nothing happens
  Run("New1");
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].Kind, platform::mkConfirmation);
  EXPECT_EQ(dialogs.Messages()[0].Buttons, platform::mbYesNoCancel);
  // The question and the file name are joined by "\r\r"; the same separator appears in every
  // message below.
  EXPECT_EQ(LastMessage(), "Do you wish to save this file first? - \r\r" + file);
  EXPECT_EQ(Document().Name(), file);

  // With the write failing, the warning is shown, the file still holds "old" and the name is kept,
  // so New stops before clearing the document. Setting FailWriteAfter to -1 lets the following
  // save go through.
  files.FailWriteAfter = 1;  // Yes, but the save fails: the command stops
  dialogs.AnswerMessage(mrYes);
  Run("New1");
  EXPECT_EQ(LastMessage(),
            "Unable to Save the file, \r\r" + file + "\r\r" + "please check the destination!");
  EXPECT_EQ(dialogs.Messages()[dialogs.Messages().size() - 1].Kind, platform::mkWarning);
  EXPECT_EQ(Document().Name(), file);
  EXPECT_EQ(ReadBytes(file), "old");

  files.FailWriteAfter = -1;  // Yes: saved, then cleared
  dialogs.AnswerMessage(mrYes);
  Run("New1");
  // "changed old" is right because Type inserted at the caret, which was at the start of the file
  // after Open.
  EXPECT_EQ(ReadBytes(file), "changed old");
  EXPECT_EQ(Document().Name(), "[untitled]");
  // An empty document counts zero lines, not one empty line.
  EXPECT_EQ(form->MemoSource1.LineCount(), 0);
  EXPECT_EQ(Caption(), "Quorel 1.5 - [untitled]");

  Type("scratch");
  dialogs.AnswerMessage(mrNo);  // No: cleared without saving
  Run("New1");
  EXPECT_EQ(form->MemoSource1.LineCount(), 0);
  // An empty modified panel shows that the No path clears the modified flag together with the
  // text.
  EXPECT_EQ(Panel(2), "");
}

// The question's wording depends on the command: New and Open say "this file first", closing says
// "this file", and a drop says "your file first".
TEST_F(MainWindow, EachCommandAsksWithItsOwnWords) {
  Type("x");
  dialogs.AnswerMessage(mrCancel);
  Run("Open1");
  EXPECT_EQ(LastMessage(), "Do you wish to save this file first? - \r\r[untitled]");
  dialogs.AnswerMessage(mrCancel);
  // AskToClose returns false on Cancel, so the window stays open. After No it returns true and the
  // window closes without saving.
  EXPECT_FALSE(AskToClose());
  EXPECT_EQ(LastMessage(), "Do you wish to save this file? - \r\r[untitled]");
  std::string other = dir.File("other.txt");
  WriteBytes(other, "other");
  dialogs.AnswerMessage(mrCancel);
  // After Cancel on a drop the dropped file is not opened, so the document is still untitled.
  Drop({QString::fromStdString(other)});
  EXPECT_EQ(LastMessage(), "Do you wish to save your file first? - \r\r[untitled]");
  EXPECT_EQ(Document().Name(), "[untitled]");
  dialogs.AnswerMessage(mrNo);
  EXPECT_TRUE(AskToClose());
}

TEST_F(MainWindow, OpenWithTheDialog) {
  std::string file = dir.File("site.asp");
  // The CR LF between the two lines makes two lines in the store.
  WriteBytes(file, "<% x %>\r\nline two");
  dialogs.AnswerFile(file);
  Run("Open1");
  ASSERT_EQ(dialogs.FileDialogs().size(), 1u);
  EXPECT_EQ(dialogs.FileDialogs()[0].Title, "Open");
  // The Open dialog lists 13 filters, and the Pascal patterns are at index 10.
  EXPECT_EQ(dialogs.FileDialogs()[0].Filters.size(), 13u);
  EXPECT_EQ(dialogs.FileDialogs()[0].Filters[10].Pattern, "*.pas;*.dfm;*.dpr");
  EXPECT_EQ(Document().Name(), file);
  EXPECT_EQ(form->MemoSource1.LineCount(), 2);
  EXPECT_EQ(Document().SaveDialog.FilterIndex, 5);
  // Opening a file installs SyntaxParser1 as the store's parser.
  EXPECT_EQ(form->MemoSource1.SyntaxParser(), &form->SyntaxParser1);

  // With no file answered the dialog counts as cancelled, and the open document stays.
  dialogs.AnswerFile(std::nullopt);  // cancelled: nothing changes
  Run("Open1");
  EXPECT_EQ(Document().Name(), file);
}

// A version-controlled page keeps its LF line ends through an edit; a new page gets CR LF.
TEST_F(MainWindow, APageIsSavedWithTheLineEndsItCameWith) {
  std::string file = dir.File("page.html");
  WriteBytes(file, "<p>\nold</p>\n");
  Open(file);
  form->MemoSource1.SetCaretPos(0, 1);
  form->MemoSource1.InsertText("the ");
  ASSERT_TRUE(Document().Save());
  EXPECT_EQ(ReadBytes(file), "<p>\nthe old</p>\n");

  // No message is queued because the document was just saved and is clean, so New clears it
  // without asking.
  Run("New1");
  form->MemoSource1.InsertText("a");
  form->MemoSource1.SetCaretPos(1, 0);
  // Splitting after "a" leaves "a" and an empty last line, which is saved as "a\r\n": the empty
  // line becomes the final line end, written in a new document's CR LF.
  form->MemoSource1.SplitLine();
  std::string fresh = dir.File("new.html");
  dialogs.AnswerFile(fresh);
  ASSERT_TRUE(Document().SaveAs());
  EXPECT_EQ(ReadBytes(fresh), "a\r\n");
}

// A page keeps its final line end, and every line takes the line end chosen.
TEST_F(MainWindow, ChangingTheLineEndsKeepsTheFinalOne) {
  std::string file = dir.File("mixed.htm");
  // The three lines end in LF, CR LF and LF, so the panel reads "mixed". After CRLF1 every line
  // end is CR LF, while the tab and the trailing blanks stay as they were.
  WriteBytes(file, "<p>one</p>\n<p>two</p>\r\n<p>\tthree</p>  \n");
  Open(file);
  EXPECT_EQ(LineEndPanel(), "mixed");
  Run("CRLF1");
  ASSERT_TRUE(Document().Save());
  EXPECT_EQ(ReadBytes(file), "<p>one</p>\r\n<p>two</p>\r\n<p>\tthree</p>  \r\n");
}

TEST_F(MainWindow, TheEncodingMenuAndPanelsShowAndChangeTheLineEnds) {
  EXPECT_EQ(EncodingPanel(), "UTF-8");
  EXPECT_EQ(LineEndPanel(), "CR LF");
  std::string file = dir.File("old.htm");
  // "\xE9" on its own is not valid UTF-8, so the page is read as Windows-1252, and its LF-only
  // ends show in the panel.
  WriteBytes(file, "<p>caf\xE9</p>\n<p>two</p>\n");
  form->MemoSource1.SetKeepAsWritten(false);  // CR LF only between lines, as the store once did
  Open(file);
  EXPECT_EQ(EncodingPanel(), "Windows-1252");
  EXPECT_EQ(LineEndPanel(), "LF");
  // Emitting aboutToShow runs the menu's handler, which checks the one line-end item matching the
  // document.
  emit Menu("Encoding1")->aboutToShow();
  EXPECT_FALSE(Command("CRLF1")->isChecked());
  EXPECT_TRUE(Command("LF1")->isChecked());
  EXPECT_FALSE(Command("CR1")->isChecked());

  // Choosing the checked style changes nothing; another one is for the next save.
  Run("LF1");
  EXPECT_FALSE(form->MemoSource1.Modified());
  Run("CRLF1");
  EXPECT_TRUE(form->MemoSource1.Modified());
  EXPECT_EQ(LineEndPanel(), "CR LF");
  EXPECT_EQ(Panel(2), "Modified");
  ASSERT_TRUE(Document().Save());
  // Keep-as-written is off, so CR LF goes only between lines and the final line end present on
  // disk is dropped when saving. The byte "\xE9" is written back unchanged.
  EXPECT_EQ(ReadBytes(file), "<p>caf\xE9</p>\r\n<p>two</p>");
  emit Menu("Encoding1")->aboutToShow();
  EXPECT_TRUE(Command("CRLF1")->isChecked());
  EXPECT_FALSE(Command("LF1")->isChecked());

  // New resets the encoding and the line ends to the defaults, even though the last document was
  // Windows-1252.
  Run("New1");
  EXPECT_EQ(EncodingPanel(), "UTF-8");
  EXPECT_EQ(LineEndPanel(), "CR LF");
}

// Characters come into the view as key events with their text, as the keyboard sends them.
void TypeKeys(TCustomVrelMemo* view, const QString& text) {
  // Each QChar becomes its own key press with key code 0 and the character as its text. The
  // characters used here each fit in one QChar.
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    // QObject::event is public in QObject but protected in QWidget, so the cast lets the test
    // deliver the event directly.
    static_cast<QObject*>(view)->event(&press);
  }
}

void PressBackspace(TCustomVrelMemo* view) {
  // Backspace is sent as a bare key code with no text.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  static_cast<QObject*>(view)->event(&press);
}

TEST_F(MainWindow, TypedCharactersAreSavedAsUtf8AndBackspaceTakesAWholeOne) {
  // ü takes 2 bytes and € and 日 take 3 each, so RawLine holds 8 bytes. The Char panel counts from
  // 1, so after three characters it shows 4.
  TypeKeys(form->VrelMemo1, QString::fromUtf8("\xC3\xBC\xE2\x82\xAC\xE6\x97\xA5"));  // ü€日
  EXPECT_EQ(form->MemoSource1.RawLine(0), "\xC3\xBC\xE2\x82\xAC\xE6\x97\xA5");
  EXPECT_EQ(form->MemoSource1.CaretX(), 4);  // 日 takes two columns
  EXPECT_EQ(Panel(0), "Char: 4");            // but it is one character
  std::string file = dir.File("typed.html");
  dialogs.AnswerFile(file);
  ASSERT_TRUE(Document().SaveAs());
  EXPECT_EQ(ReadBytes(file), "\xC3\xBC\xE2\x82\xAC\xE6\x97\xA5");

  // One Backspace removes all three bytes of 日 and the Char panel drops to 3. The next removes the
  // three bytes of €, leaving only ü.
  PressBackspace(form->VrelMemo1);
  EXPECT_EQ(form->MemoSource1.RawLine(0), "\xC3\xBC\xE2\x82\xAC");
  EXPECT_EQ(Panel(0), "Char: 3");
  PressBackspace(form->VrelMemo1);
  EXPECT_EQ(form->MemoSource1.RawLine(0), "\xC3\xBC");
  ASSERT_TRUE(Document().Save());
  EXPECT_EQ(ReadBytes(file), "\xC3\xBC");
}

TEST_F(MainWindow, AWindows1252PageTypesWhatItCanHoldAndConvertsToUtf8) {
  std::string file = dir.File("old.htm");
  WriteBytes(file, "caf\xE9");
  Open(file);
  // Column 4 is the end of "caf\xE9", where each byte takes one column.
  form->MemoSource1.SetCaretPos(4, 0);
  TypeKeys(form->VrelMemo1, QString::fromUtf8("\xE6\x97\xA5\xC3\xBC"));  // 日ü
  EXPECT_EQ(form->MemoSource1.RawLine(0), "caf\xE9\xFC");  // ü fits the code page, 日 not
  // The note panel names both the character that could not be typed and the page's encoding.
  EXPECT_TRUE(NotePanel().contains(QString::fromUtf8("\xE6\x97\xA5")));
  EXPECT_TRUE(NotePanel().contains("Windows-1252"));

  emit Menu("Encoding1")->aboutToShow();
  EXPECT_TRUE(Command("Windows12521")->isChecked());
  EXPECT_FALSE(Command("UTF81")->isChecked());
  EXPECT_TRUE(Command("ConverttoUtf81")->isEnabled());
  // Converting turns é into two bytes. After that 日 can be typed, and Convert is disabled on the
  // next menu opening because the page is already UTF-8.
  Run("ConverttoUtf81");
  EXPECT_EQ(EncodingPanel(), "UTF-8");
  EXPECT_EQ(form->MemoSource1.RawLine(0), "caf\xC3\xA9\xC3\xBC");
  TypeKeys(form->VrelMemo1, QString::fromUtf8("\xE6\x97\xA5"));
  ASSERT_TRUE(Document().Save());
  EXPECT_EQ(ReadBytes(file), "caf\xC3\xA9\xC3\xBC\xE6\x97\xA5");
  emit Menu("Encoding1")->aboutToShow();
  EXPECT_FALSE(Command("ConverttoUtf81")->isEnabled());
}

TEST_F(MainWindow, ChoosingAnEncodingReReadsTheSameBytes) {
  std::string file = dir.File("page.html");
  // "naïve" is 6 bytes making 5 characters in UTF-8. Reading the same bytes as Windows-1252 gives
  // one column per byte, so the length becomes 6, while the flag and the file on disk stay
  // unchanged.
  WriteBytes(file, "na\xC3\xAFve\r\n");
  Open(file);
  EXPECT_EQ(EncodingPanel(), "UTF-8");
  EXPECT_EQ(form->MemoSource1.LineLength(0), 5);
  Run("Windows12521");
  EXPECT_EQ(EncodingPanel(), "Windows-1252");
  EXPECT_EQ(form->MemoSource1.LineLength(0), 6);  // "naÃ¯ve": one column a byte
  EXPECT_FALSE(form->MemoSource1.Modified());
  EXPECT_EQ(ReadBytes(file), "na\xC3\xAFve\r\n");
  Run("UTF81");
  EXPECT_EQ(form->MemoSource1.LineLength(0), 5);
}

TEST_F(MainWindow, OpeningAMissingFileWarns) {
  std::string missing = dir.File("gone.html");
  Open(missing);
  // A missing file gives a warning only; the document stays untitled.
  EXPECT_EQ(LastMessage(), "Unable to open the File - \r\r" + missing);
  EXPECT_EQ(Document().Name(), "[untitled]");
}

TEST_F(MainWindow, ReadOnlyFilesOpenUntitledAndModified) {
  std::string file = dir.File("locked.html");
  WriteBytes(file, "<b>locked</b>");
  ::chmod(file.c_str(), 0444);
  Open(file);
  EXPECT_EQ(form->MemoSource1.RawLine(0), "<b>locked</b>");
  EXPECT_EQ(Caption(), "Quorel 1.5 - [untitled]");
  EXPECT_EQ(Panel(2), "Modified");
  EXPECT_EQ(Panel(3), "[untitled]");
  EXPECT_TRUE(Document().ReadOnlyOrigin());
  OpenMenu("File1");
  EXPECT_TRUE(Command("ReverttoSaved1")->isEnabled());

  form->MemoSource1.SetCaretPos(0, 0);
  Type("edited ");
  // The read-only revert asks with OK and Cancel, not Yes and No. OK reloads the file and discards
  // "edited ".
  dialogs.AnswerMessage(mrOk);
  Run("ReverttoSaved1");
  EXPECT_EQ(LastMessage(), "Revert to the read only file locked.html?\r\r" + file);
  EXPECT_EQ(dialogs.Messages().back().Buttons, platform::mbOKCancel);
  EXPECT_EQ(form->MemoSource1.RawLine(0), "<b>locked</b>");

  // New and Save As keep offering the read-only file until another file is opened.
  dialogs.AnswerMessage(mrNo);
  // New, answered No, keeps the read-only origin, so Revert stays enabled. Opening another file
  // drops it.
  Run("New1");
  OpenMenu("File1");
  EXPECT_TRUE(Command("ReverttoSaved1")->isEnabled());
  std::string other = dir.File("free.txt");
  WriteBytes(other, "free");
  Open(other);
  OpenMenu("File1");
  EXPECT_FALSE(Command("ReverttoSaved1")->isEnabled());
}

TEST_F(MainWindow, RevertReloadsTheSavedFile) {
  std::string file = dir.File("r.html");
  WriteBytes(file, "saved");
  Open(file);
  Type("unsaved ");
  // Cancel keeps the unsaved text. OK reloads the file and clears the modified panel.
  dialogs.AnswerMessage(mrCancel);
  Run("ReverttoSaved1");
  EXPECT_EQ(LastMessage(), "Revert to the last saved version of r.html?\r\r" + file);
  EXPECT_EQ(form->MemoSource1.RawLine(0), "unsaved saved");
  dialogs.AnswerMessage(mrOk);
  Run("ReverttoSaved1");
  EXPECT_EQ(form->MemoSource1.RawLine(0), "saved");
  EXPECT_EQ(Panel(2), "");
}

TEST_F(MainWindow, AFailedSaveKeepsTheDocumentModifiedAndTheFileIntact) {
  std::string file = dir.File("keep.html");
  WriteBytes(file, "on disk");
  Open(file);
  Type("new ");
  // The write fails partway, yet the file still reads "on disk", no second file remains in the
  // folder, and the document stays modified, so Save is still offered.
  files.FailWriteAfter = 2;
  Run("Save1");
  EXPECT_EQ(LastMessage(),
            "Unable to Save the file, \r\r" + file + "\r\rplease check the destination!");
  EXPECT_EQ(Panel(2), "Modified");
  EXPECT_TRUE(Command("Save1")->isEnabled());
  EXPECT_TRUE(Command("ToolButton3")->isEnabled());
  EXPECT_EQ(ReadBytes(file), "on disk");
  EXPECT_EQ(dir.FileCount(), 1);

  dialogs.AnswerFile(dir.File("elsewhere.html"));
  Run("SaveAs1");
  // The Save As warning joins its words with " - " where Save uses ", ", and the document keeps
  // its old name and its modified state.
  EXPECT_EQ(LastMessage(), "Unable to Save the file - \r\r" + dir.File("elsewhere.html") +
                               "\r\rplease check the destination!");
  EXPECT_EQ(Document().Name(), file);
  EXPECT_EQ(Panel(2), "Modified");
}

TEST_F(MainWindow, SaveACopyChangesNothingElse) {
  std::string file = dir.File("main.html");
  WriteBytes(file, "main");
  Open(file);
  Type("edited ");
  dialogs.AnswerFile(dir.File("copy.html"));
  // Save a Copy writes the current text to the new file, but the document's name and modified flag
  // do not change. Its failure has its own wording.
  Run("SaveaCopy1");
  EXPECT_EQ(ReadBytes(dir.File("copy.html")), "edited main");
  EXPECT_EQ(Document().Name(), file);
  EXPECT_EQ(Panel(2), "Modified");
  files.FailWriteAfter = 1;
  dialogs.AnswerFile(dir.File("copy2.html"));
  Run("SaveaCopy1");
  EXPECT_EQ(LastMessage(),
            "An error has occured and save aborted, check destinations read only properties!");
}

TEST_F(MainWindow, RtfDocumentsSelectTheAllTypesFilter) {
  std::string file = dir.File("Letter.RTF");
  WriteBytes(file, "{\\rtf1 hello}");
  Open(file);
  // The upper-case extension is lowered to ".rtf" before the filter is chosen.
  EXPECT_EQ(Document().CurrentExtension(), ".rtf");
  EXPECT_EQ(Document().SaveDialog.FilterIndex, 11);
  EXPECT_EQ(Document().SaveDialog.DefaultExt, "*.rtf");
}

TEST_F(MainWindow, DropOfAFolderAndTwoFiles) {
  std::string first = dir.File("one.html"), second = dir.File("two.html");
  WriteBytes(first, "one");
  WriteBytes(second, "two");
  // The folder is skipped. The first file opens in this window, and the second is passed as the
  // only argument to a new instance of the program, with no message shown.
  Drop({QString::fromStdString(dir.Path()), QString::fromStdString(first),
        QString::fromStdString(second)});
  EXPECT_EQ(Document().Name(), first);
  ASSERT_EQ(processes.Launches.size(), 1u);
  EXPECT_EQ(processes.Launches[0].Program, "/opt/quorel/quorel");
  EXPECT_EQ(processes.Launches[0].Arguments, std::vector<std::string>{second});
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(MainWindow, DropWhoseInstancesCannotStartWarnsOnce) {
  std::string a = dir.File("a.html"), b = dir.File("b.html"), c = dir.File("c.html");
  for (auto& f : {a, b, c}) WriteBytes(f, "x");
  // With both kinds of launch failing, "a" still opens here, "b" is tried twice, "c" is not tried,
  // and only one warning is shown.
  processes.FailLaunch = processes.FailSimple = true;
  Drop({QString::fromStdString(a), QString::fromStdString(b), QString::fromStdString(c)});
  EXPECT_EQ(Document().Name(), a);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(LastMessage(), "Unable to open multiple dropped files!!");
  EXPECT_EQ(processes.Launches.size(), 2u);  // the launch and the simpler one, for b only
}

TEST_F(MainWindow, CtrlStartsNewInstancesInsteadOfReplacingTheDocument) {
  std::string file = dir.File("here.html");
  WriteBytes(file, "here");
  Open(file);
  Type("unsaved ");
  // shell.Ctrl stands for Ctrl being held. New then launches an instance with no arguments and
  // does not ask about this window's unsaved text.
  shell.Ctrl = true;
  Run("New1");
  ASSERT_EQ(processes.Launches.size(), 1u);
  EXPECT_TRUE(processes.Launches[0].Arguments.empty());
  EXPECT_EQ(Document().Name(), file);
  EXPECT_TRUE(dialogs.Messages().empty());  // no save question: this window stays as it is

  std::string chosen = dir.File("there.html");
  WriteBytes(chosen, "there");
  // With Ctrl held, Open still shows its dialog, but the chosen file goes to a new instance and
  // this window keeps its document.
  dialogs.AnswerFile(chosen);
  Run("Open1");
  ASSERT_EQ(processes.Launches.size(), 2u);
  EXPECT_EQ(processes.Launches[1].Arguments, std::vector<std::string>{chosen});
  EXPECT_EQ(Document().Name(), file);

  processes.FailLaunch = processes.FailSimple = true;
  Run("New1");
  // When both kinds of launch fail, a held Ctrl gives a warning instead of a new window.
  EXPECT_EQ(LastMessage(), "Unable to start new instance of the editor!!");
}

TEST_F(MainWindow, ReloadQuestionWhenTheFileChangedOnDisk) {
  std::string file = dir.File("live.html");
  WriteBytes(file, "first");
  Open(file);
  // While the file on disk is unchanged, a click asks nothing and is not used up.
  EXPECT_FALSE(ClickToActivate());  // unchanged: nothing asked
  EXPECT_TRUE(dialogs.Messages().empty());

  WriteBytes(file, "second");
  // Both file times are set to a fixed value, so the modification time differs from the one
  // recorded at Open even if the rewrite happened within the same second.
  struct timespec times[2] = {{1200000000, 0}, {1200000000, 0}};
  ::utimensat(AT_FDCWD, file.c_str(), times, 0);
  dialogs.AnswerMessage(mrNo);
  EXPECT_FALSE(ClickToActivate());
  EXPECT_EQ(LastMessage(),
            file + " Date and Time has changed!!\r\rDo you wish to reload the file?");
  EXPECT_EQ(dialogs.Messages().back().Buttons, platform::mbYesNo);
  EXPECT_EQ(form->MemoSource1.RawLine(0), "first");
  dialogs.AnswerMessage(mrYes);  // asked again at the next press; Yes reloads and eats the press
  EXPECT_TRUE(ClickToActivate());
  // Two questions in all: No does not record the new time, so the next press asks again.
  EXPECT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(form->MemoSource1.RawLine(0), "second");
  EXPECT_FALSE(ClickToActivate());
}

TEST_F(MainWindow, ReloadingOverTypingAsksWithNoAsTheDefaultAndUndoBringsTheTypingBack) {
  std::string file = dir.File("typed.html");
  WriteBytes(file, "<p>one</p>\r\n<p>two</p>\r\n");
  Open(file);
  form->MemoSource1.SetCaretPos(0, 1);
  Type("typed ");
  ASSERT_TRUE(form->MemoSource1.Modified());

  WriteBytes(file, "<p>changed</p>\r\n");
  struct timespec times[2] = {{1250000000, 0}, {1250000000, 0}};
  ::utimensat(AT_FDCWD, file.c_str(), times, 0);
  dialogs.AnswerMessage(mrNo);
  EXPECT_FALSE(ClickToActivate());
  EXPECT_EQ(LastMessage(), file +
                               " Date and Time has changed!!\r\rYour unsaved changes will be "
                               "replaced by the file on disk (Undo brings them back).\r\rDo "
                               "you wish to reload the file?");
  EXPECT_EQ(dialogs.Messages().back().DefaultButton, mrNo);
  EXPECT_EQ(form->MemoSource1.RawLine(1), "typed <p>two</p>");

  dialogs.AnswerMessage(mrYes);
  EXPECT_TRUE(ClickToActivate());
  // The reload replaces both lines with the file's single line and leaves the document clean.
  ASSERT_EQ(form->MemoSource1.LineCount(), 1);
  EXPECT_EQ(form->MemoSource1.RawLine(0), "<p>changed</p>");
  EXPECT_FALSE(form->MemoSource1.Modified()) << "the window shows the file as it is";
  EXPECT_EQ(Panel(2), "");

  // The reload is one undoable step: Undo brings back both lines and the typing, and the document
  // is modified again.
  Run("Undo1");
  ASSERT_EQ(form->MemoSource1.LineCount(), 2);
  EXPECT_EQ(form->MemoSource1.RawLine(0), "<p>one</p>");
  EXPECT_EQ(form->MemoSource1.RawLine(1), "typed <p>two</p>");
  EXPECT_TRUE(form->MemoSource1.Modified());
  EXPECT_FALSE(ClickToActivate()) << "the file's new time is taken: no second question";
}

TEST_F(MainWindow, TabFollowsTheFilesEditorConfigAndANewDocumentTheSettings) {
  // The window is shown so that keyClick goes through the view's real key handling. The
  // .editorconfig asks for tab indents for .html, so Tab at the start of "</ul>" inserts a tab.
  form->show();
  std::string site = dir.File("site");
  std::filesystem::create_directories(site);
  WriteBytes(site + "/.editorconfig", "root = true\n[*.html]\nindent_style = tab\n");
  WriteBytes(site + "/page.html", "<ul>\n</ul>\n");
  Open(site + "/page.html");
  form->MemoSource1.SetCaretPos(0, 1);
  QTest::keyClick(form->VrelMemo1, Qt::Key_Tab);
  EXPECT_EQ(form->MemoSource1.RawLine(1), "\t</ul>");

  dialogs.AnswerMessage(mrNo);  // not saved
  Run("New1");
  // The new document is untitled, so no .editorconfig applies and Tab inserts spaces taken from
  // the settings.
  QTest::keyClick(form->VrelMemo1, Qt::Key_Tab);
  ASSERT_EQ(form->MemoSource1.LineCount(), 1);
  EXPECT_EQ(form->MemoSource1.RawLine(0).find('\t'), std::string::npos)
      << "a new document takes the settings' spaces again";

  // A damaged file is said in the status bar, and the document opens all the same.
  WriteBytes(site + "/.editorconfig", "[*.html\nindent_style = tab\n");
  // The section header left without its closing bracket damages the .editorconfig, yet the page
  // still opens, and the note panel names the file.
  Open(site + "/page.html");
  EXPECT_EQ(Document().Name(), site + "/page.html");
  EXPECT_NE(NotePanel().toStdString().find(".editorconfig"), std::string::npos)
      << NotePanel().toStdString();
}

TEST_F(MainWindow, TheStatusBarNamesUtf16AndMixedLineEndsAndAChosenLineEndUnifiesThem) {
  std::string wide = dir.File("wide.html");
  // The length is given because the UTF-16 bytes contain zeros, and building a string from the
  // bare literal would stop at the first of them.
  WriteBytes(wide, std::string("\xFF\xFE<\0p\0>\0\r\0\n\0", 12));
  Open(wide);
  EXPECT_EQ(EncodingPanel(), "UTF-16 LE");
  EXPECT_EQ(form->MemoSource1.RawLine(0), "<p>");
  OpenMenu("Encoding1");
  // A UTF-16 page cannot be re-read as UTF-8, so the item is both disabled and unchecked.
  EXPECT_FALSE(Command("UTF81")->isEnabled()) << "its bytes are not read another way";
  EXPECT_FALSE(Command("UTF81")->isChecked());

  std::string mixed = dir.File("mixed.html");
  WriteBytes(mixed, "a\r\nb\nc\r\n");
  Open(mixed);
  EXPECT_EQ(LineEndPanel(), "mixed");
  Run("CRLF1");
  EXPECT_EQ(LineEndPanel(), "CR LF");
  ASSERT_TRUE(Document().Save());
  // One CRLF1 choice turns the LF between "b" and "c" into CR LF, and the other line ends stay as
  // they were.
  EXPECT_EQ(ReadBytes(mixed), "a\r\nb\r\nc\r\n");
}

TEST_F(MainWindow, WithTheFilesLayoutSwitchedOffTabsAndTrailingBlanksGoAsBefore) {
  std::string page = dir.File("layout.html");
  WriteBytes(page, "\t<p>  \n");
  Open(page);
  EXPECT_EQ(form->MemoSource1.RawLine(0), "\t<p>  ") << "kept by default";

  // The window is destroyed before the setting is written and is built again from the same
  // services, so the new window starts with the setting switched off.
  form.reset();
  settings.WriteBool("KeepTabsAndTrailingBlanks", false);
  form = std::make_unique<TForm1>(services);
  Open(page);
  // With the setting off, the tab is replaced by spaces and the trailing blanks are dropped.
  EXPECT_EQ(form->MemoSource1.RawLine(0), std::string(9, ' ') + "<p>")
      << "the old rules: the tab to its stop, no blanks";
}

TEST_F(MainWindow, AShortcutsCtrlIsNoRequestForANewWindowButACtrlClickIs) {
  form->show();
  // The window must be active for the key click to reach the shortcuts. Ctrl+N clears the document
  // in this window, and the queued No answers its save question.
  QApplication::setActiveWindow(form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  Type("typed");
  shell.Ctrl = true;  // still down from Ctrl+N
  dialogs.AnswerMessage(mrNo);
  QTest::keyClick(form->VrelMemo1, Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(processes.Launches.empty());
  EXPECT_EQ(form->MemoSource1.Lines().Text(), "") << "the new document is in this window";

  // Run does not go through the keyboard, so the held Ctrl counts as a request and an instance is
  // launched.
  Run("New1");  // chosen from the menu with Ctrl held
  EXPECT_EQ(processes.Launches.size(), 1u);
}

TEST_F(MainWindow, AMousePressInTheWindowRunsTheCheck) {
  std::string file = dir.File("click.html");
  WriteBytes(file, "a");
  Open(file);
  form->show();
  struct timespec times[2] = {{1300000000, 0}, {1300000000, 0}};
  ::utimensat(AT_FDCWD, file.c_str(), times, 0);
  dialogs.AnswerMessage(mrNo);
  // A press on the top-level window runs the date check, which asks one question.
  QTest::mouseClick(form->centralWidget()->window(), Qt::LeftButton);
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  clipboard.SetForeignText("paste me");
  // The second No is queued because the time was not recorded, so the next press asks again. That
  // press also refreshes the paste button, now that the clipboard holds text.
  dialogs.AnswerMessage(mrNo);
  ClickToActivate();
  EXPECT_TRUE(Command("ToolButton7")->isEnabled());
}

TEST_F(MainWindow, CommandLineOpensTheFirstFileHereAndTheRestElsewhere) {
  std::string a = dir.File("a.html"), b = dir.File("b.html");
  WriteBytes(a, "a");
  WriteBytes(b, "b");
  // The first path opens in this window, and each further path goes to a new instance as its only
  // argument.
  form->OpenCommandLine({QString::fromStdString(a), QString::fromStdString(b)});
  EXPECT_EQ(Document().Name(), a);
  ASSERT_EQ(processes.Launches.size(), 1u);
  EXPECT_EQ(processes.Launches[0].Arguments, std::vector<std::string>{b});
}

}  // namespace
}  // namespace quorel
