// The document check in the main window: the Check Document command, the Problems window, marks
// in the gutter and the counts in the status bar. The check runs on a worker thread over a copy
// of the text; while the Problems window is open it runs again after a save and when typing
// pauses, and a result for text that has changed since is dropped.
#pragma once

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "app/mainparts.h"
#include "check/checkproblem.h"

class QPushButton;

namespace quorel {

class TProblemsWindow;

class TCheckCommands : public QObject {
  Q_OBJECT

 public:
  explicit TCheckCommands(TMainParts& parts);
  ~TCheckCommands() override;

  // "Chec&k Document" (F7) in the Edit menu and the "P&roblems" switch in the View menu.
  void AddCommands();
  // Whether the document is coloured as HTML: the check runs by itself only on those.
  std::function<bool()> IsMarkupDocument;

  // Shows the Problems window and checks the text as it is now.
  void CheckDocument1Click();
  // Opens or closes the Problems window; open, it checks the text.
  void Problems1Click();
  // The document was saved: its folder and name may be new, and the text is checked again.
  void DocumentSaved();
  // The rules or the accessibility level may have changed: the text is checked again.
  void SettingsChanged() { DocumentSaved(); }

  TProblemsWindow& Window() const { return *window_; }
  // The status bar's counts; a click opens the Problems window.
  QPushButton& CountsButton() const { return *counts_; }
  // A check is under way or waiting for typing to pause.
  bool Busy() const { return running_ || pause_.isActive(); }
  // How long typing has to pause before the text is checked again.
  static constexpr int kPauseMs = 600;

 private:
  TMainParts& parts_;
  TProblemsWindow* window_;
  QPushButton* counts_;
  QTimer pause_;
  // One worker: a new check cancels the one before, which then ends at its next poll.
  QThreadPool pool_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  // Counts the store's text changes: a result for an older count is dropped.
  uint64_t textVersion_ = 0;
  bool running_ = false;

  bool Open() const;
  void StoreChanged();
  void Start();
  // Back on the window's thread with the result of the check of text version `version`.
  void Finished(uint64_t version, std::vector<TCheckProblem> problems);
  TCheckOptions Options() const;
  // The store's lines joined by line feeds: the check's lines are the view's lines.
  std::string TextCopy() const;
  void ShowCounts(const std::vector<TCheckProblem>& problems);
  void ShowLineMarks(const std::vector<TCheckProblem>& problems);
  void ClearResults();
  void GoTo(const TCheckProblem& problem);
  void SwitchOff(const std::string& rule);
};

}  // namespace quorel
