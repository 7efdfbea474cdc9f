// The document's life without a window: every question answered by a script, writes that fail on
// demand and real files in a temporary folder.
#include "document/document.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/memoryclipboard.h"
#include "platform/settings.h"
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

// Sets both the access and the modification time to the given second, with no fraction; the result
// is not checked.
void SetFileTime(const std::string& path, time_t seconds) {
  struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// Members are built in declaration order, and that order is needed: services takes the addresses
// of the fakes above it, store needs services, and document needs both.
struct Document : ::testing::Test {
  test::TScriptedDialogs dialogs;
  test::TRecordingProcesses processes;
  test::TFakeShell shell;
  test::TFaultyFileSystem files;
  platform::TMemoryClipboard clipboard;
  platform::TMemorySettings settings;
  platform::TServices services{&clipboard, &dialogs, &files, &processes, &shell, &settings};
  test::TTempDir dir;
  TMemoSource store{services};
  TDocument document{store, services};
  // What the document told the window, in order.
  std::vector<std::string> events;

  // Each callback appends a line to events so tests can check what was reported and in which
  // order.
  void SetUp() override {
    document.OnNameChanged = [this] { events.push_back("name " + document.Name()); };
    document.OnModifiedChanged = [this](bool m) { events.push_back(m ? "modified" : "clean"); };
    // Records "folders" followed by " save" and/or " open" as the flags say.
    document.OnUpdateFolders = [this](bool fromSave, bool fromOpen) {
      events.push_back(std::string("folders") + (fromSave ? " save" : "") +
                       (fromOpen ? " open" : ""));
    };
  }
  // Writes the file into the temporary folder and returns its full path.
  std::string Page(const std::string& name, const std::string& text) {
    WriteBytes(dir.File(name), text);
    return dir.File(name);
  }
  // Gives an empty string when no message has been shown.
  std::string LastMessage() const {
    return dialogs.Messages().empty() ? "" : dialogs.Messages().back().Text;
  }
};

TEST_F(Document, StartsUntitledAndCleanAndClosesWithoutAQuestion) {
  EXPECT_EQ(document.Name(), "[untitled]");
  EXPECT_FALSE(document.HasName());
  // An untitled document has no file age and reports -1.
  EXPECT_EQ(document.FileAge(), -1);
  EXPECT_FALSE(document.ReadOnlyOrigin());
  EXPECT_FALSE(document.Modified());
  EXPECT_TRUE(document.CloseQuery());
  EXPECT_FALSE(document.ReloadIfChangedOnDisk());  // an untitled document has no file to check
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(Document, OpenEditAndSave) {
  std::string file = Page("page.HTML", "<p>old</p>");
  SetFileTime(file, 1200000000);
  document.Open(file);
  EXPECT_EQ(document.Name(), file);
  EXPECT_EQ(store.RawLine(0), "<p>old</p>");
  EXPECT_EQ(document.FileAge(), files.FileAge(file));
  // The extension is reported in lower case: "page.HTML" gives ".html".
  EXPECT_EQ(document.CurrentExtension(), ".html");
  EXPECT_EQ(document.SaveDialog.FilterIndex, 2);  // the save filter follows the extension
  EXPECT_EQ(document.SaveDialog.DefaultExt, "*.html");
  // Opening reports the new name, then a clean state, then a folder update marked as coming from
  // an open.
  EXPECT_EQ(events, (std::vector<std::string>{"name " + file, "clean", "folders open"}));
  EXPECT_EQ(shell.RecentDocuments.back(), file);

  // The text goes in at the start of the first line.
  store.InsertText("new ");
  EXPECT_TRUE(document.Modified());
  ASSERT_TRUE(document.Save());
  EXPECT_EQ(ReadBytes(file), "new <p>old</p>");
  EXPECT_FALSE(document.Modified());
  EXPECT_EQ(document.FileAge(), files.FileAge(file));  // the saved file's age, not the opened one's
  // Saving a named document asks for nothing.
  EXPECT_TRUE(dialogs.FileDialogs().empty());
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(Document, SavingAnUntitledDocumentAsksForAName) {
  store.InsertText("text");
  // No file answer is queued, so the Save As dialog counts as cancelled and Save returns false.
  ASSERT_FALSE(document.Save());  // the dialog is cancelled
  ASSERT_EQ(dialogs.FileDialogs().size(), 1u);
  EXPECT_EQ(dialogs.FileDialogs()[0].Title, "Save As");
  EXPECT_TRUE(document.Modified());
  EXPECT_EQ(document.Name(), "[untitled]");
  // Nothing is written while the dialog is cancelled.
  EXPECT_EQ(dir.FileCount(), 0);

  std::string file = dir.File("Notes.txt");
  dialogs.AnswerFile(file);
  events.clear();
  ASSERT_TRUE(document.Save());
  EXPECT_EQ(ReadBytes(file), "text");
  EXPECT_EQ(document.Name(), file);
  EXPECT_FALSE(document.Modified());
  // A .txt name selects filter 3.
  EXPECT_EQ(document.SaveDialog.FilterIndex, 3);
  // The name change falls between a plain folder update and one marked as from a save; the clean
  // state comes last.
  EXPECT_EQ(events, (std::vector<std::string>{"folders", "name " + file, "folders save", "clean"}));

  // Once named, the dialog proposes the name.
  dialogs.AnswerFile(std::nullopt);
  // A cancelled Save As returns false; the dialog was opened with the current name.
  EXPECT_FALSE(document.SaveAs());
  EXPECT_EQ(dialogs.FileDialogs().back().FileName, file);
}

// A file opened and saved unedited is the same file; a new document after it takes nothing of
// its form (character set, line ends, missing final line end).
TEST_F(Document, OpenAndSaveKeepTheFileAndNewForgetsItsForm) {
  using namespace std::string_literals;
  // A UTF-16 BE byte order mark, a tab and an LF line end, with no final line end after the x. The
  // s suffix keeps the NULs.
  const std::string bytes = "\xFE\xFF\0<\0p\0>\0\t\0 \0\n\0x"s;
  std::string file = Page("wide.html", bytes);
  document.Open(file);
  EXPECT_EQ(store.EncodingName(), "UTF-16 BE");
  store.InsertText("");  // nothing changes; the save writes the text as it stands
  // Marking the document modified makes Save write even though the text is unchanged.
  store.SetModified(true);
  ASSERT_TRUE(document.Save());
  // The file comes back byte for byte: encoding, mark, line end and missing final line end all
  // kept.
  EXPECT_EQ(ReadBytes(file), bytes);

  document.New();
  store.InsertText("a");
  store.SetCaretPos(1, 0);
  store.NewLine();
  store.InsertText("b");
  std::string fresh = dir.File("fresh.html");
  dialogs.AnswerFile(fresh);
  ASSERT_TRUE(document.Save());
  // The new document saves with CRLF line ends in UTF-8, not in the UTF-16 and LF of the file
  // before it.
  EXPECT_EQ(ReadBytes(fresh), "a\r\nb");
  EXPECT_EQ(store.EncodingName(), "UTF-8");
}

TEST_F(Document, TheSaveQuestionBeforeNewOpenDropAndClose) {
  std::string file = Page("doc.htm", "old");
  std::string other = Page("other.htm", "other");
  document.Open(file);
  store.InsertText("changed ");

  dialogs.AnswerMessage(mrCancel);
  document.New();
  // Cancel leaves the document open, edited and named; New asks with "this file first".
  EXPECT_EQ(LastMessage(), "Do you wish to save this file first? - \r\r" + file);
  EXPECT_EQ(dialogs.Messages().back().Kind, platform::mkConfirmation);
  EXPECT_EQ(dialogs.Messages().back().Buttons, platform::mbYesNoCancel);
  dialogs.AnswerMessage(mrCancel);
  document.OpenChosen();
  // The question comes before the open dialog, and Cancel stops it there.
  EXPECT_TRUE(dialogs.FileDialogs().empty());  // stopped before the open dialog
  dialogs.AnswerMessage(mrCancel);
  // A drop that holds a folder as well as a file still asks, with "your file first" in the
  // wording.
  document.OpenDropped({dir.Path(), other});
  EXPECT_EQ(LastMessage(), "Do you wish to save your file first? - \r\r" + file);
  dialogs.AnswerMessage(mrCancel);
  // Closing asks "this file?" and Cancel refuses the close.
  EXPECT_FALSE(document.CloseQuery());
  EXPECT_EQ(LastMessage(), "Do you wish to save this file? - \r\r" + file);
  // One question for each of the four actions, and none of them changed the document.
  EXPECT_EQ(dialogs.Messages().size(), 4u);
  EXPECT_EQ(document.Name(), file);
  EXPECT_EQ(store.RawLine(0), "changed old");

  files.FailWriteAfter = 1;  // Yes, but the save fails: New stops
  dialogs.AnswerMessage(mrYes);
  document.New();
  // The document stays as it was when the save fails.
  EXPECT_EQ(document.Name(), file);
  EXPECT_EQ(store.RawLine(0), "changed old");

  files.FailWriteAfter = -1;  // Yes: saved, then the dropped file opens
  dialogs.AnswerMessage(mrYes);
  document.OpenDropped({other});
  // Yes saved the edited text to the old file before the dropped file opened.
  EXPECT_EQ(ReadBytes(file), "changed old");
  EXPECT_EQ(document.Name(), other);

  store.InsertText("scratch ");
  dialogs.AnswerMessage(mrNo);  // No: cleared without saving, as a new document
  document.New();
  EXPECT_EQ(ReadBytes(other), "other");
  EXPECT_EQ(document.Name(), "[untitled]");
  // No discards the edits without saving; the new document is empty and clean, with CRLF and UTF-8
  // form.
  EXPECT_EQ(store.LineCount(), 0);
  EXPECT_FALSE(document.Modified());
  EXPECT_EQ(store.OutFormat(), ofWindows);
  EXPECT_EQ(store.Encoding(), enUtf8);
}

TEST_F(Document, AFailedSaveKeepsTheDocumentModifiedAndTheFileIntact) {
  std::string file = Page("keep.html", "on disk");
  document.Open(file);
  store.InsertText("new ");
  int32_t age = document.FileAge();
  // From here on writes fail, and the setting stays in force for Save, Save As and Save Copy
  // alike.
  files.FailWriteAfter = 2;

  EXPECT_FALSE(document.Save());
  EXPECT_EQ(LastMessage(),
            "Unable to Save the file, \r\r" + file + "\r\rplease check the destination!");
  // The failed save warns, keeps the document modified, leaves the old bytes on disk, leaves no
  // extra file in the folder and keeps the file age of the open.
  EXPECT_EQ(dialogs.Messages().back().Kind, platform::mkWarning);
  EXPECT_TRUE(document.Modified());
  EXPECT_EQ(ReadBytes(file), "on disk");
  EXPECT_EQ(dir.FileCount(), 1);
  EXPECT_EQ(document.FileAge(), age);

  std::string elsewhere = dir.File("elsewhere.html");
  dialogs.AnswerFile(elsewhere);
  EXPECT_FALSE(document.SaveAs());
  // Save As words its failure with " - " where Save uses a comma, and the document keeps its old
  // name.
  EXPECT_EQ(LastMessage(),
            "Unable to Save the file - \r\r" + elsewhere + "\r\rplease check the destination!");
  EXPECT_EQ(document.Name(), file);
  EXPECT_TRUE(document.Modified());

  dialogs.AnswerFile(dir.File("copy.html"));
  document.SaveCopy();
  // Save Copy has a message of its own.
  EXPECT_EQ(LastMessage(),
            "An error has occured and save aborted, check destinations read only properties!");
}

TEST_F(Document, AReadOnlyFileOpensUntitledAndModifiedAndRevertOffersIt) {
  std::string file = Page("locked.html", "<b>locked</b>");
  ::chmod(file.c_str(), 0444);
  // A file without write permission is loaded but left untitled and modified, so saving it asks
  // for a new name.
  document.Open(file);
  EXPECT_EQ(store.RawLine(0), "<b>locked</b>");
  EXPECT_EQ(document.Name(), "[untitled]");
  EXPECT_TRUE(document.Modified());
  EXPECT_TRUE(document.ReadOnlyOrigin());
  EXPECT_EQ(document.ReadOnlyFileName(), file);

  store.InsertText("edited ");
  dialogs.AnswerMessage(mrCancel);
  document.Revert();
  // Revert names the read-only file by its bare name, then by its full path, and asks OK or
  // Cancel; Cancel keeps the edits.
  EXPECT_EQ(LastMessage(), "Revert to the read only file locked.html?\r\r" + file);
  EXPECT_EQ(dialogs.Messages().back().Buttons, platform::mbOKCancel);
  EXPECT_EQ(store.RawLine(0), "edited <b>locked</b>");
  dialogs.AnswerMessage(mrOk);
  document.Revert();
  // OK reloads the read-only file's text.
  EXPECT_EQ(store.RawLine(0), "<b>locked</b>");

  // Opening a writable file ends it; Revert then offers the last saved version.
  std::string free = Page("free.txt", "free");
  document.Open(free);
  // Opening a writable file clears the read-only origin.
  EXPECT_FALSE(document.ReadOnlyOrigin());
  store.InsertText("unsaved ");
  dialogs.AnswerMessage(mrCancel);
  document.Revert();
  EXPECT_EQ(LastMessage(), "Revert to the last saved version of free.txt?\r\r" + free);
  EXPECT_EQ(store.RawLine(0), "unsaved free");
  dialogs.AnswerMessage(mrOk);
  document.Revert();
  EXPECT_EQ(store.RawLine(0), "free");
  // Revert reloads the saved text and leaves the document clean.
  EXPECT_FALSE(document.Modified());
}

TEST_F(Document, AsksToReloadOnlyWhenTheFilesAgeChanged) {
  std::string file = Page("live.html", "first");
  SetFileTime(file, 1200000000);
  document.Open(file);
  WriteBytes(file, "second");  // rewritten, but with the age it had
  SetFileTime(file, 1200000000);
  // The content changed but the age did not, so nothing is asked and nothing is reloaded.
  EXPECT_FALSE(document.ReloadIfChangedOnDisk());
  EXPECT_TRUE(dialogs.Messages().empty());

  SetFileTime(file, 1300000000);
  dialogs.AnswerMessage(mrNo);
  // A changed age asks Yes or No; No keeps the text and returns false.
  EXPECT_FALSE(document.ReloadIfChangedOnDisk());
  EXPECT_EQ(LastMessage(),
            file + " Date and Time has changed!!\r\rDo you wish to reload the file?");
  EXPECT_EQ(dialogs.Messages().back().Buttons, platform::mbYesNo);
  EXPECT_EQ(store.RawLine(0), "first");
  dialogs.AnswerMessage(mrYes);  // asked again; Yes reloads
  // The age still differs, so the same question comes again; Yes reloads and returns true.
  EXPECT_TRUE(document.ReloadIfChangedOnDisk());
  EXPECT_EQ(store.RawLine(0), "second");
  // The reload took on the new age, so there is no third question: two messages in all.
  EXPECT_FALSE(document.ReloadIfChangedOnDisk());
  EXPECT_EQ(dialogs.Messages().size(), 2u);
}

TEST_F(Document, ANewInstanceTakesANameThatLooksLikeAnOptionAsAName) {
  ASSERT_TRUE(document.StartNewInstance("-notes.txt", true));
  ASSERT_TRUE(document.StartNewInstance("/home/u/a-b.html", true));
  ASSERT_TRUE(document.StartNewInstance("", true));
  ASSERT_EQ(processes.Launches.size(), 3u);
  // A name that starts with a hyphen is put after "--" so it is not taken for an option.
  EXPECT_EQ(processes.Launches[0].Arguments, (std::vector<std::string>{"--", "-notes.txt"}));
  // A hyphen inside the path needs nothing.
  EXPECT_EQ(processes.Launches[1].Arguments, std::vector<std::string>{"/home/u/a-b.html"});
  // An empty name starts the new instance with no arguments at all.
  EXPECT_TRUE(processes.Launches[2].Arguments.empty());
}

TEST_F(Document, FormattedDocumentsGoThroughTheirHooks) {
  std::vector<std::string> loaded, written;
  bool formatted = false;
  // The hook throws on an empty file, standing for one it cannot read.
  document.LoadFormatted = [&](const std::string& name) {
    if (ReadBytes(name).empty()) throw std::runtime_error("unreadable");
    loaded.push_back(name);
    formatted = true;
  };
  document.IsFormatted = [&] { return formatted; };
  document.WriteFormatted = [&](const std::string& name) { written.push_back(name); };

  std::string letter = Page("Letter.RTF", "{\\rtf1 hello}");
  document.Open(letter);
  EXPECT_EQ(loaded, std::vector<std::string>{letter});
  // The store stays empty because the hook did the loading.
  EXPECT_EQ(store.LineCount(), 0);  // the hook loads it, not the store
  // An .rtf name selects filter 11.
  EXPECT_EQ(document.SaveDialog.FilterIndex, 11);
  EXPECT_EQ(document.SaveDialog.DefaultExt, "*.rtf");
  ASSERT_TRUE(document.Save());
  EXPECT_EQ(written, std::vector<std::string>{letter});
  // Save went through WriteFormatted because IsFormatted is true; the hook writes nothing, so the
  // file keeps its bytes.
  EXPECT_EQ(ReadBytes(letter), "{\\rtf1 hello}");

  // A file the hook cannot read leaves the document as it was.
  std::string empty = Page("empty.rtf", "");
  document.Open(empty);
  // The exception from the hook becomes an open error, and the document keeps the letter's name.
  EXPECT_EQ(LastMessage(), "Unable to open the File - \r\r" + empty);
  EXPECT_EQ(document.Name(), letter);
}

}  // namespace
}  // namespace quorel
