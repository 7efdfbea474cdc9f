// The document check in the main window: running it off the window's thread, and showing what
// it found in the Problems window, the gutter and the status bar.
#include "app/checkcommands.h"

#include <QMainWindow>
#include <QMetaObject>
#include <QPushButton>
#include <filesystem>
#include <stdexcept>

#include "app/problemswindow.h"
#include "check/checkrules.h"
#include "check/documentcheck.h"
#include "engine/tabstops.h"
#include "engine/updateguard.h"
#include "engine/utf8.h"
#include "view/vrelmemo.h"

namespace quorel {

// The Problems window and the counts button have the main window as parent, so they live as long
// as it does; the check itself does not run until a command, a save or a typing pause starts it.
TCheckCommands::TCheckCommands(TMainParts& parts)
    : parts_(parts),
      window_(new TProblemsWindow(&parts.Window)),
      counts_(new QPushButton(&parts.Window)) {
  // Checks run one at a time on a single worker thread.
  pool_.setMaxThreadCount(1);
  pause_.setSingleShot(true);
  pause_.setInterval(kPauseMs);
  // Every text change restarts this single-shot timer, so a check starts only after kPauseMs with
  // no change.
  connect(&pause_, &QTimer::timeout, this, [this] { Start(); });
  // The window is docked only when the parent is a QMainWindow; otherwise it stays a plain child
  // of the window.
  if (auto* main = qobject_cast<QMainWindow*>(&parts.Window))
    main->addDockWidget(Qt::BottomDockWidgetArea, window_);
  window_->hide();
  window_->OnGoTo = [this](const TCheckProblem& problem) { GoTo(problem); };
  window_->OnSwitchOff = [this](const std::string& rule) { SwitchOff(rule); };
  window_->OnLeave = [this] { parts_.View.setFocus(); };
  // Closed by its own button: what it showed goes with it.
  connect(window_, &QDockWidget::visibilityChanged, this, [this] {
    if (window_->isHidden()) ClearResults();
  });
  counts_->setFlat(true);
  counts_->setAccessibleName(tr("Problems"));
  counts_->hide();
  connect(counts_, &QPushButton::clicked, this, [this] {
    window_->show();
    window_->raise();
  });
  // The listener is registered under `this`, which is the key the destructor uses to remove it.
  parts.Store.AddListener([this](TCustomMemoSource&, int, int) { StoreChanged(); }, this, false);
}

// Removing the listener first stops text changes from starting new checks. waitForDone then blocks
// until the worker returns; a cancelled worker returns without posting Finished to this object.
TCheckCommands::~TCheckCommands() {
  parts_.Store.RemoveListener(this);
  if (cancel_) cancel_->store(true);
  pool_.waitForDone();
}

void TCheckCommands::AddCommands() {
  TCommandTable& c = parts_.Commands;
  c.Add({.Name = "CheckDocument1",
         .Caption = tr("Chec&k Document"),
         .Shortcut = "F7",
         .Hint = tr("Check the document for markup, picture, link and accessibility problems"),
         .Run = [this] { CheckDocument1Click(); }});
  c.Add({.Name = "Problems1",
         .Caption = tr("P&roblems"),
         .Checkable = true,
         .Run = [this] { Problems1Click(); },
         .Checked = [this] { return Open(); }});
}

void TCheckCommands::CheckDocument1Click() {
  window_->show();
  window_->raise();
  Start();
}

// Closing also cancels a running check and clears the marks and counts; opening runs a check at
// once.
void TCheckCommands::Problems1Click() {
  if (Open()) {
    window_->hide();
    ClearResults();
  } else {
    CheckDocument1Click();
  }
}

void TCheckCommands::DocumentSaved() {
  if (Open()) Start();
}

bool TCheckCommands::Open() const { return !window_->isHidden(); }

void TCheckCommands::StoreChanged() {
  // Only text changes move the version on. An unset IsMarkupDocument lets every document be
  // rechecked as the user types.
  if (!parts_.Store.ChangeFlags().Contains(msTextChanged)) return;
  ++textVersion_;
  if (Open() && (!IsMarkupDocument || IsMarkupDocument())) pause_.start();
}

// ---- Running ----

void TCheckCommands::Start() {
  // A manual start cancels any pending timed start. Each run gets its own flag, so setting the old
  // one stops only the old worker.
  pause_.stop();
  if (cancel_) cancel_->store(true);
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  running_ = true;
  window_->ShowState(tr("Checking..."));
  // The text, the options and the version are all taken here on the window's thread, so the worker
  // never reads the store or the settings.
  const uint64_t version = textVersion_;
  pool_.start([this, text = TextCopy(), options = Options(), cancel = cancel_, version]() mutable {
    std::vector<TCheckProblem> problems;
    try {
      problems = CheckDocument(std::move(text), options, *cancel);
    } catch (const std::exception& e) {
      problems = {{TCheckSeverity::Error, 1, 1,
                   tr("The check stopped: %1").arg(QString::fromLocal8Bit(e.what())).toStdString(),
                   "check-failed"}};
    }
    // A newer check or the window's end cancelled this one: its result is of no use.
    if (cancel->load()) return;
    // The queued call runs Finished on this object's thread.
    QMetaObject::invokeMethod(
        this,
        [this, version, problems = std::move(problems)]() mutable {
          Finished(version, std::move(problems));
        },
        Qt::QueuedConnection);
  });
}

// If version 5 was checked but typing has since moved textVersion_ to 6, the result is dropped,
// and the pause started by that typing checks again. running_ is cleared even when the result is
// dropped.
void TCheckCommands::Finished(uint64_t version, std::vector<TCheckProblem> problems) {
  running_ = false;
  if (!Open()) return;
  // Typed over since: the pause after the typing checks the text anew.
  if (version != textVersion_) return;
  ShowCounts(problems);
  ShowLineMarks(problems);
  window_->ShowProblems(std::move(problems));
}

TCheckOptions TCheckCommands::Options() const {
  TCheckOptions options;
  options.RulesOff = ParseRulesOff(parts_.Settings.CheckRulesOff);
  options.AccessibilityLevel = parts_.Settings.CheckAccessibilityLevel;
  if (parts_.HasDocumentName()) {
    const std::filesystem::path path(parts_.Document.Name());
    options.DocumentFolder = path.parent_path().string();
    options.DocumentName = path.filename().string();
  }
  // Any encoding other than UTF-8 is checked as Windows-1252.
  options.Encoding =
      parts_.Store.Encoding() == enUtf8 ? TCheckEncoding::Utf8 : TCheckEncoding::Windows1252;
  options.FileNameSpaces = parts_.Settings.FileNameSpaces;
  options.SpaceReplacement = parts_.Settings.SpaceReplacement;
  return options;
}

// The first pass adds one byte per line for its separator, so the text is allocated once. For
// example, lines "a" and "bc" reserve 5 bytes and produce "a\nbc".
std::string TCheckCommands::TextCopy() const {
  const TCustomMemoSource& store = parts_.Store;
  const int count = store.LineCount();
  size_t size = 0;
  for (int y = 0; y < count; ++y) size += store.LineRecord(y)->Text.size() + 1;
  std::string text;
  text.reserve(size);
  for (int y = 0; y < count; ++y) {
    if (y > 0) text += '\n';
    text += store.LineRecord(y)->Text.view();
  }
  return text;
}

// ---- Showing ----

void TCheckCommands::ShowCounts(const std::vector<TCheckProblem>& problems) {
  int errors = 0, warnings = 0, notes = 0;
  // Every severity that is neither Error nor Warning is counted as a note.
  for (const TCheckProblem& p : problems)
    ++(p.Severity == TCheckSeverity::Error     ? errors
       : p.Severity == TCheckSeverity::Warning ? warnings
                                               : notes);
  const QString counts =
      problems.empty()
          ? tr("No problems")
          : tr("Errors: %1  Warnings: %2  Notes: %3").arg(errors).arg(warnings).arg(notes);
  window_->ShowState(counts);
  counts_->setText(counts);
  counts_->show();
}

void TCheckCommands::ShowLineMarks(const std::vector<TCheckProblem>& problems) {
  std::vector<TLineMark> marks;
  for (const TCheckProblem& p : problems) {
    if (p.Severity == TCheckSeverity::Info) continue;
    const TLineMarkKind kind =
        p.Severity == TCheckSeverity::Error ? TLineMarkKind::Error : TLineMarkKind::Warning;
    const int y = p.Line - 1;
    if (!marks.empty() && marks.back().Line == y) {
      if (kind == TLineMarkKind::Error) marks.back().Kind = kind;  // the worst of the line
      continue;
    }
    marks.push_back({y, kind});
  }
  // The problems come in page order, so the marks are sorted already.
  parts_.View.SetLineMarks(std::move(marks));
}

void TCheckCommands::ClearResults() {
  pause_.stop();
  if (cancel_) cancel_->store(true);
  running_ = false;
  window_->ShowProblems({});
  window_->ShowState({});
  counts_->hide();
  parts_.View.SetLineMarks({});
}

void TCheckCommands::GoTo(const TCheckProblem& problem) {
  TCustomMemoSource& store = parts_.Store;
  const int y = std::clamp(problem.Line - 1, 0, std::max(store.LineCount() - 1, 0));
  const TStringItem* line = store.LineRecord(y);
  int column = 0;
  if (line) {
    // The check counts characters from 1; the store places the caret by screen column.
    const std::string_view text = line->Text.view();
    size_t byte = 0;
    const bool utf8 = store.Encoding() == enUtf8;
    // Each character step advances by one byte, or in UTF-8 by the character's length (at least
    // 1); the walk stops at the end of the line.
    for (int c = 1; c < problem.Column && byte < text.size(); ++c)
      byte += utf8 ? static_cast<size_t>(std::max(1, Utf8CharLength(text, byte))) : 1;
    byte = std::min(byte, text.size());
    const TColumnMark mark = store.ByteMark(*line, byte);
    column = RawToVisual(text, static_cast<int>(byte), store.Cells(), mark.Byte, mark.Column);
  }
  {
    // The selection is cleared and the caret is moved inside one caret-move update guard.
    TUpdateGuard update(store, urCaretMove);
    store.SetSelectionType(stNone);
    store.SetCaretPos(column, y);
  }
  parts_.View.setFocus();
}

void TCheckCommands::SwitchOff(const std::string& rule) {
  // Adding a rule that is already in the set leaves it unchanged; the setting is written back and
  // the text is checked again.
  std::set<std::string> off = ParseRulesOff(parts_.Settings.CheckRulesOff);
  off.insert(rule);
  parts_.Settings.CheckRulesOff = FormatRulesOff(off);
  Start();
}

}  // namespace quorel
