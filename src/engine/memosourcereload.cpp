// Reading a file again over edited text: the file's lines replace the text as one undoable step,
// so typing the user had not saved is never thrown away for good.
#include <vector>

#include "engine/memosource.h"
#include "engine/updateguard.h"
#include "platform/filesystem.h"

namespace quorel {

void TCustomMemoSource::ReloadFromFile(const std::string& fileName) {
  if (!Modified() || !AllowUndo()) {
    LoadFromFile(fileName);
    return;
  }
  // The file is read as loading reads it (its encoding, charset and line ends), into a store of
  // its own; a file that cannot be read leaves the typing where it is.
  TCustomMemoSource fresh(services_);
  fresh.SetTabStops(TabStops());
  fresh.SetKeepAsWritten(keepAsWritten_);
  fresh.LoadFromFile(fileName);
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(fresh.LineCount()));
  for (int y = 0; y < fresh.LineCount(); ++y) lines.emplace_back(fresh.lines_[y].Text.view());

  // Set until the change is told, so that it leaves the document unmodified: the file's text.
  reloading_ = true;
  struct TReloadEnds {
    bool& reloading;
    ~TReloadEnds() { reloading = false; }
  } ends{reloading_};
  TUndoGroupGuard group(*this);
  TUpdateGuard update(*this, urReload);
  if (fresh.encoding_ != encoding_) Recode(fresh.encoding_);
  SelectAll();
  DeleteSelection();
  SetCaretPos(0, 0);
  if (!lines.empty()) InsertStringList(lines, nullptr, false);
  SetCaretPos(0, 0);
  // The file's own line ends and the rest of its form, so that saving writes it back as it is.
  for (int y = 0; y < LineCount() && y < fresh.LineCount(); ++y)
    SetOwnLineEnd(lines_[y], OwnLineEnd(fresh.lines_[y]));
  outFormat_ = fresh.outFormat_;
  ownLineEnds_ = fresh.ownLineEnds_;
  finalLineEnd_ = fresh.finalLineEnd_;
  byteOrderMark_ = fresh.byteOrderMark_;
  fileCharset_ = fresh.fileCharset_;
  // The typing is one Undo away; listeners learn with the change itself that the document is
  // clean, so none takes the file's text for unsaved work.
  SetModified(false);
}

}  // namespace quorel
