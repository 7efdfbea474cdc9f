// The Parser submenu: the schemes of the program's Syntax folder and the user's changed copies,
// the choice among them for the document, the scheme a loaded file takes by its extension, the
// stored scheme of untitled documents, and keeping what the scheme editor applied.
#include <QAction>
#include <QMenu>
#include <cctype>

#include "app/form1.h"
#include "app/recentfiles.h"
#include "engine/vrelerror.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"
#include "platform/filesystem.h"
#include "platform/processes.h"
#include "platform/services.h"
#include "platform/translate.h"
#include "syntax/schemefile.h"
#include "syntax/schemeforfile.h"

namespace quorel {

namespace {

// Parser submenu positions 0..4 are fixed: None, a separator, Default, Rich Text Format and the
// separator before the scheme items.
constexpr int kFirstSchemeItem = 5;

std::string FilePartOf(const std::string& path) {
  size_t slash = path.find_last_of(kPathSeparator);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string TForm1::SyntaxFolder() const {
  return SideFiles.ShippedFolder("Syntax") + kPathSeparator;
}

std::string TForm1::UserSyntaxFolder() const {
  return SideFiles.WritePath("Syntax") + kPathSeparator;
}

// The scheme files of the Parser menu by file name: the shipped ones, each replaced by the
// user's changed copy of the same name; the user's copy of the built-in scheme is "Default".
std::map<std::string, std::string> TForm1::SchemeFiles() {
  std::map<std::string, std::string> paths;
  for (const std::string& folder : {SyntaxFolder(), UserSyntaxFolder()}) {
    if (!services_.Files->IsFolder(folder)) continue;
    for (const std::string& name : ListFolderFiles(folder)) paths[name] = folder + name;
  }
  auto builtIn = paths.find(kBuiltInSchemeFile);
  if (builtIn != paths.end() && builtIn->second == UserSyntaxFolder() + kBuiltInSchemeFile)
    paths.erase(builtIn);
  return paths;
}

bool TForm1::FillParserMenu() {
  bool added = FillSchemeItems();
  SyntaxParser1.SyntaxScheme().Assign(DefaultParser.SyntaxScheme());
  return added;
}

bool TForm1::FillSchemeItems() {
  QList<QAction*> items = Commands.Menu("Parser1")->actions();
  for (qsizetype i = kFirstSchemeItem; i < items.size(); ++i) {
    Commands.Menu("Parser1")->removeAction(items[i]);
    delete items[i];
  }
  std::map<std::string, std::string> files = SchemeFiles();
  // Listed in name order so that the menu is the same on every file system.
  std::vector<std::string> names;
  for (const auto& [name, path] : files) names.push_back(name);
  SortCaseInsensitive(names);
  bool added = false;
  for (const std::string& name : names) {
    const std::string& path = files[name];
    // A file that is not a scheme stays out of the menu (the reader has said why).
    try {
      SyntaxParser2.SyntaxScheme().LoadFromFile(path, services_);
    } catch (const EVrelError&) {
      continue;
    }
    QAction* item =
        Commands.Menu("Parser1")->addAction(MenuText(SyntaxParser2.SyntaxScheme().Name));
    item->setCheckable(true);
    item->setData(QString::fromStdString(SyntaxParser2.SyntaxScheme().Name));
    item->setToolTip(QString::fromLocal8Bit(path.c_str()));
    item->setStatusTip(item->toolTip());
    connect(item, &QAction::triggered, this, [this, item] { RichTextFormat1Click(item); });
    added = true;
  }
  Commands["N7"]->setVisible(added);
  return added;
}

std::string TForm1::SchemeCaption(const QAction* item) {
  return item->data().toString().toStdString();
}

std::string TForm1::SchemePath(const QAction* item) {
  return item->toolTip().toLocal8Bit().toStdString();
}

QAction* TForm1::SchemeItemOfFile(const std::string& fileName) {
  QList<QAction*> items = Commands.Menu("Parser1")->actions();
  for (qsizetype i = kFirstSchemeItem; i < items.size(); ++i)
    if (FilePartOf(SchemePath(items[i])) == fileName) return items[i];
  return nullptr;
}

void TForm1::SetDocumentScheme(const std::string& name, const std::string& location) {
  DocumentScheme = name;
  DocumentSchemeLocation = location;
  if (location == "Default")
    WorkingSchemeFile = kBuiltInSchemeFile;
  else if (location != "None")
    WorkingSchemeFile = FilePartOf(location);
  UpdatePaperParser();
}

bool TForm1::IsHtmlDocument() const {
  if (!MemoSource1.SyntaxParser() || MemoSource1.SyntaxParser() != &SyntaxParser1) return false;
  if (DocumentScheme == "Default") return true;
  // A scheme of the user's made for HTML pages says so in its name or its file's.
  auto saysHtml = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.find("html") != std::string::npos;
  };
  return saysHtml(DocumentScheme) || saysHtml(WorkingSchemeFile);
}

void TForm1::UseBuiltInScheme() {
  SyntaxParser1.SyntaxScheme().Assign(DefaultParser.SyntaxScheme());
  SetDocumentScheme("Default", "Default");
}

void TForm1::RestoreDefaultScheme() {
  UseBuiltInScheme();
  Settings.CurrentSyntaxScheme = "Default";
  Settings.SyntaxSchemeLocation = "Default";
}

// The user's changed copy of the built-in scheme, when there is one, is the built-in scheme.
void TForm1::LoadUserBuiltInScheme() {
  std::string path = UserSyntaxFolder() + kBuiltInSchemeFile;
  if (!services_.Files->IsFile(path)) return;
  try {
    DefaultParser.SyntaxScheme().LoadFromFile(path, services_);
  } catch (const EVrelError&) {
    // The reader has said what is wrong; the program's own scheme stays.
  }
}

// The stored scheme, when highlighting is on and it is not the built-in one: the scheme of
// untitled documents (the one at start and after New). A shipped file the user has a changed
// copy of is read from the copy. A file that is gone, unreadable or now holds a scheme of
// another name brings back the built-in scheme.
void TForm1::LoadStoredScheme() {
  if (!Settings.Highlighting) {
    SetDocumentScheme("None", "None");
    return;
  }
  if (Settings.CurrentSyntaxScheme == "Default") {
    UseBuiltInScheme();
    return;
  }
  std::string path = Settings.SyntaxSchemeLocation;
  std::string copy = UserSyntaxFolder() + FilePartOf(path);
  if (FolderOf(path) == SyntaxFolder() && services_.Files->IsFile(copy)) path = copy;
  try {
    SyntaxParser1.SyntaxScheme().LoadFromFile(path, services_);
    if (SyntaxParser1.SyntaxScheme().Name != Settings.CurrentSyntaxScheme) {
      RestoreDefaultScheme();
      return;
    }
    SetDocumentScheme(Settings.CurrentSyntaxScheme, path);
  } catch (const EVrelError&) {
    RestoreDefaultScheme();
  }
}

// A loaded file is coloured by its extension's scheme, unless it is the file the Parser menu's
// choice was made for (a revert or a reload keeps that choice).
void TForm1::UseSchemeOfFile(const std::string& fileName) {
  if (fileName == SchemeChosenFor) return;
  SchemeChosenFor.clear();
  if (!Settings.Highlighting) return;
  std::string schemeFile = SchemeFileFor(fileName);
  QAction* item = schemeFile.empty() ? nullptr : SchemeItemOfFile(schemeFile);
  if (!item) {
    UseBuiltInScheme();
    return;
  }
  try {
    SyntaxParser1.SyntaxScheme().LoadFromFile(SchemePath(item), services_);
    SetDocumentScheme(SyntaxParser1.SyntaxScheme().Name, SchemePath(item));
  } catch (const EVrelError&) {
    UseBuiltInScheme();  // the reader has said what is wrong
  }
}

void TForm1::KeepSchemeBeforeLoad() {
  TSchemeBeforeLoad& before = schemeBeforeLoad_;
  before.Scheme.Assign(SyntaxParser1.SyntaxScheme());
  before.Name = DocumentScheme;
  before.Location = DocumentSchemeLocation;
  before.ChosenFor = SchemeChosenFor;
  before.WorkingFile = WorkingSchemeFile;
  before.Parser = MemoSource1.SyntaxParser();
}

void TForm1::RestoreSchemeBeforeLoad() {
  const TSchemeBeforeLoad& before = schemeBeforeLoad_;
  SyntaxParser1.SyntaxScheme().Assign(before.Scheme);
  DocumentScheme = before.Name;
  DocumentSchemeLocation = before.Location;
  SchemeChosenFor = before.ChosenFor;
  WorkingSchemeFile = before.WorkingFile;
  if (MemoSource1.SyntaxParser() != before.Parser) MemoSource1.SetSyntaxParser(before.Parser);
}

// A choice in the Parser menu holds for the document's file until another is loaded; made for
// an untitled document it is the scheme of untitled documents from now on.
void TForm1::KeepChosenScheme() {
  if (HasDocumentName()) {
    SchemeChosenFor = DocumentName;
    return;
  }
  Settings.CurrentSyntaxScheme = DocumentScheme;
  Settings.SyntaxSchemeLocation = DocumentSchemeLocation;
}

// A scheme item: highlighting with the scheme of the item's file.
void TForm1::RichTextFormat1Click(QAction* item) {
  Settings.Highlighting = true;
  if (MemoSource1.SyntaxParser() != &SyntaxParser1) MemoSource1.SetSyntaxParser(&SyntaxParser1);
  for (QAction* other : Commands.Menu("Parser1")->actions()) other->setChecked(false);
  std::string path = SchemePath(item);
  if (!services_.Files->IsFile(path)) {
    Warn(tr("Unable to find syntax parser file!!(4)").toStdString());
  } else {
    try {
      SyntaxParser1.SyntaxScheme().LoadFromFile(path, services_);
      SetDocumentScheme(SchemeCaption(item), path);
      if (SyntaxParser1.SyntaxScheme().Name != DocumentScheme) {
        // The file was changed since the menu was filled.
        UseBuiltInScheme();
        Commands["Default1"]->setChecked(true);
      } else {
        item->setChecked(true);
      }
    } catch (const EVrelError&) {
      Warn(tr("Unable to assign syntax parser!!(2)").toStdString());
      UseBuiltInScheme();
      Commands["Default1"]->setChecked(true);
    }
  }
  KeepChosenScheme();
  SyntaxParser1.SyntaxScheme().Changed();
}

// Applied in the scheme editor: the scheme becomes the user's copy of the scheme in use, read
// in preference to the shipped one from now on. A failed write leaves every file as it was.
void TForm1::KeepUserScheme(const TSyntaxScheme& scheme) {
  std::string path;
  try {
    path = SideFiles.Write("Syntax/" + WorkingSchemeFile, SchemeToText(scheme));
  } catch (const platform::EFileError& e) {
    Warn(Arg(
        tr("The changed syntax scheme could not be kept for the next start.\r\r%1").toStdString(),
        {e.what()}));
    return;
  }
  if (WorkingSchemeFile == kBuiltInSchemeFile) {
    DefaultParser.SyntaxScheme().Assign(scheme);
    FollowDesktopShade();  // the user's copy now holds, in whatever colours it was kept
    return;
  }
  FillSchemeItems();
  if (DocumentScheme != "None" && DocumentScheme != "RTF") SetDocumentScheme(scheme.Name, path);
  if (!HasDocumentName() && Settings.SyntaxSchemeLocation != "Default" &&
      Settings.SyntaxSchemeLocation != "None" &&
      FilePartOf(Settings.SyntaxSchemeLocation) == WorkingSchemeFile) {
    Settings.CurrentSyntaxScheme = scheme.Name;
    Settings.SyntaxSchemeLocation = path;
  }
}

}  // namespace quorel

namespace quorel {

void TForm1::EditWorkingScheme(TSyntaxEdForm& editor) {
  editor.OnApplied = [this](const TSyntaxScheme& scheme) { KeepUserScheme(scheme); };
  editor.TextStyleNames.clear();
  for (const TTextStyle& style : VrelMemo1->TextStyles.Items)
    editor.TextStyleNames.push_back(style.Name);
  editor.EditScheme(SyntaxParser1.SyntaxScheme());
}

void TForm1::SchemeEditor1Click() {
  if (!SyntaxEdForm1) {
    SyntaxEdForm1 = std::make_unique<TSyntaxEdForm>(services_, this);
    SyntaxEdForm1->setWindowFlags(Qt::Window);
    SyntaxEdForm1->resize(1040, 600);
    SyntaxEdForm1->OnClose = [this](bool) { SyntaxEdForm1->hide(); };
  }
  EditWorkingScheme(*SyntaxEdForm1);
  SyntaxEdForm1->show();
  SyntaxEdForm1->raise();
}

}  // namespace quorel
