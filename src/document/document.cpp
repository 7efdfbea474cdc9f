/*
 * Carries one document through new, open, save, revert and reload, working on the window's
 * TMemoSource store and asking the user through the platform dialogs. Each On... event and hook is
 * checked for being set before it is called. An open or save that succeeds records the file's age
 * in fileAge_, which ReloadIfChangedOnDisk compares against later. The commands New, OpenChosen
 * and OpenDropped call AskToSave first and stop when it returns false. When a new window is
 * wanted, they start another instance of the program instead of touching this document.
 */
#include "document/document.h"

#include <filesystem>

#include "engine/casemap.h"
#include "platform/filesystem.h"
#include "platform/processes.h"
#include "platform/translate.h"

namespace quorel {

// The order matters: SelectSaveFilter turns position i into filter index i + 1, so ".htm" at
// position 0 selects filter 1, "*.htm".
const std::array<const char*, 12> DocumentExtensions = {
    ".htm", ".html", ".txt", ".htx", ".asp", ".ins", ".ini", ".java", ".js", ".pas", ".rtf", ".*"};

namespace {

// "page.html" of "/site/page.html".
std::string BaseName(const std::string& path) {
  // A path that ends in a separator has an empty filename(), so this gives "".
  return std::filesystem::path(path).filename().string();
}

// extension() keeps the dot, so "Page.HTML" gives ".html". A name without an extension gives "".
std::string LowerExtensionOf(const std::string& path) {
  return LowerCase(std::filesystem::path(path).extension().string());
}

// Only marked here for translation; New and OpenChosen translate it when used, and AskToSave fills
// %1 with the shown name.
const char* const kSaveFirst =
    QUOREL_TRANSLATE_NOOP("Document", "Do you wish to save this file first? - \r\r%1");

}  // namespace

// services_ is taken through platform::WithDefaults, and the methods below dereference its members
// without checking them.
TDocument::TDocument(TMemoSource& store, const platform::TServices& services)
    : store_(store), services_(platform::WithDefaults(services)) {
  OpenDialog.Title = Translate("Document", "Open");
  OpenDialog.Filters = {
      {Translate("Document",
                 "All Types (*.htm; *.html; *.txt; *.htx; *.asp; *.ins; *.ini; *.java; *.js; "
                 "*.pas; *.rtf)"),
       "*.htm; *.html; *.txt; *.htx; *.asp; *.ins; *.ini; *.java; *.js; *.pas; *.rtf"},
      {Translate("Document", "Htm Document (*.htm)"), "*.htm"},
      {Translate("Document", "Html Document (*.html)"), "*.html"},
      {Translate("Document", "Text Document (*.txt)"), "*.txt"},
      {Translate("Document", "HyperText Document (*.htx)"), "*.htx"},
      {Translate("Document", "Active Server Page (*.asp)"), "*.asp"},
      {Translate("Document", "Internet Connection Document (*.ins)"), "*.ins"},
      {Translate("Document", "INI File (*.ini)"), "*.ini"},
      {Translate("Document", "Uncompiled Java Source (*.java)"), "*.java"},
      {Translate("Document", "JavaScript File (*.js)"), "*.js"},
      {Translate("Document", "Pascal Files (*.pas, *.dfm, *.dpr)"), "*.pas;*.dfm;*.dpr"},
      {Translate("Document", "Rich Text Files (*.rtf)"), "*.rtf"},
      {Translate("Document", "All Files (*.*)"), "*.*"},
  };
  // FilterIndex counts from 1, so 1 is the "All Types" filter.
  OpenDialog.FilterIndex = 1;
  // Filter i + 1 is DocumentExtensions[i]'s; an RTF document takes "All Types".
  SaveDialog.Title = Translate("Document", "Save As");
  SaveDialog.Filters = {
      {Translate("Document", "Htm Document"), "*.htm"},
      {Translate("Document", "Html Document"), "*.html"},
      {Translate("Document", "Text Document"), "*.txt"},
      {Translate("Document", "HyperText Document"), "*.htx"},
      {Translate("Document", "Active Server Page"), "*.asp"},
      {Translate("Document", "Internet Connection Document"), "*.ins"},
      {Translate("Document", "INI File"), "*.ini"},
      {Translate("Document", "Uncompiled Java Source"), "*.java"},
      {Translate("Document", "JavaScript"), "*.js"},
      {Translate("Document", "Pascal File"), "*.pas"},
      {Translate("Document", "All Types"), "*.*"},
  };
  SaveDialog.FilterIndex = 1;
  // Stays "*.htm" until SelectSaveFilter finds the current extension in DocumentExtensions.
  SaveDialog.DefaultExt = "*.htm";
}

// ---- State ----

std::string TDocument::ShownName() const {
  // HasName compares against kUntitled, so name_ holding that exact text counts as no name.
  return HasName() ? name_ : Translate("Document", "[untitled]");
}

void TDocument::SetModified(bool value) {
  // The store is set before the event fires, so a listener that reads Modified() sees the new
  // value.
  store_.SetModified(value);
  if (OnModifiedChanged) OnModifiedChanged(value);
}

void TDocument::SetName(const std::string& name) {
  name_ = name;
  if (OnNameChanged) OnNameChanged();
  if (!HasName()) {
    store_.SetFileName(kUntitled);
    return;
  }
  services_.Shell->AddToRecentDocuments(name);
  // Only a real name changes the extension, so an untitled document keeps the last file's
  // extension for the save filter.
  currentExtension_ = LowerExtensionOf(name);
  store_.SetFileName(name);
}

void TDocument::Warn(const std::string& text) {
  services_.Dialogs->MessageBox(platform::mkWarning, text, platform::mbOK);
}

void TDocument::UpdateFolders(bool fromSave, bool fromOpen) {
  if (OnUpdateFolders) OnUpdateFolders(fromSave, fromOpen);
}

void TDocument::AddToRecentFiles() {
  if (OnRecentFile) OnRecentFile();
}

bool TDocument::AskToSave(const std::string& question) {
  // An unmodified document needs no question and lets the command go on.
  if (!store_.Modified()) return true;
  // Yes returns what Save returns, and an untitled document's Save opens Save As, where Cancel
  // gives false. Any answer other than Yes or No stops the command.
  switch (services_.Dialogs->MessageBox(platform::mkConfirmation, Arg(question, {ShownName()}),
                                        platform::mbYesNoCancel)) {
    case platform::mrYes:
      return Save();
    case platform::mrNo:
      return true;
    default:
      return false;
  }
}

// ---- New and open ----

void TDocument::Clear() {
  if (OnClearing) OnClearing();
  store_.Lines().Clear();
  // A new document is UTF-8 without a byte-order mark and ends its lines with CR LF.
  store_.SetOutFormat(ofWindows);
  store_.SetEncoding(enUtf8);
  store_.SetByteOrderMark(false);
  // Nor does it keep the last file's character set or its missing final line end.
  store_.SetFileCharset("");
  store_.SetFinalLineEnd(std::nullopt);
  store_.SetFileName("");
  // Undoes the last file's own indentation by going back to the defaults.
  if (IndentDefaults) ApplyIndentSettings(store_, *IndentDefaults);
  store_.SetModified(false);
  reloadedOverTyping_ = false;
  SetModified(false);
  SetName(kUntitled);
  UpdateFolders(false, false);
}

void TDocument::Open(std::string fileName) {
  platform::IFileSystem& files = *services_.Files;
  // An empty name asks through the dialog. A cancelled or empty choice returns with nothing
  // changed.
  if (fileName.empty()) {
    OpenDialog.FileName.clear();
    if (services_.Dialogs->OpenFileDialog(OpenDialog)) fileName = OpenDialog.FileName;
    if (fileName.empty()) return;
  } else {
    OpenDialog.FileName = fileName;
  }
  // Its own file is read again (revert, reload); another window's is shown there.
  if (fileName != name_ && IsShownElsewhere(fileName)) return;
  // Lets the catch call OnLoadFailed only when OnLoadingText has run. A formatted load that fails
  // has nothing for the window to give back.
  bool loadingText = false;
  try {
    // An ".rtf" file keeps its formatting only when the hook is set; otherwise it loads as text.
    if (LoadFormatted && LowerExtensionOf(fileName) == ".rtf") {
      LoadFormatted(fileName);
    } else {
      if (OnLoadingText) OnLoadingText(fileName);
      loadingText = true;
      store_.LoadFromFile(fileName);
      FollowIndentation(fileName);
    }
    // Reached only after the load succeeded; a throw skips these steps, so the name, age and
    // modified state stay those of the document before.
    store_.SetFileName(fileName);
    fileAge_ = files.FileAge(fileName);
    SetName(fileName);
    reloadedOverTyping_ = false;
    SetModified(false);
    readOnlyOrigin_ = false;
  } catch (const std::exception&) {
    if (loadingText && OnLoadFailed) OnLoadFailed();
    Warn(Arg(Translate("Document", "Unable to open the File - \r\r%1"), {fileName}));
    return;
  }
  // A read-only file stays loaded, but untitled and modified: the next save asks for a name.
  if (files.IsReadOnly(fileName)) {
    readOnlyOrigin_ = true;
    readOnlyFileName_ = fileName;
    // The extension set by the earlier SetName(fileName) stays, so the save filter still matches
    // the file's kind.
    SetName(kUntitled);
    SetModified(true);
  }
  services_.Shell->AddToRecentDocuments(fileName);
  FollowOpenedFile();
}

void TDocument::FollowIndentation(const std::string& fileName) {
  if (!IndentDefaults) return;
  TIndentation indentation = ApplyIndentation(store_, fileName, *IndentDefaults);
  if (!indentation.EditorConfigError.empty() && OnNote) OnNote(indentation.EditorConfigError);
}

void TDocument::FollowOpenedFile() {
  UpdateFolders(false, true);
  SelectSaveFilter();
  AddToRecentFiles();
}

void TDocument::TakeRestoredText(const std::string& name) {
  readOnlyOrigin_ = false;
  // A restored untitled text has no file whose age could be read.
  if (name == kUntitled) {
    store_.SetFileName("");
    SetName(kUntitled);
  } else {
    // The file on disk stays as it is: the restored text is the unsaved change to it.
    store_.SetFileName(name);
    // Recording the age now means a later change on disk still brings up the reload question.
    fileAge_ = services_.Files->FileAge(name);
    SetName(name);
    FollowOpenedFile();
  }
  // Both branches end modified, so closing asks to save the restored text.
  SetModified(true);
}

// ---- Saving ----

void TDocument::Write(const std::string& fileName) {
  // A formatted document is written as RTF, so its formatting survives the save.
  if (IsFormatted && WriteFormatted && IsFormatted())
    WriteFormatted(fileName);
  else
    store_.SaveToFile(fileName);
}

bool TDocument::Save() {
  // An untitled document goes to Save As, which returns false when its dialog is cancelled.
  if (!HasName()) return SaveAs();
  try {
    // A throwing write leaves the name, age and modified state as they were.
    Write(name_);
  } catch (const std::exception&) {
    Warn(Arg(
        Translate("Document", "Unable to Save the file, \r\r%1\r\rplease check the destination!"),
        {name_}));
    return false;
  }
  // The age is read after the write, so this save does not later look like a change made by
  // another program.
  fileAge_ = services_.Files->FileAge(name_);
  AddToRecentFiles();
  reloadedOverTyping_ = false;
  SetModified(false);
  // Refreshes the extension from the name saved to.
  currentExtension_ = LowerExtensionOf(name_);
  if (OnSaved) OnSaved();
  return true;
}

bool TDocument::SaveAs() {
  // An untitled document leaves whatever name the dialog last held.
  if (HasName()) SaveDialog.FileName = name_;
  UpdateFolders(false, false);
  if (!services_.Dialogs->SaveFileDialog(SaveDialog)) return false;
  std::string chosen = SaveDialog.FileName;
  try {
    Write(chosen);
  } catch (const std::exception&) {
    Warn(Arg(
        Translate("Document", "Unable to Save the file - \r\r%1\r\rplease check the destination!"),
        {chosen}));
    return false;
  }
  // The name changes only after a successful write. SetName also sets the extension that
  // SelectSaveFilter reads next.
  SetName(chosen);
  fileAge_ = services_.Files->FileAge(chosen);
  SelectSaveFilter();
  AddToRecentFiles();
  // Runs after the dialog has closed, so the current folder follows the file just saved.
  UpdateFolders(true, false);
  reloadedOverTyping_ = false;
  SetModified(false);
  if (OnSaved) OnSaved();
  return true;
}

void TDocument::SaveCopy() {
  // Cleared so the copy's dialog does not offer the document's own name. Nothing after the write
  // changes the document, whether or not the write fails.
  SaveDialog.FileName.clear();
  if (!services_.Dialogs->SaveFileDialog(SaveDialog)) return;
  try {
    Write(SaveDialog.FileName);
  } catch (const std::exception&) {
    Warn(Translate(
        "Document",
        "An error has occured and save aborted, check destinations read only properties!"));
  }
}

void TDocument::SelectSaveFilter() {
  // For example, ".html" at position 1 selects filter 2 with DefaultExt "*.html". An extension
  // that is not in the list leaves the filter and DefaultExt as they were.
  for (size_t i = 0; i < DocumentExtensions.size(); ++i)
    if (currentExtension_ == DocumentExtensions[i])
      SetSaveFilter(static_cast<int>(i) + 1, std::string("*") + DocumentExtensions[i]);
}

void TDocument::SetSaveFilter(int index, const std::string& defaultExt) {
  SaveDialog.FilterIndex = index;
  SaveDialog.DefaultExt = defaultExt;
}

void TDocument::Revert() {
  platform::IDialogs& dialogs = *services_.Dialogs;
  // A document from a read-only file is untitled, so its file is reopened from readOnlyFileName_,
  // and Open marks it read-only again.
  if (readOnlyOrigin_) {
    if (dialogs.MessageBox(platform::mkConfirmation,
                           Arg(Translate("Document", "Revert to the read only file %1?\r\r%2"),
                               {BaseName(readOnlyFileName_), readOnlyFileName_}),
                           platform::mbOKCancel) == platform::mrOk)
      Open(readOnlyFileName_);
    return;
  }
  if (dialogs.MessageBox(platform::mkConfirmation,
                         Arg(Translate("Document", "Revert to the last saved version of %1?\r\r%2"),
                             {BaseName(name_), name_}),
                         platform::mbOKCancel) == platform::mrOk)
    Open(name_);
}

// ---- New instances ----

bool TDocument::LaunchProcess(const std::string& program,
                              const std::vector<std::string>& arguments) {
  return services_.Processes->Launch(program, arguments);
}

bool TDocument::StartNewInstance(const std::string& argument, bool fallBack,
                                 const std::vector<std::string>& options) {
  platform::IProcesses& processes = *services_.Processes;
  std::string program = processes.ProgramPath();
  std::vector<std::string> arguments = options;
  // The new instance reads a name that starts with "-" as an option unless "--" comes first.
  if (!argument.empty() && argument[0] == '-') arguments.push_back("--");
  // An empty argument adds nothing, so New starts an instance with only the options.
  if (!argument.empty()) arguments.push_back(argument);
  if (LaunchProcess(program, arguments)) return true;
  // The simpler launch is tried only when the first launch failed and fallBack is set.
  return fallBack && processes.LaunchSimple(program, arguments);
}

// ---- Commands ----

bool TDocument::IsShownElsewhere(const std::string& fileName) const {
  // When the hook is unset, no file counts as shown elsewhere.
  return ShownElsewhere && ShownElsewhere(fileName);
}

bool TDocument::WantsNewWindow() const {
  return NewWindowWanted ? NewWindowWanted() : services_.Shell->CtrlDown();
}

void TDocument::New() {
  if (WantsNewWindow()) {
    // Starting a new instance never touches this document, so no save question is asked.
    if (!StartNewInstance("", true))
      Warn(Translate("Document", "Unable to start new instance of the editor!!"));
    return;
  }
  if (!AskToSave(Translate("Document", kSaveFirst))) return;
  Clear();
}

void TDocument::OpenChosen() {
  UpdateFolders(false, false);
  OpenDialog.FileName.clear();
  if (WantsNewWindow()) {
    if (!services_.Dialogs->OpenFileDialog(OpenDialog)) return;
    // The chosen file goes to the new instance through ShortPath, and the current document is left
    // as it is.
    if (!StartNewInstance(services_.Processes->ShortPath(OpenDialog.FileName), true))
      Warn(Translate("Document", "Unable to start new instance of the editor!!"));
    return;
  }
  if (!AskToSave(Translate("Document", kSaveFirst))) return;
  // The save question comes before the choice of file, and Open("") then shows the open dialog.
  Open("");
}

bool TDocument::CloseQuery() {
  return AskToSave(Translate("Document", "Do you wish to save this file? - \r\r%1"));
}

void TDocument::OpenDropped(const std::vector<std::string>& names) {
  platform::IFileSystem& files = *services_.Files;
  // Only the first usable name replaces this document; skipped names do not use up that turn.
  bool first = true;
  for (const std::string& name : names) {
    if (!files.IsFile(name)) continue;  // folders and vanished files are skipped
    if (IsShownElsewhere(name)) continue;
    if (first) {
      first = false;
      // Cancel here stops the whole drop, and no later name is opened.
      if (!AskToSave(Translate("Document", "Do you wish to save your file first? - \r\r%1")))
        return;
      Open(name);
      continue;
    }
    // The first instance that fails to start also stops the rest.
    if (!StartNewInstance(services_.Processes->ShortPath(name), true)) {
      Warn(Translate("Document", "Unable to open multiple dropped files!!"));
      return;
    }
  }
}

bool TDocument::ReloadIfChangedOnDisk() {
  // Any difference counts, an older file included. An untitled document is never checked.
  if (!HasName() || services_.Files->FileAge(name_) == fileAge_) return false;
  // With no typing to lose, the file is opened anew through Open.
  if (!store_.Modified()) {
    const std::string question = Arg(
        Translate("Document", "%1 Date and Time has changed!!\r\rDo you wish to reload the file?"),
        {name_});
    if (services_.Dialogs->MessageBox(platform::mkConfirmation, question, platform::mbYesNo) !=
        platform::mrYes)
      return false;
    Open(name_);
    return true;
  }
  // Typing would be replaced: the question says so, a careless Return keeps it, and a reload
  // is one step that Undo takes back.
  if (services_.Dialogs->MessageBoxWithDefault(
          platform::mkConfirmation,
          Arg(Translate("Document",
                        "%1 Date and Time has changed!!\r\rYour unsaved changes will be replaced "
                        "by the file on disk (Undo brings them back).\r\rDo you wish to reload "
                        "the file?"),
              {name_}),
          platform::mbYesNo, platform::mrNo) != platform::mrYes)
    return false;
  // Modified text goes through Reload, and No is the default answer so that typing is not lost by
  // accident.
  Reload();
  return true;
}

void TDocument::Reload() {
  // A formatted document cannot be read over the plain store, so it goes back through Open and
  // LoadFormatted.
  if (LoadFormatted && LowerExtensionOf(name_) == ".rtf") {
    Open(name_);
    return;
  }
  try {
    // Stays set until the next Save, Save As, Open or Clear resets it.
    reloadedOverTyping_ = true;
    store_.ReloadFromFile(name_);
    fileAge_ = services_.Files->FileAge(name_);
    // The text now matches the file, whose new age is recorded just above.
    SetModified(false);
  } catch (const std::exception&) {
    Warn(Arg(Translate("Document", "Unable to open the File - \r\r%1"), {name_}));
  }
}

}  // namespace quorel
