// Find in Files and Replace in Files in the main window: the Edit menu's commands, the dialog,
// the search on worker threads with its results streamed into the Find in Files window, going
// to a match, and writing the checked matches (the open document through its store, as one
// step Undo takes back) with a way to put the files back.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/findinfilesdialog.h"
#include "app/mainparts.h"
#include "filesearch/filereplace.h"
#include "filesearch/filesearch.h"

namespace quorel {

class TFileResultsWindow;
class TSearchOptions;

class TFileSearchCommands : public QObject {
  Q_OBJECT

 public:
  // The dialog starts with the text and flags of `findOptions`, the Find dialog's.
  TFileSearchCommands(TMainParts& parts, const TSearchOptions& findOptions);
  ~TFileSearchCommands() override;

  // "Fin&d in Files..." (Ctrl+Shift+F) and "Undo Repl&ace in Files" in the Edit menu.
  void AddCommands();
  void FindinFiles1Click();
  void UndoReplaceinFiles1Click();

  // Asks what to search for; unset, the dialog does. False when cancelled.
  std::function<bool(TFindInFilesRequest&)> AskRequest;
  // Shows the file `path` in this window as opening it would (asking about unsaved changes, or
  // in a new window, which selects `match` itself, with Ctrl held); true when this window's
  // document is that file now.
  std::function<bool(const std::string& path, const TFileMatch& match)> OpenFile;

  // Starts the search `request` describes; a bad pattern becomes an error box.
  void Search(const TFindInFilesRequest& request);
  // Stops the search; the rows found so far stay.
  void Cancel();
  // Writes the checked matches of a finished Replace in Files search.
  void Replace();
  // Goes to `match` of `file`: opens the file and selects the match.
  void GoTo(const TFileResult& file, const TFileMatch& match);
  // Selects `length` columns at `line` and `column` (from 0) of the document, when it has that
  // line, and gives the view the focus.
  void Select(int line, int column, int length);

  TFileResultsWindow& Window() const { return *window_; }
  // A search runs or its last rows are on their way to the window.
  bool Busy() const;
  // How long results gather before they are shown: a large search must not flood the window.
  static constexpr int kBatchMs = 50;

 private:
  // Called on the search's workers: keeps what they bring until the batch timer hands it over.
  void Keep(std::optional<TFileResult> file, std::optional<TFileSearchProgress> progress);
  // Back on the window's thread: the rows and counts gathered so far go to the window.
  void Flush();
  void Finished(const TFileSearchSummary& summary);
  TFindInFilesRequest DefaultRequest() const;
  bool ShowDialog(TFindInFilesRequest& request);
  TReplacePlan Plan() const;
  // The matches in the open document are replaced in its store; the report says how it went.
  void ReplaceInDocument(const TPlannedFile& file, const TReplacePlan& plan,
                         TReplaceReport& report);
  // Says what a replacement or its undo did; `undo` picks the wording.
  void ShowReport(const TReplaceReport& report, bool undo);
  bool IsDocument(const std::string& path) const;

  TMainParts& parts_;
  const TSearchOptions& findOptions_;
  TFileResultsWindow* window_;
  std::unique_ptr<TFindInFilesDialog> dialog_;
  TFileSearch search_;
  TFileReplace replace_;
  // The last search asked for: the dialog shows it again, Replace writes with it.
  std::optional<TFindInFilesRequest> last_;
  QTimer batch_;
  uint64_t generation_ = 0;  // a finished search's late news is dropped

  std::mutex pendingMutex_;  // guards what follows, shared with the workers
  std::vector<TFileResult> pending_;
  std::optional<TFileSearchProgress> pendingProgress_;
  bool flushPosted_ = false;
};

}  // namespace quorel
