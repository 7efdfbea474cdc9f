// The main window's construction: menus, toolbar, status bar and the document area.
#include "app/form1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "app/toolbarimages.h"
#include "engine/clipboardsource.h"
#include "platform/processes.h"
#include "platform/qt/cp1252.h"
#include "platform/settings.h"
#include "richtext/exportwalk.h"
#include "search/memosearch.h"
#include "search/ui/searchdialogs.h"
#include "syntax/htmlscheme.h"
#include "view/editwindow.h"

namespace quorel {

namespace {

// A do-nothing instances object with static lifetime, used when the caller gives none, so
// instances_ is never null.
platform::IInstances& NoInstances() {
  static platform::TNoInstances none;
  return none;
}

}  // namespace

// Builds the window in an order the parts depend on. The view comes first, since CreateControllers
// hands *VrelMemo1 to every controller. The controllers come before the status bar, which takes
// Check's counts button, and the settings are read before the indent defaults are taken.
TForm1::TForm1(const platform::TServices& services, QWidget* parent,
               platform::IInstances* instances)
    : QMainWindow(parent),
      instances_(instances ? instances : &NoInstances()),
      services_(services),
      SideFiles(*services.Files, services.Shell->UserDataFolder(),
                FolderOf(services.Processes->ProgramPath())) {
  setWindowTitle("Quorel 1.5");
  resize(654, 512);
  setAcceptDrops(true);

  // Each of the three parsers gets its own HTML scheme and default attribute; SyntaxParser2 gets
  // the empty scheme.
  BuildHtmlScheme(SyntaxParser1.SyntaxScheme());
  SyntaxParser1.SetDefaultAttr(HtmlDefaultAttr());
  BuildHtmlScheme(DefaultParser.SyntaxScheme());
  DefaultParser.SetDefaultAttr(HtmlDefaultAttr());
  BuildHtmlScheme(PaperParser.SyntaxScheme());
  PaperParser.SetDefaultAttr(HtmlDefaultAttr());
  BuildEmptyScheme(SyntaxParser2.SyntaxScheme());
  SyntaxParser2.SetDefaultAttr(EmptySchemeDefaultAttr());
  MemoSource1.SetName("MemoSource1");
  MemoSource1.SetOptions({soBackUnindents, soGroupUndo, soForceCutCopy, soAutoIndent, soSmartTab,
                          soOverwriteBlocks, soSelectFoundText});

  SetUpView();
  // Every command's row, then the menus and the toolbar made of them.
  AddFileCommands();
  AddDocumentButtons();
  AddEditCommands();
  AddViewCommands();
  CreateControllers();
  CreateMenus();
  CreateToolBar();
  CreateStatusBar();
  SetUpDocument();

  // Registered with the window as owner, so the destructor can remove it with
  // RemoveListener(this).
  MemoSource1.AddListener(
      [this](TCustomMemoSource& s, int first, int last) { StoreChanged(s, first, last); }, this,
      false);
  // A character the store cannot hold is left out of the text, and only a status note says so.
  MemoSource1.OnCharacterNotStored = [this](TCustomMemoSource&, const std::string& character) {
    ShowStatusNote(tr("Windows-1252 cannot hold \u201C%1\u201D: it was not inserted (File, "
                      "Encoding, Convert to UTF-8)")
                       .arg(QString::fromStdString(character)));
  };
  // Every mouse press in the window and its controls runs the file-changed check.
  ReadSettings();
  // The settings' Tab and blanks, before any file brings its own.
  Document.IndentDefaults = IndentSettingsOf(MemoSource1);
  const QPoint shift = PlaceAmongOtherWindows();
  Palettes->CreateItemsPalette(shift);
  CreatePreferences();
  Recovery->StartRecovery();
  Commands.WireShortcuts(*menuBar());
  // Installed last, once every part the filter reaches exists. The filter sees every event of the
  // application, not only this window's.
  qApp->installEventFilter(this);
}

TForm1::~TForm1() {
  // Removed first, so that no event reaches the window while its parts are being destroyed.
  qApp->removeEventFilter(this);
  // It listens to the store, which goes first.
  Tags.reset();
  // The controllers go before the store's own listener and parser are removed.
  Check.reset();
  FileSearch.reset();
  EditWindow.reset();
  ClipboardStore.reset();
  MemoSource1.RemoveListener(this);
  MemoSource1.SetSyntaxParser(nullptr);
}

void TForm1::CreateStatusBar() {
  // Hidden: measures menu captions in the menu font.
  Label1 = new QLabel(this);
  // Label1 is never shown; ShortenRecentCaption measures recent-file captions with its font.
  Label1->setFont(QApplication::font("QMenu"));
  Label1->hide();
  // Panels 0 to 3 are the character, the line, an empty panel and the document name, which starts
  // as [untitled].
  const QString texts[4] = {tr("Char: %1").arg(1), tr("Line: %1").arg(1), "", tr("[untitled]")};
  for (int i = 0; i < 4; ++i) {
    // The fourth panel is the name panel, kept in both StatusBar1[3] and NamePanel. Its stretch of
    // 1 gives it the room the fixed panels leave.
    StatusBar1[i] = i == 3 ? NamePanel = new TNamePanel(this) : new QLabel(texts[i], this);
    if (i == 2) StatusBar1[i]->setAlignment(Qt::AlignCenter);
    statusBar()->addWidget(StatusBar1[i], i == 3 ? 1 : 0);
    // Sizes each fixed panel from the start.
    SetPanelText(i, texts[i]);
  }
  NotePanel = new QLabel(this);
  // Check exists already, since CreateControllers runs before this.
  statusBar()->addPermanentWidget(&Check->CountsButton());
  statusBar()->addPermanentWidget(NotePanel);
  NoteTimer = new QTimer(this);
  NoteTimer->setSingleShot(true);
  // Single-shot, so the note panel clears once, when the timer fires after a note.
  connect(NoteTimer, &QTimer::timeout, NotePanel, &QLabel::clear);
  EncodingPanel = new QLabel(this);
  LineEndPanel = new QLabel(this);
  statusBar()->addPermanentWidget(EncodingPanel);
  statusBar()->addPermanentWidget(LineEndPanel);
  ShowEncoding();
}

namespace {

// The first three panels' widths at the original small font; the document name takes the rest.
constexpr int kPanelWidths[3] = {60, 70, 50};
}  // namespace

// What the first three panels make room for whatever they show, so that they do not jump while
// the caret moves: seven-digit columns and lines.
QString TForm1::PanelRoom(int panel) {
  // Panel 2, the modified flag, makes room for the word Modified.
  return panel == 0   ? tr("Char: %1").arg("0000000")
         : panel == 1 ? tr("Line: %1").arg("0000000")
                      : tr("Modified");
}

void TForm1::SetPanelText(int panel, const QString& text) {
  // The name panel handles its own text and takes no fixed width.
  if (panel == 3) {
    NamePanel->SetName(text);
    return;
  }
  QLabel* label = StatusBar1[static_cast<size_t>(panel)];
  label->setText(text);
  // At the user's font the original widths cut the text: a panel is as wide as its text needs.
  QFontMetrics metrics(label->font());
  // Takes the wider of the text and the panel's room. For example, if "Char: 0000000" measures 90
  // pixels and the margins are 0, the width is max(60, 90 + 6) = 96, and stays 96 for any shorter
  // position.
  int need = std::max(metrics.horizontalAdvance(text), metrics.horizontalAdvance(PanelRoom(panel)));
  QMargins margins = label->contentsMargins();
  int width = std::max(kPanelWidths[panel],
                       need + margins.left() + margins.right() + 2 * label->margin() + 6);
  // Set only on a change, so the status bar is not laid out again on every caret move.
  if (label->minimumWidth() != width || label->maximumWidth() != width) label->setFixedWidth(width);
}

QString TForm1::PanelText(int panel) const {
  if (panel == 3) return NamePanel->Name();
  return StatusBar1[static_cast<size_t>(panel)]->text();
}

void TForm1::StoreChanged(TCustomMemoSource& store, int first, int) {
  TMemoStates flags = store.ChangeFlags();
  // The caret panels follow both caret moves and text changes.
  if (flags.Contains(msCaretMoved) || flags.Contains(msTextChanged)) UpdateCaretPanels();
  if (flags.Contains(msTextChanged)) {
    Palettes->ShrinkPaletteUnderCaret();
    Preview->TextChanged();
  }
  // An untitled document that became empty is clean again. Otherwise the store itself knows
  // whether the text differs from the file (also after undo back to the saved state), and the
  // window shows what it says.
  bool edited = flags.Contains(msTextChanged) && !flags.Contains(msUndoRedo) &&
                store.UpdateReason() != urLoad;
  // Only typed edits count here, not undo, redo or loading a file. For example, typing one letter
  // into an untitled document and deleting it leaves 0 lines, so the document is marked clean
  // rather than taking the store's flag.
  if (edited && store.LineCount() == 0 && !HasDocumentName())
    SetDocumentModified(false);
  else if (flags.Contains(msModifiedChanged) || flags.Contains(msTextChanged))
    ShowModified(store.Modified());
  // Unsaved text goes into the recovery journal.
  if (flags.Contains(msTextChanged)) Recovery->JournalTextChanged(first);
}

// The feature controllers, each with the rows of its commands, over the parts the window lends.
void TForm1::CreateControllers() {
  // The document steps the controllers may call back; each lambda reads the window's state when it
  // is called, not when it was made.
  TDocumentSteps document;
  document.Name = [this] { return DocumentName; };
  document.Extension = [this] { return CurrentExtension; };
  document.Save = [this] { return SaveDocument(); };
  document.SaveAs = [this] { return SaveDocumentAs(); };
  document.SetModified = [this](bool modified) { SetDocumentModified(modified); };
  document.SetSaveFilter = [this](int index, const std::string& ext) { SetSaveFilter(index, ext); };
  // Parts lends references to the window's services, settings, store, commands and view, and every
  // controller is built over the same Parts.
  Parts = std::make_unique<TMainParts>(TMainParts{services_, Settings, SideFiles, MemoSource1,
                                                  Commands, *this, *VrelMemo1, std::move(document),
                                                  [this] { return CurrentFolder; }});
  Preview = std::make_unique<TPreviewCommands>(*Parts);
  Preview->OnDefineBrowsers = [this] { DefineBrowsers1Click(); };
  Preview->AddCommands();
  Print = std::make_unique<TPrintCommands>(*Parts);
  Print->AddCommands();
  ImportExport = std::make_unique<TImportExportCommands>(*Parts);
  ImportExport->AddCommands();
  Search = std::make_unique<TSearchCommands>(*Parts);
  Search->AddCommands();
  Insert = std::make_unique<TInsertCommands>(*Parts, SyntaxParser1);
  Insert->AddCommands();
  Palettes = std::make_unique<TPaletteCommands>(*Parts, SyntaxParser1);
  // These forward to Insert at call time, so Insert must exist whenever a palette uses them.
  Palettes->InsertCustomText = [this] { Insert->ToolButton8Click(); };
  Palettes->EditCustomText = [this] { Insert->ToolButton12Click(); };
  Palettes->ImageTagOptions = [this] { return Insert->ImageTagOptions(); };
  Palettes->AddCommands();
  Recovery = std::make_unique<TRecoveryCommands>(*Parts);
  Recovery->LoadJournalText = [this](const TJournal& journal) { LoadJournalText(journal); };
  // Only an RTF document hands back formatted text; otherwise the result is false and `rtf` is
  // left untouched.
  Recovery->FormattedText = [this](std::string& rtf) {
    if (!IsRtfDocument()) return false;
    rtf = ExportRtf(VrelMemo1->ExportSource());
    return true;
  };
  Recovery->TakeRestoredText = [this](const std::string& name) { Document.TakeRestoredText(name); };
  Recovery->ShowStatusNote = [this](const QString& text) { ShowStatusNote(text); };
  Tags = std::make_unique<TTagStructure>(*Parts);
  Tags->IsMarkupDocument = [this] { return IsHtmlDocument(); };
  Tags->ShowStatusNote = [this](const QString& text) { ShowStatusNote(text); };
  Tags->AddCommands();
  Check = std::make_unique<TCheckCommands>(*Parts);
  Check->IsMarkupDocument = [this] { return IsHtmlDocument(); };
  Check->AddCommands();
  // Takes a reference to Search's options, so Search must be created first. OpenFile is set before
  // AddCommands adds the menu commands.
  FileSearch = std::make_unique<TFileSearchCommands>(*Parts, Search->SearchOptions1);
  FileSearch->OpenFile = [this](const std::string& path, const TFileMatch& match) {
    return OpenFoundFile(path, match);
  };
  FileSearch->AddCommands();
}

void TForm1::LoadJournalText(const TJournal& journal) {
  const TJournalHeader& h = journal.Header;
  // An RTF journal is loaded as RTF. Plain text first leaves RTF mode and, when highlighting is
  // on, sets the highlighter back before the text goes into the store.
  if (h.Rtf) {
    LoadRtfData(journal.Text);
    return;
  }
  LeaveRtfDocument();
  if (Settings.Highlighting) MemoSource1.SetSyntaxParser(&SyntaxParser1);
  quorel::LoadJournalText(MemoSource1, journal);
}

// The editing view as the window sets it up.
void TForm1::SetUpView() {
  VrelMemo1 = new TVrelMemo(this);
  // The view draws and edits MemoSource1, whose listener keeps the window's panels up to date.
  VrelMemo1->SetMemoSource(&MemoSource1);
  // The program's own drags are taken over the view; others go on to the window.
  VrelMemo1->setAcceptDrops(true);
  // Keys pressed in the view are offered to the menu shortcuts; the returned value says whether
  // one of them ran.
  VrelMemo1->OnMenuShortcut = [this](TCustomVrelMemo&, const QKeyEvent& key) {
    return Commands.RunShortcut(key);
  };
  VrelMemo1->SetOptions({moThumbTracking, moColorSyntax, moLineNumbersOnGutter});
  VrelMemo1->UseMonoFont = false;
  VrelMemo1->SelColor = clWhite;
  VrelMemo1->SelBackColor = clNavy;
  VrelMemo1->MatchBackColor = clBlack;
  VrelMemo1->LineNumColor = clBlack;
  VrelMemo1->LineNumBackColor = clWhite;
  VrelMemo1->GutterBackColor = clWhite;
  VrelMemo1->GutterColor = 0x8000000F;
  VrelMemo1->HideScrollBars = true;
  VrelMemo1->UseDefaultMenu = true;
  VrelMemo1->GutterBackground = {boVertGradient, clSilver, clGray};
  VrelMemo1->WantTabs = true;
  VrelMemo1->ClipboardType = cbRtf;
  VrelMemo1->PrintOptions = {poWrapLines, poInColor, poShowProgress};
  VrelMemo1->PrinterFont.Name = "Courier New";
  VrelMemo1->PrinterFont.SetSize(10);
  VrelMemo1->TemplateFont.Name = "Courier New";
  VrelMemo1->TemplateFont.Height = -11;
  VrelMemo1->OnHintPopup = [this](TCustomVrelMemo&, TStrings& strings, bool& allow,
                                  TPopupType& type) { VrelMemo1HintPopup(strings, allow, type); };
  VrelMemo1->OnHintInsert = [this](TCustomVrelMemo&, std::string& s) { VrelMemo1HintInsert(s); };
  // The window's own text styles, all Courier New 8 point.
  struct TStyleRow {
    const char* Name;
    TColor Color;
    TFontStyles Style;
    bool MemoBackground;
    TColor Back;
  };
  // Rows with MemoBackground use the view's background; the last two paint their own background
  // colour behind window-coloured text.
  const TStyleRow styles[] = {
      {"Whitespace", clBlack, {}, true, clWindow},
      {"String", clMaroon, {}, true, clWindow},
      {"Comment", clGray, {fsItalic}, true, clWindow},
      {"Identifier", clBlack, {}, true, clWindow},
      {"Integer", clGreen, {}, true, clWindow},
      {"Float", clGreen, {}, true, clWindow},
      {"Reserved words", clBlue, {fsBold}, true, clWindow},
      {"Delimiters", clBlack, {}, true, clWindow},
      {"Defines", clGreen, {}, true, clWindow},
      {"Assembler", clGreen, {}, true, clWindow},
      {"Html tags", clBlue, {}, true, clWindow},
      {"Html params", clBlue, {}, true, clWindow},
      {"Url", clBlue, {fsUnderline}, true, clWindow},
      {"BreakPoint", clWindow, {}, false, clRed},
      {"Error line", clWindow, {}, false, clMaroon},
  };
  // Cleared first, so the view has exactly these fifteen styles, in this order.
  VrelMemo1->TextStyles.Items.clear();
  for (const TStyleRow& row : styles) {
    TTextStyle style;
    style.Name = row.Name;
    style.Font.Name = "Courier New";
    style.Font.SetSize(8);
    style.Font.Color = row.Color;
    style.Font.Style = row.Style;
    style.UseMemoColor = row.MemoBackground;
    style.Color = row.Back;
    VrelMemo1->TextStyles.Items.push_back(style);
  }
  TFont font;
  font.Name = "Courier New";
  font.SetSize(8);
  font.Color = clBlack;
  VrelMemo1->SetFont(font);
  setCentralWidget(VrelMemo1);
  VrelMemo1->setFocus();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A refused close keeps the window open and skips every step below.
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  Palettes->FormClose();
  Preview->WindowClosing();
  WriteSettings();
  // Closed with its changes saved or dropped: nothing is left to recover.
  Recovery->EndRecovery();
  event->accept();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  // Only drags that carry URLs are accepted; other data is refused at the window.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  QStringList names;
  // Non-local URLs are skipped. The drop is accepted even when none is left, and WMDropFiles then
  // gets an empty list.
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) names << url.toLocalFile();
  event->acceptProposedAction();
  WMDropFiles(names);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  QEvent::Type type = event->type();
  auto* widget = qobject_cast<QWidget*>(watched);
  // The filter is application-wide, so presses count only for widgets in this window; a true
  // WMMouseActivate swallows the press.
  if (type == QEvent::MouseButtonPress && widget && widget->window() == this) {
    if (WMMouseActivate()) return true;
    if (widget == statusBar() || widget->parentWidget() == statusBar()) StatusBar1MouseDown(true);
    // Otherwise the press still reaches its widget.
    return false;
  }
  // Releases are not limited to this window, but they act only on its status bar and its views.
  if (type == QEvent::MouseButtonRelease && widget) {
    if (widget == statusBar() || widget->parentWidget() == statusBar()) StatusBar1MouseDown(false);
    // Clicks and key releases in either view refresh the buttons and the caret read-out.
    bool inView = widget == VrelMemo1->viewport() || (SplitMemo && widget == SplitMemo->viewport());
    // Either view counts: the main view's viewport or the split view's, when there is one.
    if (inView) VrelMemo1Click();
  }
  if (type == QEvent::KeyRelease && (widget == VrelMemo1 || (SplitMemo && widget == SplitMemo)))
    VrelMemo1KeyUp();
  // Only the main view shrinks the palette, not the split one.
  if (type == QEvent::KeyRelease && widget == VrelMemo1) Palettes->ShrinkPaletteUnderCaret();
  bool dragging = type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
  // Drags over the main view's viewport are consumed when VrelMemo1DragOver takes them; all other
  // events go on unchanged.
  if (dragging && widget == VrelMemo1->viewport() && VrelMemo1DragOver(event)) return true;
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace quorel
