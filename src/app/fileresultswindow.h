// The Find in Files window beside the view: the progress of a search, its counts and a Cancel
// button, then one row a match (file, line, column, the line with the match marked) streamed in
// as the files are searched, and the summary at the end. When files are to be changed each
// match has a check box and the Replace button writes the checked ones.
#pragma once

#include <QAbstractTableModel>
#include <QDockWidget>
#include <QStyledItemDelegate>
#include <functional>
#include <string>
#include <vector>

#include "app/resultlist.h"
#include "filesearch/filesearch.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeView;

namespace quorel {

// The rows: a search may bring a hundred thousand matches, so a row is two numbers into the
// files' results, which stay as the search handed them over.
class TFileResultsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum TColumn { coFile, coLine, coColumn, coText, coCount };
  // The match's first character and length in the Text column's string, as a QPoint.
  static constexpr int MatchSpanRole = Qt::UserRole + 1;
  using QAbstractTableModel::QAbstractTableModel;

  // No rows; paths are shown relative to `folder`; `checkable` gives each match a check box.
  void Clear(const std::string& folder, bool checkable);
  // Appends the rows of these files: each match, or the reason a file could not be searched.
  void Add(std::vector<TFileResult> files);
  // Orders the rows by file as the end of a search does.
  void SortByFile();
  const std::vector<TFileResult>& Files() const { return files_; }
  // The row's file and its match (null on a file's error row).
  const TFileResult& FileOf(int row) const;
  const TFileMatch* MatchOf(int row) const;
  // Whether a match of files()[file] is checked for replacing.
  bool Kept(size_t file, size_t match) const { return keep_[file][match] != 0; }
  size_t CheckedCount() const { return checked_; }
  bool Checkable() const { return checkable_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct TRow {
    uint32_t File;
    int32_t Match;  // -1: the file's error
  };
  void AddRows(uint32_t file);
  QString ShownPath(const std::string& path) const;

  std::string folder_;
  bool checkable_ = false;
  std::vector<TFileResult> files_;
  std::vector<std::vector<char>> keep_;
  std::vector<TRow> rows_;
  size_t checked_ = 0;
};

// Paints the Text column with the match in bold.
class TMatchDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

class TFileResultsWindow : public QDockWidget {
  Q_OBJECT

 public:
  explicit TFileResultsWindow(QWidget* parent);

  // A search of `folder` begins: no rows, the progress bar and Cancel.
  void Start(const std::string& folder, bool replacing);
  void Add(std::vector<TFileResult> files);
  void ShowProgress(const TFileSearchProgress& progress);
  // The search is over: the rows in file order and the summary.
  void Finish(const TFileSearchSummary& summary);
  // The search was cancelled; the rows found so far stay.
  void Stopped(size_t matches);
  // The line above the list.
  void ShowState(const QString& text);
  QString State() const;
  bool Searching() const;

  TFileResultsModel& Model() { return model_; }
  QTreeView* List() const { return list_; }
  QProgressBar* Progress() const { return progress_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* ReplaceButton() const { return replace_; }
  // Chooses row `row` as a double click would.
  void Choose(int row);

  // A match was chosen (double click, Return).
  std::function<void(const TFileResult&, const TFileMatch&)> OnGoTo;
  std::function<void()> OnCancel;
  std::function<void()> OnReplace;
  // Esc in the list: the focus goes back to the document.
  std::function<void()> OnLeave;

  // "12 of 40 files, 7 matches".
  static QString Counts(const TFileSearchProgress& progress);
  static QString SummaryText(const TFileSearchSummary& summary);

 private:
  void ShowChecked();

  TFileResultsModel model_;
  TMatchDelegate delegate_;
  QLabel* state_;
  QProgressBar* progress_;
  QPushButton* cancel_;
  QPushButton* replace_;
  TResultList* list_;
  QString summary_;  // of the last finished search
};

}  // namespace quorel
