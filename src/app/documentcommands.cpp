// The document's life in the main window: the commands run the window's TDocument, and the window
// shows what it does (caption, taskbar title, status panels, the recovery journal); dropped files
// and the command line, the encoding and the line ends.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "app/commandline.h"
#include "app/form1.h"
#include "app/recentfiles.h"
#include "platform/longpath.h"
#include "platform/processes.h"
#include "platform/qt/cp1252.h"
#include "platform/services.h"

namespace quorel {

namespace {

std::string FileNameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

QString Q(const std::string& s) { return platform::TextToQString(s); }

}  // namespace

// ---- State shown by the window ----

void TForm1::ShowModified(bool modified) {
  SetPanelText(2, modified ? tr("Modified") : QString());
  Commands.Refresh();
  // A clean document has nothing to recover, except typing a reload put into the undo history.
  if (!modified && !Document.ReloadedOverTyping()) Recovery->DiscardJournal();
}

void TForm1::SetUpDocument() {
  Document.OnNameChanged = [this] {
    ShowDocumentName();
    Preview->DocumentRenamed();
  };
  Document.OnModifiedChanged = [this](bool modified) { ShowModified(modified); };
  Document.OnUpdateFolders = [this](bool fromSave, bool fromOpen) {
    UpdateFolders(fromSave, fromOpen);
  };
  Document.OnSaved = [this] {
    Check->DocumentSaved();
    Preview->DocumentSaved();
  };
  Document.OnRecentFile = [this] { AddToRecentFiles(); };
  // Only a click with Ctrl held asks for a new window; a shortcut's Ctrl is part of its key.
  Document.NewWindowWanted = [this] {
    return !Commands.RunningShortcut() && services_.Shell->CtrlDown();
  };
  Document.ShownElsewhere = [this](const std::string& fileName) {
    return ShowFileElsewhere(fileName);
  };
  Document.OnNote = [this](const std::string& text) { ShowStatusNote(Q(text)); };
  Document.OnLoadingText = [this](const std::string& fileName) {
    KeepSchemeBeforeLoad();
    LeaveRtfDocument();
    UseSchemeOfFile(fileName);
    if (Settings.Highlighting) MemoSource1.SetSyntaxParser(&SyntaxParser1);
  };
  Document.OnLoadFailed = [this] { RestoreSchemeBeforeLoad(); };
  // A new document takes the scheme of untitled documents.
  Document.OnClearing = [this] {
    LeaveRtfDocument();
    SchemeChosenFor.clear();
    LoadStoredScheme();
  };
  Document.LoadFormatted = [this](const std::string& fileName) { LoadRtfDocument(fileName); };
  Document.IsFormatted = [this] { return IsRtfDocument(); };
  // A formatted document is written as RTF, so its formatting survives the save.
  Document.WriteFormatted = [this](const std::string& fileName) {
    VrelMemo1->ExportRtfFile(fileName);
  };
}

void TForm1::ShowDocumentName() {
  const std::string& name = Document.Name();
  ShowEncoding();
  if (!Document.HasName()) {
    // "[untitled]" names no file; it is shown in the user's language.
    const QString untitled = tr("[untitled]");
    SetPanelText(3, untitled);
    TaskbarTitle = untitled.toStdString();
    setWindowTitle("Quorel 1.5 - " + untitled);
    setWindowIconText(untitled);
    return;
  }
  SetPanelText(3, Q(name));
  ShowCaptions();
}

void TForm1::ShowCaptions() {
  if (!HasDocumentName()) return;
  const std::string& name = Document.Name();
  std::string file = FileNameOf(name), folder = FolderOf(name);
  TaskbarTitle = Settings.TaskbarCaptionType == 2   ? name
                 : Settings.TaskbarCaptionType == 3 ? file
                                                    : file + " - " + folder;
  std::string caption = Settings.ProgramCaptionType == 2   ? name
                        : Settings.ProgramCaptionType == 3 ? file
                                                           : file + " - " + folder;
  setWindowTitle(Q("Quorel 1.5 - " + caption));
  setWindowIconText(Q(TaskbarTitle));
}

void TForm1::Warn(const std::string& text) {
  services_.Dialogs->MessageBox(platform::mkWarning, text, platform::mbOK);
}

// ---- Encoding and line ends ----

namespace {

const char* LineEndName(TOutFormatType format) {
  switch (format) {
    case ofWindows:
      return "CR LF";
    case ofMac:
      return "CR";
    case ofUnix:
      return "LF";
  }
  return "";
}

}  // namespace

void TForm1::LineEnds1Click(TOutFormatType format) {
  // Choosing the line end a mixed file mostly has still makes every line end the same.
  if (MemoSource1.OutFormat() == format && !MemoSource1.MixedLineEnds()) return;
  MemoSource1.SetOutFormat(format);
  // Every line end of the file changes with the next save.
  SetDocumentModified(true);
  Recovery->JournalTextChanged(MaxInt);
  ShowEncoding();
}

void TForm1::Encodings1Click(TEncoding encoding) {
  MemoSource1.SetEncoding(encoding);
  ShowEncoding();
  Recovery->JournalTextChanged(MaxInt);  // a journal says how its bytes are read
  UpdateCaretPanels();
}

void TForm1::ConverttoUtf81Click() {
  MemoSource1.ConvertToUtf8();
  ShowEncoding();
}

void TForm1::ShowStatusNote(const QString& text) {
  NotePanel->setText(text);
  NoteTimer->start(6000);
}

void TForm1::ShowEncoding() {
  EncodingPanel->setText(Q(MemoSource1.EncodingName()));
  LineEndPanel->setText(MemoSource1.MixedLineEnds() ? tr("mixed")
                                                    : LineEndName(MemoSource1.OutFormat()));
}

// ---- Commands ----

void TForm1::New1Click() { Document.New(); }

void TForm1::Open1Click() { Document.OpenChosen(); }

void TForm1::Save1Click() { SetDocumentModified(!SaveDocument()); }

void TForm1::SaveAs1Click() { SetDocumentModified(!SaveDocumentAs()); }

void TForm1::SaveaCopy1Click() { Document.SaveCopy(); }

void TForm1::ReverttoSaved1Click() { Document.Revert(); }

bool TForm1::FormCloseQuery() { return Document.CloseQuery(); }

void TForm1::WMDropFiles(const QStringList& names) {
  std::vector<std::string> files;
  for (const QString& name : names) files.push_back(QFile::encodeName(name).toStdString());
  Document.OpenDropped(files);
}

bool TForm1::WMMouseActivate() {
  Commands.Refresh();  // the clipboard may hold something new
  return Document.ReloadIfChangedOnDisk();
}

void TForm1::StartUp(QStringList arguments) {
  // Unsaved text of an instance that is gone comes back first: offered, or handed over by the
  // instance that offered it.
  if (arguments.size() >= 2 && arguments[0] == "--recover") {
    Recovery->RecoverHandedOver(QFile::encodeName(arguments[1]).toStdString());
    arguments = arguments.mid(2);
  } else {
    Recovery->OfferRecoveredText();
  }
  std::optional<TSelectPlace> select;
  if (arguments.size() >= 2 && arguments[0] == "--select") {
    select = ParseSelectPlace(arguments[1]);
    arguments = arguments.mid(2);
  }
  OpenCommandLine(arguments);
  // The place belongs to the first file: it is selected when that is the document now.
  if (select && !arguments.isEmpty() &&
      DocumentName == CommandLinePath(QFile::encodeName(arguments[0]).toStdString()))
    FileSearch->Select(select->Line, select->Column, select->Length);
}

std::string TForm1::CommandLinePath(const std::string& name) {
  return ExpandLongPath(std::filesystem::absolute(name).string());
}

void TForm1::OpenCommandLine(const QStringList& arguments) {
  bool first = true;
  for (const QString& argument : arguments) {
    std::string name = QFile::encodeName(argument).toStdString();
    std::string path = CommandLinePath(name);
    // A file another window shows is brought forward there, and the next one counts as first.
    if (ShowFileElsewhere(path)) continue;
    if (first && Recovery->RestoredText) {
      first = false;
      // The window shows restored text: the file goes to a new instance, unless it is the
      // restored document itself, which is open already with its unsaved changes.
      if (path == DocumentName) continue;
    } else if (first) {
      first = false;
      OpenDocument(path);
      raise();
      activateWindow();
      continue;
    }
    if (!StartNewInstance(name, true)) {
      Warn(tr("Unable to open multiple dropped files!!").toStdString());
      return;
    }
  }
}

std::string TForm1::ExpandLongPath(const std::string& path) {
  return platform::ExpandLongPath(path);
}

}  // namespace quorel
