// File > Import and Export. Imports insert a file's text at the caret as one undo step. Exports
// write the document as an RTF document or an HTML page with the colours of its highlighting,
// and leave the document, its name, its Modified state, the recent files and the current folder
// as they were.
#include "app/importexportcommands.h"

#include <QCoreApplication>
#include <filesystem>

#include "app/recentfiles.h"
#include "platform/dialogs.h"
#include "platform/translate.h"
#include "view/vrelmemo.h"

namespace quorel {

// Keeps a reference to the shared parts, so every command reads the store, view, settings and
// dialogs as they are at the moment it runs.
TImportExportCommands::TImportExportCommands(TMainParts& parts) : parts_(parts) {}

// Registers the two import commands, which carry no Enabled test, and the two export commands,
// which share one HasText test. It also gives each command's dialog its title and filters, so the
// dialogs have them only once AddCommands has run.
void TImportExportCommands::AddCommands() {
  TCommandTable& commands = parts_.Commands;
  commands.Add(
      {.Name = "ImportfromRTF1",
       .Caption = QCoreApplication::translate("ImportExportCommands", "&Import text from RTF"),
       .Run = [this] { ImportfromRTF1Click(); }});
  commands.Add(
      {.Name = "ImportHTML1",
       .Caption = QCoreApplication::translate("ImportExportCommands", "I&mport text from HTML"),
       .Run = [this] { ImportHTML1Click(); }});
  OpenDialog4.Title = Translate("ImportExportCommands", "Import from a RTF File");
  OpenDialog4.Filters = {{Translate("ImportExportCommands", "Rich Text Files (*.rtf)"), "*.rtf"}};
  OpenDialog3.Title = Translate("ImportExportCommands", "Import from a HTML File");
  OpenDialog3.Filters = {
      {Translate("ImportExportCommands", "HTML Files (*.html; *.htm; *.asp; *.htx)"),
       "*.html; *.htm; *.asp; *.htx"}};
  // One lambda serves both export entries, so they are enabled and disabled together.
  auto hasText = [this] { return HasText(); };
  commands.Add({.Name = "ExportasRTF1",
                .Caption = QCoreApplication::translate("ImportExportCommands", "&Export as RTF"),
                .Run = [this] { ExportasRTF1Click(); },
                .Enabled = hasText});
  commands.Add({.Name = "ExportasHTML1",
                .Caption = QCoreApplication::translate("ImportExportCommands", "E&xport as HTML"),
                .Run = [this] { ExportasHTML1Click(); },
                .Enabled = hasText});
  SaveDialog2.Title = Translate("ImportExportCommands", "Export as RTF");
  SaveDialog2.Filters = {{Translate("ImportExportCommands", "Rich Text File (*.rtf)"), "*.rtf"}};
  SaveDialog2.DefaultExt = "*.rtf";
  SaveDialog3.Title = Translate("ImportExportCommands", "Export as HTML");
  SaveDialog3.Filters = {{"HTML (*.html)", "*.html"},
                         {"HTM (*.htm)", "*.htm"},
                         {"ASP (*.asp)", "*.asp"},
                         {"HTX (*.htx)", "*.htx"}};
  SaveDialog3.DefaultExt = "*.html";
}

// Exporting needs at least one character or two lines.
void TImportExportCommands::ImportWith(platform::TFileDialog& dialog,
                                       void (TCustomVrelMemo::*import)(const std::string&)) {
  // Cleared so the dialog does not propose the previous import's file; the folder restarts at the
  // current folder each time.
  dialog.FileName.clear();
  dialog.InitialDir = parts_.CurrentFolder();
  // Cancelling, or a dialog that returns without a name, imports nothing.
  if (!parts_.Services.Dialogs->OpenFileDialog(dialog) || dialog.FileName.empty()) return;
  try {
    (parts_.View.*import)(dialog.FileName);
  } catch (const std::exception&) {
    // The member pointer picks InsertRtfFile or ImportHtmlFile on the view. Only exceptions
    // derived from std::exception end in this warning; any other propagates to the caller.
    parts_.Warn(Translate("ImportExportCommands", "An error has occured and import aborted!"));
  }
}

void TImportExportCommands::ImportfromRTF1Click() {
  ImportWith(OpenDialog4, &TCustomVrelMemo::InsertRtfFile);
}

void TImportExportCommands::ImportHTML1Click() {
  ImportWith(OpenDialog3, &TCustomVrelMemo::ImportHtmlFile);
}

bool TImportExportCommands::HasText() const {
  const TMemoSource& store = parts_.Store;
  // LineCount 0 gives false, and one empty line gives false. One line "a" gives true, and two
  // lines give true even when both are empty.
  return store.LineCount() > 1 || (store.LineCount() == 1 && !store.LineRecord(0)->Text.empty());
}

void TImportExportCommands::PrepareExportDialog(platform::TFileDialog& dialog,
                                                const std::string& ext) {
  const std::string document = parts_.Document.Name();
  // An untitled document proposes untitled.rtf or untitled.html in the current folder.
  if (!parts_.HasDocumentName()) {
    dialog.InitialDir = parts_.CurrentFolder();
    dialog.FileName = "untitled" + ext;
    return;
  }
  dialog.InitialDir = FolderOf(document);
  // Only the last extension goes: archive.tar.htm becomes archive.tar.rtf.
  std::string name = std::filesystem::path(document).filename().string();
  // rfind finds the last dot, so only the final extension is dropped. A name with no dot keeps all
  // of it: README becomes README.rtf.
  size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  // An HTML page exported as HTML would be proposed its own name: index.html gives
  // index.export.html, so accepting the dialog never overwrites the page being edited.
  if (IsDocumentFile(dialog.InitialDir + name + ext)) name += ".export";
  dialog.FileName = name + ext;
}

bool TImportExportCommands::IsDocumentFile(const std::string& fileName) const {
  if (!parts_.HasDocumentName()) return false;
  const std::string document = parts_.Document.Name();
  // Equal strings settle it without touching the disk.
  if (fileName == document) return true;
  // Another spelling of the same file: a link to it, "..", a second hard link.
  std::error_code error;
  // With the error_code overload, a check that cannot be made sets error instead of throwing, and
  // the name then counts as not the document.
  return std::filesystem::equivalent(fileName, document, error) && !error;
}

bool TImportExportCommands::ExportWith(platform::TFileDialog& dialog, const std::string& ext,
                                       void (TCustomVrelMemo::*exportFile)(const std::string&),
                                       const std::string& done) {
  PrepareExportDialog(dialog, ext);
  // The dialog keeps the name last chosen, so each retry reopens on the rejected name. Only a
  // cancel, or a name other than the document's, leaves the loop. The .export suffix covers the
  // proposed name; this check covers any name typed over it.
  for (;;) {
    if (!parts_.Services.Dialogs->SaveFileDialog(dialog)) return false;
    if (!IsDocumentFile(dialog.FileName)) break;
    parts_.Warn(Arg(Translate("ImportExportCommands",
                              "%1 is the document being edited; the export would replace "
                              "it.\r\rChoose another file name."),
                    {dialog.FileName}));
  }
  try {
    (parts_.View.*exportFile)(dialog.FileName);
  } catch (const std::exception&) {
    parts_.Warn(Translate(
        "ImportExportCommands",
        "An error has occured and export aborted, check destinations read only properties!"));
    // Returning false on error and on cancel lets a caller tell a written file from none; both
    // Click handlers ignore the result.
    return false;
  }
  // done holds %1, which Arg replaces by the chosen file name.
  parts_.Services.Dialogs->MessageBox(platform::mkInformation, Arg(done, {dialog.FileName}),
                                      platform::mbOK);
  return true;
}

// The extension passed here shapes the proposed name, while SaveDialog2 supplies the RTF filter
// and title.
void TImportExportCommands::ExportasRTF1Click() {
  ExportWith(SaveDialog2, ".rtf", &TCustomVrelMemo::ExportRtfFile,
             Translate("ImportExportCommands",
                       "Your document has been exported to a rtf file of name:-\r\r%1"));
}

void TImportExportCommands::ExportasHTML1Click() {
  ExportWith(SaveDialog3, ".html", &TCustomVrelMemo::ExportHtmlFile,
             Translate("ImportExportCommands",
                       "Your document has been exported to a html file of name:-\r\r%1"));
}

}  // namespace quorel
