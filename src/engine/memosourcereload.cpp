// Reading a file again over edited text: the file's lines replace the text as one undoable step,
// so typing the user had not saved is never thrown away for good.
#include <vector>

#include "engine/linesplitter.h"
#include "engine/memosource.h"
#include "engine/updateguard.h"
#include "platform/filesystem.h"

namespace quorel {

void TCustomMemoSource::ReloadFromFile(const std::string& fileName) {
  if (!Modified() || !AllowUndo()) {
    LoadFromFile(fileName);
    return;
  }
  TLineSplitter splitter(tabStops_, options_.Contains(soUseTabCharacter));
  services_.Files->ReadFileChunks(
      fileName, [&splitter](std::string_view chunk) { return splitter.Feed(chunk); });
  const TEncoding encoding = splitter.Encoding();
  const bool byteOrderMark = splitter.ByteOrderMark();
  const TOutFormatType lineEnds = splitter.FirstLineEnd();
  TInternalStrings fresh = splitter.Finish();
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(fresh.Count()));
  for (int y = 0; y < fresh.Count(); ++y) lines.emplace_back(fresh[y].Text.view());
  fresh = TInternalStrings();

  // Set until the change is told, so that it leaves the document unmodified: the file's text.
  reloading_ = true;
  struct TReloadEnds {
    bool& reloading;
    ~TReloadEnds() { reloading = false; }
  } ends{reloading_};
  TUndoGroupGuard group(*this);
  TUpdateGuard update(*this, urReload);
  if (encoding != encoding_) Recode(encoding);
  SelectAll();
  DeleteSelection();
  SetCaretPos(0, 0);
  if (!lines.empty()) InsertStringList(lines, nullptr, false);
  SetCaretPos(0, 0);
  byteOrderMark_ = byteOrderMark;
  outFormat_ = lineEnds;
  // The typing is one Undo away; listeners learn with the change itself that the document is
  // clean, so none takes the file's text for unsaved work.
  SetModified(false);
}

}  // namespace quorel
