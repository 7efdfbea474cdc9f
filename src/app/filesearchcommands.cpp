// Find and Replace in Files in the main window: the search on its workers and the window's side
// of it, going to a match, and writing the replacements.
#include "app/filesearchcommands.h"

#include <QMainWindow>
#include <QMetaObject>
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "app/fileresultswindow.h"
#include "engine/updateguard.h"
#include "engine/vrelerror.h"
#include "platform/dialogs.h"
#include "platform/filesystem.h"
#include "platform/processes.h"
#include "search/searchoptions.h"
#include "view/vrelmemo.h"

namespace quorel {

namespace {

// Backups of replaced files go under the user data folder, or under the system temp folder when
// the shell gives none.
std::string BackupFolder(const platform::TServices& services) {
  std::string data = services.Shell->UserDataFolder();
  if (data.empty()) data = std::filesystem::temp_directory_path().string();
  return (std::filesystem::path(data) / "ReplaceInFiles").string();
}

std::string Normal(const std::string& path) {
  // weakly_canonical resolves the existing part of the path; on error the path is only normalised
  // as text, so "a/./b/../c" still compares equal to "a/c".
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
  return (error ? std::filesystem::path(path).lexically_normal() : canonical).string();
}

// Puts `bytes`, the document's file content after replacing, into the store: only the lines
// that differ are replaced, as one step Undo takes back, and the caret stays where it was.
void ReplaceChangedLines(TCustomMemoSource& store, const platform::TServices& services,
                         std::string_view bytes) {
  // Read as loading reads a file, into a store of its own.
  TCustomMemoSource fresh(services);
  // The fresh store takes the same tab stops and keep-as-written setting so its raw lines compare
  // with the document's line for line.
  fresh.SetTabStops(store.TabStops());
  fresh.SetKeepAsWritten(store.KeepAsWritten());
  fresh.LoadFromBuffer(bytes);
  const int oldCount = store.LineCount();
  const int newCount = fresh.LineCount();
  int first = 0;
  while (first < oldCount && first < newCount && store.RawLine(first) == fresh.RawLine(first))
    ++first;
  int oldEnd = oldCount;
  int newEnd = newCount;
  while (oldEnd > first && newEnd > first && store.RawLine(oldEnd - 1) == fresh.RawLine(newEnd - 1))
    --oldEnd, --newEnd;
  // Identical text: nothing changes and no undo step is made.
  if (first == oldEnd && first == newEnd) return;
  // Whole lines go and come: a range left empty on either side takes in a neighbour.
  if (first == oldEnd || first == newEnd) {
    if (first > 0)
      --first;
    else
      ++oldEnd, ++newEnd;
  }
  // Growing the ends at the top may pass a text's last line; the clamp keeps both ranges inside
  // their texts.
  oldEnd = std::min(oldEnd, oldCount);
  newEnd = std::min(newEnd, newCount);
  std::vector<std::string> lines;
  for (int y = first; y < newEnd; ++y) lines.push_back(fresh.RawLine(y));
  const TPoint caret = store.CaretPos();
  TUndoGroupGuard group(store);
  TUpdateGuard update(store, urReplace);
  if (oldEnd > first) {
    // Selects from the start of the first old line to the end of the last one, so the deleted text
    // spans whole lines.
    store.SetSelection(stStream, 0, first, store.LineLength(oldEnd - 1), oldEnd - 1);
    store.DeleteSelection();
  }
  store.SetCaretPos(0, first);
  if (!lines.empty()) store.InsertStringList(lines, nullptr, false);
  // The caret's old line and column are clamped to the new text, which may now be shorter.
  store.SetCaretPos(std::min(caret.X, store.LineLength(std::min(caret.Y, store.LineCount() - 1))),
                    std::min(caret.Y, store.LineCount() - 1));
}

}  // namespace

TFileSearchCommands::TFileSearchCommands(TMainParts& parts, const TSearchOptions& findOptions)
    : parts_(parts),
      findOptions_(findOptions),
      window_(new TFileResultsWindow(&parts.Window)),
      replace_(*parts.Services.Files, BackupFolder(parts.Services)) {
  // Results from the workers are gathered and handed to the window once per timer run rather than
  // per file.
  batch_.setSingleShot(true);
  batch_.setInterval(kBatchMs);
  connect(&batch_, &QTimer::timeout, this, [this] { Flush(); });
  // The window docks at the bottom only if the parent is a QMainWindow; otherwise it stays a plain
  // child of it.
  if (auto* main = qobject_cast<QMainWindow*>(&parts.Window))
    main->addDockWidget(Qt::BottomDockWidgetArea, window_);
  window_->hide();
  window_->OnGoTo = [this](const TFileResult& file, const TFileMatch& match) { GoTo(file, match); };
  window_->OnCancel = [this] { Cancel(); };
  window_->OnReplace = [this] { Replace(); };
  window_->OnLeave = [this] { parts_.View.setFocus(); };
}

TFileSearchCommands::~TFileSearchCommands() { search_.Cancel(); }

void TFileSearchCommands::AddCommands() {
  TCommandTable& c = parts_.Commands;
  c.Add({.Name = "FindinFiles1",
         .Caption = tr("Fin&d in Files..."),
         .Shortcut = "Ctrl+Shift+F",
         .Hint = tr("Find or replace text in the files of a folder"),
         .Run = [this] { FindinFiles1Click(); }});
  c.Add({.Name = "UndoReplaceinFiles1",
         .Caption = tr("Undo Repl&ace in Files"),
         .Hint = tr("Put back the files the last Replace in Files changed"),
         .Run = [this] { UndoReplaceinFiles1Click(); },
         .Enabled = [this] { return replace_.CanUndo(); }});
}

// ---- Asking ----

TFindInFilesRequest TFileSearchCommands::DefaultRequest() const {
  TFindInFilesRequest request;
  // The last request gives the folder, replacement and other choices; the Find dialog's text
  // overrides it only when that text isn't empty.
  if (last_) request = *last_;
  // The Find dialog's text and flags, so the two searches go together.
  const TFileSearchOptions find = TFileSearchOptions::From(findOptions_);
  if (!find.Text.empty()) {
    request.Options.Text = find.Text;
    request.Options.CaseSensitive = find.CaseSensitive;
    request.Options.WholeWords = find.WholeWords;
    request.Options.RegularExpr = find.RegularExpr;
    request.Options.Syntax = find.Syntax;
  }
  // The document's folder, else the current folder.
  if (parts_.HasDocumentName())
    request.Folder = std::filesystem::path(parts_.Document.Name()).parent_path().string();
  else if (request.Folder.empty() && parts_.CurrentFolder)
    request.Folder = parts_.CurrentFolder();
  return request;
}

bool TFileSearchCommands::ShowDialog(TFindInFilesRequest& request) {
  // Made on first use and then reused.
  if (!dialog_)
    dialog_ = std::make_unique<TFindInFilesDialog>(&parts_.Window, parts_.Services.Settings,
                                                   parts_.Services.Dialogs);
  return dialog_->Execute(request);
}

void TFileSearchCommands::FindinFiles1Click() {
  TFindInFilesRequest request = DefaultRequest();
  // AskRequest, when set, stands in for the dialog; a false answer means no search.
  const bool asked = AskRequest ? AskRequest(request) : ShowDialog(request);
  if (asked) Search(request);
}

// ---- Searching ----

void TFileSearchCommands::Search(const TFindInFilesRequest& request) {
  // The previous search is cancelled and anything it left pending is dropped under the lock, so it
  // can't reach the new rows.
  search_.Cancel();
  batch_.stop();
  {
    std::lock_guard lock(pendingMutex_);
    pending_.clear();
    pendingProgress_.reset();
  }
  // Each search gets a new number; a finish posted by an older search compares unequal and is
  // ignored.
  const uint64_t generation = ++generation_;
  last_ = request;
  TFileSearchCallbacks callbacks;
  callbacks.OnFile = [this](const TFileResult& file) { Keep(file, std::nullopt); };
  callbacks.OnProgress = [this](const TFileSearchProgress& p) { Keep(std::nullopt, p); };
  // OnFinished may come from another thread; it is queued to this object's thread and checked
  // against the generation there.
  callbacks.OnFinished = [this, generation](const TFileSearchSummary& summary) {
    QMetaObject::invokeMethod(
        this,
        [this, generation, summary] {
          if (generation == generation_) Finished(summary);
        },
        Qt::QueuedConnection);
  };
  window_->Start(request.Folder, request.Replace);
  window_->show();
  window_->raise();
  try {
    search_.Start(request.Folder, request.Options, std::move(callbacks));
  } catch (const EVrelError& e) {
    // A search that can't start shows as stopped with no matches, with the error in the state line
    // and in a message box.
    window_->Stopped(0);
    window_->ShowState(QString::fromStdString(e.what()));
    parts_.Services.Dialogs->MessageBox(platform::mkError, e.what(), platform::mbOK);
  }
}

void TFileSearchCommands::Keep(std::optional<TFileResult> file,
                               std::optional<TFileSearchProgress> progress) {
  // Called from the search for each file and each progress step; it only stores under the lock and
  // leaves the window to Flush.
  std::lock_guard lock(pendingMutex_);
  if (file) pending_.push_back(std::move(*file));
  // Only the latest progress is kept; earlier ones in the same batch are never shown.
  if (progress) pendingProgress_ = progress;
  // One queued start per batch: later calls only add to pending_ until Flush clears flushPosted_.
  if (flushPosted_) return;
  flushPosted_ = true;
  // Timers belong to the window's thread: it is started there.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!batch_.isActive()) batch_.start();
      },
      Qt::QueuedConnection);
}

void TFileSearchCommands::Flush() {
  std::vector<TFileResult> files;
  std::optional<TFileSearchProgress> progress;
  {
    std::lock_guard lock(pendingMutex_);
    // Swapping empties the shared buffers under the lock, and the window is then updated without
    // holding it.
    files.swap(pending_);
    progress.swap(pendingProgress_);
    flushPosted_ = false;
  }
  if (!files.empty()) window_->Add(std::move(files));
  // Progress that arrives after Finish or Stopped is dropped so it can't overwrite their state
  // line.
  if (progress && window_->Searching()) window_->ShowProgress(*progress);
}

void TFileSearchCommands::Finished(const TFileSearchSummary& summary) {
  // The last batch is flushed before Finish so the sort and the summary see every row.
  batch_.stop();
  Flush();
  window_->Finish(summary);
  // The window holds the rows; the search's own copy goes.
  search_.TakeResults();
}

void TFileSearchCommands::Cancel() {
  if (!window_->Searching()) return;
  search_.Cancel();
  // Moving the generation on makes a late finish from the cancelled search be ignored.
  ++generation_;
  batch_.stop();
  Flush();
  size_t matches = 0;
  // The count is taken from the rows already shown, after the final flush.
  for (const TFileResult& file : window_->Model().Files()) matches += file.Matches.size();
  window_->Stopped(matches);
}

bool TFileSearchCommands::Busy() const { return window_->Searching(); }

// ---- Going to a match ----

bool TFileSearchCommands::IsDocument(const std::string& path) const {
  // Both paths are normalised so different spellings of the same file compare equal.
  return parts_.HasDocumentName() && Normal(parts_.Document.Name()) == Normal(path);
}

void TFileSearchCommands::GoTo(const TFileResult& file, const TFileMatch& match) {
  // A match in another file is opened through OpenFile when it is set; IsDocument is asked again
  // afterwards, and the match is selected only if the file has become the document.
  if (!IsDocument(file.Path) && !(OpenFile && OpenFile(file.Path, match))) return;
  if (!IsDocument(file.Path)) return;
  Select(match.Line, match.Column, match.Length);
}

void TFileSearchCommands::Select(int line, int column, int length) {
  TCustomMemoSource& store = parts_.Store;
  if (line >= store.LineCount()) return;  // the file has changed since
  const int end = column + length;
  {
    TUpdateGuard update(store, urSearch);
    // The caret goes to the match's end, and the selection covers column to column + length on
    // that line.
    store.SetCaretPos(end, line);
    store.SetSelection(stStream, column, line, end, line);
  }
  // The focus moves to the view so the selection shows there.
  parts_.View.setFocus();
}

// ---- Replacing ----

TReplacePlan TFileSearchCommands::Plan() const {
  TReplacePlan plan;
  // Only called when last_ holds a request; Replace checks that first.
  plan.Search = last_->Options;
  plan.ReplaceWith = last_->ReplaceWith;
  const TFileResultsModel& model = window_->Model();
  const std::vector<TFileResult>& files = model.Files();
  for (size_t f = 0; f < files.size(); ++f) {
    TPlannedFile planned{files[f].Path, files[f].Stamp, {}};
    for (size_t m = 0; m < files[f].Matches.size(); ++m)
      planned.Matches.push_back({files[f].Matches[m], model.Kept(f, m)});
    plan.Files.push_back(std::move(planned));
  }
  return plan;
}

void TFileSearchCommands::Replace() {
  if (!last_ || !last_->Replace || window_->Searching()) return;
  TReplacePlan plan = Plan();
  // The open document is changed in its store, where Undo takes it back, not on disk.
  std::optional<TPlannedFile> own;
  // At most one entry, the first that is the document, is taken out of the plan.
  for (auto it = plan.Files.begin(); it != plan.Files.end(); ++it)
    if (IsDocument(it->Path)) {
      own = std::move(*it);
      plan.Files.erase(it);
      break;
    }
  TReplaceReport report;
  bool done = false;
  // done is set only when the lambda runs to its end; otherwise nothing below happens and the
  // button and state stay as they were.
  parts_.ShowingErrors([&] {
    report = replace_.Replace(plan);
    if (own) ReplaceInDocument(*own, plan, report);
    done = true;
  });
  if (!done) return;
  // The rows' stamps are the files before this replacement: the button goes until a new search.
  window_->ReplaceButton()->setEnabled(false);
  window_->ReplaceButton()->hide();
  ShowReport(report, false);
  parts_.Commands.Refresh();
}

void TFileSearchCommands::ReplaceInDocument(const TPlannedFile& file, const TReplacePlan& plan,
                                            TReplaceReport& report) {
  TCustomMemoSource& store = parts_.Store;
  std::string bytes;
  try {
    // An unchanged document is its file; typing since makes it the text that saving would write.
    bytes =
        store.Modified() ? store.SaveToString() : parts_.Services.Files->ReadWholeFile(file.Path);
  } catch (const std::exception& e) {
    report.Failed.emplace_back(file.Path, e.what());
    return;
  }
  // The size and hash must match those recorded at search time; otherwise the document is listed
  // as changed and left alone, as a changed file would be.
  if (bytes.size() != file.Stamp.Size || TextHash(bytes) != file.Stamp.Hash) {
    report.Changed.push_back(file.Path);
    return;
  }
  std::vector<std::pair<size_t, size_t>> kept;
  for (const TPlannedMatch& planned : file.Matches)
    if (planned.Keep) kept.emplace_back(planned.Match.Offset, planned.Match.Bytes);
  if (kept.empty()) return;
  TFileSearchOptions options = plan.Search;
  // The replacement needs positions only, not the line text.
  options.KeepLineText = false;
  TTextSearch search(options, DelimiterSet(options.Delimiters));
  size_t count = 0;
  const std::string content = ReplacedContent(search, bytes, kept, plan.ReplaceWith, count);
  // No replacement made: the document is not touched and not reported as written.
  if (count == 0) return;
  ReplaceChangedLines(store, parts_.Services, content);
  report.Written.push_back(file.Path);
  report.Replacements += count;
}

void TFileSearchCommands::UndoReplaceinFiles1Click() {
  TReplaceReport report;
  bool done = false;
  parts_.ShowingErrors([&] {
    report = replace_.Undo();
    done = true;
  });
  if (done) ShowReport(report, true);
  // Refreshed even on failure so Undo Replace in Files follows CanUndo.
  parts_.Commands.Refresh();
}

void TFileSearchCommands::ShowReport(const TReplaceReport& report, bool undo) {
  window_->ShowState(
      undo
          ? tr("%1 files put back.").arg(report.Written.size())
          : tr("%1 replacements in %2 files.").arg(report.Replacements).arg(report.Written.size()));
  // The message box appears only for files changed since or not written; the counts alone go to
  // the state line.
  if (report.Changed.empty() && report.Failed.empty()) return;
  QString text = undo ? tr("These files have changed since and were not put back:")
                      : tr("These files have changed since the search and were left alone:");
  for (const std::string& path : report.Changed) text += "\n" + QString::fromStdString(path);
  if (!report.Failed.empty()) text += "\n\n" + tr("These files could not be written:");
  for (const auto& [path, why] : report.Failed)
    text += "\n" + QString::fromStdString(path) + " - " + QString::fromStdString(why);
  parts_.Services.Dialogs->MessageBox(platform::mkWarning, text.toStdString(), platform::mbOK);
}

}  // namespace quorel
