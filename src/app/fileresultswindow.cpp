// The Find in Files window: its rows, the marked match and the window's controls.
#include "app/fileresultswindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <numeric>

namespace quorel {

// ---- The rows ----

void TFileResultsModel::Clear(const std::string& folder, bool checkable) {
  // A full reset rather than row removal, since every row, file and check flag goes at once;
  // checked_ goes back to zero to agree with the empty keep_.
  beginResetModel();
  folder_ = folder;
  checkable_ = checkable;
  files_.clear();
  keep_.clear();
  rows_.clear();
  checked_ = 0;
  endResetModel();
}

// Rows for one entry of files_: one per match in order, with Match as the match's index, then one
// row with Match -1 if the file has an error; a file with two matches and an error gives three
// rows.
void TFileResultsModel::AddRows(uint32_t file) {
  const TFileResult& result = files_[file];
  for (size_t m = 0; m < result.Matches.size(); ++m)
    rows_.push_back({file, static_cast<int32_t>(m)});
  if (!result.Error.empty()) rows_.push_back({file, -1});
}

void TFileResultsModel::Add(std::vector<TFileResult> files) {
  // Counts the new rows first, because beginInsertRows needs the exact range before any row
  // exists; with 3 rows already and files bringing 2 matches plus 1 error, rows 3 to 5 are
  // announced.
  size_t added = 0;
  for (const TFileResult& f : files) added += f.Matches.size() + (f.Error.empty() ? 0 : 1);
  // Files with neither matches nor an error add no rows and are not stored at all, so files_ holds
  // only files that show.
  if (added == 0) return;
  const int first = rowCount();
  beginInsertRows({}, first, first + static_cast<int>(added) - 1);
  for (TFileResult& f : files) {
    // Every new match starts checked, so checked_ grows by the match count in step with keep_.
    keep_.emplace_back(f.Matches.size(), char(1));
    checked_ += f.Matches.size();
    files_.push_back(std::move(f));
    AddRows(static_cast<uint32_t>(files_.size() - 1));
  }
  endInsertRows();
}

void TFileResultsModel::SortByFile() {
  // Sorts indices rather than files so that files_ and keep_, which run in parallel, are moved in
  // the same order; stable_sort keeps the arrival order of equal paths.
  std::vector<size_t> order(files_.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(),
                   [this](size_t a, size_t b) { return files_[a].Path < files_[b].Path; });
  beginResetModel();
  std::vector<TFileResult> files;
  std::vector<std::vector<char>> keep;
  files.reserve(files_.size());
  for (size_t i : order) {
    files.push_back(std::move(files_[i]));
    keep.push_back(std::move(keep_[i]));
  }
  files_ = std::move(files);
  keep_ = std::move(keep);
  // Every file's row numbers may change, so the rows are rebuilt from scratch inside the reset.
  rows_.clear();
  for (uint32_t f = 0; f < files_.size(); ++f) AddRows(f);
  endResetModel();
}

const TFileResult& TFileResultsModel::FileOf(int row) const {
  return files_[rows_[static_cast<size_t>(row)].File];
}

const TFileMatch* TFileResultsModel::MatchOf(int row) const {
  const TRow& r = rows_[static_cast<size_t>(row)];
  // An error row yields null; callers use this to tell the two kinds of row apart.
  return r.Match < 0 ? nullptr : &files_[r.File].Matches[static_cast<size_t>(r.Match)];
}

int TFileResultsModel::rowCount(const QModelIndex& parent) const {
  // A flat table: only the invisible root has children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TFileResultsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : coCount;
}

QString TFileResultsModel::ShownPath(const std::string& path) const {
  // lexically_relative works on the text of the paths alone; with folder "/a", "/a/b/c.txt" shows
  // as "b/c.txt", while "/x/y" gives "../x/y" and so is shown in full, as is any path that can't
  // be made relative (empty result).
  const std::filesystem::path relative =
      std::filesystem::path(path).lexically_relative(std::filesystem::path(folder_));
  const std::string shown =
      relative.empty() || relative.native().starts_with("..") ? path : relative.generic_string();
  return QString::fromStdString(shown);
}

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QVariant TFileResultsModel::data(const QModelIndex& index, int role) const {
  // Turns away an index that outlived its row, for instance after the rows were cleared.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const TRow& r = rows_[static_cast<size_t>(index.row())];
  const TFileResult& file = files_[r.File];
  const TFileMatch* match = MatchOf(index.row());
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
    switch (index.column()) {
      case coFile:
        return ShownPath(file.Path);
      case coLine:
        // Line and column are kept from zero and shown from one.
        return match ? QVariant(match->Line + 1) : QVariant();
      case coColumn:
        return match ? QVariant(match->Column + 1) : QVariant();
      case coText:
        // An error row shows the reason in the Text column and leaves line and column empty.
        if (!match) return tr("Not searched: %1").arg(QString::fromStdString(file.Error));
        // A tab would be drawn wider than the delegate measures it; one blank keeps the
        // match's place in the string.
        return Utf8(match->LineText).replace(QLatin1Char('\t'), QLatin1Char(' '));
    }
  }
  if (role == MatchSpanRole && index.column() == coText && match) {
    const std::string_view line = match->LineText;
    // TextStart and TextLength are byte offsets into the UTF-8 line; they are clamped to the line
    // and then turned into QString lengths by converting the prefix and the match, so a two-byte
    // character before the match moves the start by one, not two.
    const size_t start = std::min(match->TextStart, line.size());
    const size_t length = std::min(match->TextLength, line.size() - start);
    return QPoint(static_cast<int>(Utf8(line.substr(0, start)).size()),
                  static_cast<int>(Utf8(line.substr(start, length)).size()));
  }
  // Check boxes sit in the File column of match rows only, and only when the model was cleared as
  // checkable.
  if (role == Qt::CheckStateRole && index.column() == coFile && checkable_ && match)
    return keep_[r.File][static_cast<size_t>(r.Match)] ? Qt::Checked : Qt::Unchecked;
  // The tooltip gives the full path even when the cell shows it relative.
  if (role == Qt::ToolTipRole && index.column() == coFile) return QString::fromStdString(file.Path);
  return {};
}

bool TFileResultsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Only match rows of a checkable model take a check state; anything else is refused so the view
  // keeps its value.
  if (role != Qt::CheckStateRole || !checkable_ || !index.isValid() || !MatchOf(index.row()))
    return false;
  const TRow& r = rows_[static_cast<size_t>(index.row())];
  char& keep = keep_[r.File][static_cast<size_t>(r.Match)];
  const char now = value.value<Qt::CheckState>() == Qt::Checked ? 1 : 0;
  // Setting the same state again succeeds without touching checked_, so the count can't drift on
  // repeated sets.
  if (keep == now) return true;
  keep = now;
  checked_ = now ? checked_ + 1 : checked_ - 1;
  // The window listens for this signal to refresh its checked count and the Replace button.
  emit dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

Qt::ItemFlags TFileResultsModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // Must agree with data and setData: without the flag the view offers no box to toggle.
  if (checkable_ && index.column() == coFile && index.isValid() && MatchOf(index.row()))
    flags |= Qt::ItemIsUserCheckable;
  return flags;
}

QVariant TFileResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case coFile:
      return tr("File");
    case coLine:
      return tr("Line");
    case coColumn:
      return tr("Column");
    case coText:
      return tr("Text");
  }
  return {};
}

// ---- The marked match ----

void TMatchDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
  // Only Text cells of match rows carry a span; error rows and other columns are painted as usual.
  const QVariant span = index.data(TFileResultsModel::MatchSpanRole);
  if (!span.isValid()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem opt(option);
  initStyleOption(&opt, index);
  const QString text = opt.text;
  // The style draws background, focus and selection with no text, and the text is then drawn here
  // in three pieces.
  opt.text.clear();
  QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
  const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
  const QPoint s = span.toPoint();
  // Before, the match, after; with span (4, 3) and "abc def ghi" the pieces are "abc ", "def" and
  // " ghi".
  const QString pieces[3] = {text.left(s.x()), text.mid(s.x(), s.y()), text.mid(s.x() + s.y())};
  painter->save();
  // Selected rows use the highlighted text colour so the text stays readable on the selection.
  painter->setPen(opt.state & QStyle::State_Selected ? opt.palette.highlightedText().color()
                                                     : opt.palette.text().color());
  int x = area.left() + 2;
  // Each piece starts where the previous one's width ended, measured in its own font since bold is
  // wider; drawing stops once the cell's right edge is reached.
  for (int i = 0; i < 3 && x < area.right(); ++i) {
    QFont font = opt.font;
    font.setBold(i == 1);
    painter->setFont(font);
    const QRect room(x, area.top(), area.right() - x, area.height());
    painter->drawText(room, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, pieces[i]);
    x += QFontMetrics(font).horizontalAdvance(pieces[i]);
  }
  painter->restore();
}

// ---- The window ----

TFileResultsWindow::TFileResultsWindow(QWidget* parent)
    : QDockWidget(tr("Find in Files"), parent), model_(this), delegate_(this) {
  setObjectName("FileResultsWindow");
  auto* body = new QWidget(this);
  // All child widgets belong to body, which setWidget makes the dock's content.
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* top = new QHBoxLayout;
  state_ = new QLabel(body);
  state_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  progress_ = new QProgressBar(body);
  progress_->setMaximumWidth(200);
  // Progress and Replace stay hidden and Cancel disabled until Start.
  progress_->hide();
  cancel_ = new QPushButton(tr("Cancel"), body);
  cancel_->setEnabled(false);
  replace_ = new QPushButton(tr("&Replace"), body);
  replace_->hide();
  top->addWidget(state_, 1);
  top->addWidget(progress_);
  top->addWidget(replace_);
  top->addWidget(cancel_);
  // The list's choose and leave events are forwarded through lambdas, so the window's own
  // callbacks may be set after construction.
  list_ = new TResultList(&model_, tr("Find in Files"), body);
  list_->setItemDelegateForColumn(TFileResultsModel::coText, &delegate_);
  list_->OnChoose = [this](int row) { Choose(row); };
  list_->OnLeave = [this] {
    if (OnLeave) OnLeave();
  };
  list_->header()->setStretchLastSection(true);
  list_->FitColumn(TFileResultsModel::coFile, 18);
  list_->FitColumn(TFileResultsModel::coLine, 4);
  list_->FitColumn(TFileResultsModel::coColumn, 4);
  state_->setBuddy(list_);
  layout->addLayout(top);
  layout->addWidget(list_);
  setWidget(body);
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (OnCancel) OnCancel();
  });
  connect(replace_, &QPushButton::clicked, this, [this] {
    if (OnReplace) OnReplace();
  });
  // Any check box change updates the count in the state line and the Replace button.
  connect(&model_, &QAbstractItemModel::dataChanged, this, [this] { ShowChecked(); });
}

void TFileResultsWindow::Start(const std::string& folder, bool replacing) {
  summary_.clear();
  // The model's check boxes follow `replacing`, as does the Replace button, which stays disabled
  // until the search ends.
  model_.Clear(folder, replacing);
  progress_->setRange(0, 0);  // busy until the folder walk has counted the files
  progress_->show();
  cancel_->setEnabled(true);
  replace_->setVisible(replacing);
  replace_->setEnabled(false);
  ShowState(tr("Searching %1...").arg(QString::fromStdString(folder)));
}

void TFileResultsWindow::Add(std::vector<TFileResult> files) {
  const bool first = model_.rowCount() == 0;
  model_.Add(std::move(files));
  // Only the first batch makes row 0 current, so later batches never move the user's place.
  if (first && model_.rowCount() > 0) list_->setCurrentIndex(model_.index(0, 0));
}

QString TFileResultsWindow::Counts(const TFileSearchProgress& p) {
  return tr("%1 of %2 files, %3 matches").arg(p.FilesDone).arg(p.FilesFound).arg(p.Matches);
}

void TFileResultsWindow::ShowProgress(const TFileSearchProgress& p) {
  // Until a file count arrives the bar stays busy; skipping a count of zero also avoids dividing
  // by zero.
  if (p.FilesFound > 0) {
    // The bar counts in thousandths: a file count may pass what an int holds.
    progress_->setRange(0, 1000);
    // 12 of 40 files gives 12 * 1000 / 40 = 300.
    progress_->setValue(static_cast<int>(p.FilesDone * 1000 / p.FilesFound));
  }
  ShowState(Counts(p));
}

QString TFileResultsWindow::SummaryText(const TFileSearchSummary& s) {
  QString text = tr("%1 matches in %2 of %3 files searched.")
                     .arg(s.Matches)
                     .arg(s.FilesWithMatches)
                     .arg(s.FilesSearched);
  // The passed-over sentence appears only when some file was binary or too large.
  if (!s.Binary.empty() || !s.TooLarge.empty())
    text += QLatin1Char(' ') +
            tr("Passed over: %1 binary, %2 too large.").arg(s.Binary.size()).arg(s.TooLarge.size());
  if (s.Failed > 0) text += QLatin1Char(' ') + tr("%1 could not be searched.").arg(s.Failed);
  return text;
}

void TFileResultsWindow::Finish(const TFileSearchSummary& summary) {
  const QModelIndex current = list_->currentIndex();
  // The path and a copy of the match are taken before sorting, because the sort moves the files
  // and the pointer would no longer name the same match.
  const TFileMatch* kept = current.isValid() ? model_.MatchOf(current.row()) : nullptr;
  const std::string keptPath = kept ? model_.FileOf(current.row()).Path : std::string();
  const TFileMatch keptMatch = kept ? *kept : TFileMatch{};
  model_.SortByFile();
  // The row the user was on stays current.
  int row = 0;
  // An equal path and an equal match find the row again; if none does, or no row was current, row
  // 0 is chosen.
  for (int r = 0; kept && r < model_.rowCount(); ++r)
    if (model_.FileOf(r).Path == keptPath && model_.MatchOf(r) && *model_.MatchOf(r) == keptMatch)
      row = r;
  if (model_.rowCount() > 0) list_->setCurrentIndex(model_.index(row, 0));
  progress_->hide();
  cancel_->setEnabled(false);
  summary_ = SummaryText(summary);
  ShowState(summary_);
  // Adds the checked count to the summary and may enable Replace now that Cancel is off and the
  // bar hidden.
  ShowChecked();
}

void TFileResultsWindow::Stopped(size_t matches) {
  progress_->hide();
  cancel_->setEnabled(false);
  replace_->setEnabled(false);
  ShowState(tr("Cancelled: %1 matches found so far.").arg(matches));
}

void TFileResultsWindow::ShowChecked() {
  // Before replacing, the summary says how many of the matches will be replaced.
  if (!replace_->isHidden() && !Searching() && !summary_.isEmpty())
    ShowState(summary_ + QLatin1Char(' ') +
              tr("%1 checked for replacing.").arg(model_.CheckedCount()));
  // Replace is enabled only for a replacing search that is no longer running and has at least one
  // checked match.
  replace_->setEnabled(model_.Checkable() && !replace_->isHidden() && !cancel_->isEnabled() &&
                       model_.CheckedCount() > 0 && progress_->isHidden());
}

// Cancel is enabled from Start until Finish or Stopped, so it doubles as the running flag.
bool TFileResultsWindow::Searching() const { return cancel_->isEnabled(); }

void TFileResultsWindow::ShowState(const QString& text) { state_->setText(text); }

QString TFileResultsWindow::State() const { return state_->text(); }

void TFileResultsWindow::Choose(int row) {
  // Out-of-range rows and error rows do nothing.
  if (row < 0 || row >= model_.rowCount() || !OnGoTo) return;
  const TFileMatch* match = model_.MatchOf(row);
  if (match) OnGoTo(model_.FileOf(row), *match);
}

}  // namespace quorel
