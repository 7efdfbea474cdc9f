// Loading and saving a store's text, with backups, always through a temporary file so that a
// failed save never damages the file on disk.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <istream>
#include <iterator>
#include <ostream>

#include "engine/filecharset.h"
#include "engine/linesplitter.h"
#include "engine/memosource.h"
#include "engine/pathtext.h"
#include "engine/updateguard.h"
#include "engine/utf8.h"
#include "engine/vrelerror.h"
#include "platform/fileerror.h"
#include "platform/filesystem.h"
#include "platform/safewrite.h"
#include "platform/services.h"
#include "platform/translate.h"

namespace quorel {

// Takes the lines a splitter made as the whole new text.
void TCustomMemoSource::ReplaceAllLines(TLineSplitter& splitter, TUpdateReason reason) {
  TInternalStrings fresh = splitter.Finish();
  TUpdateGuard update(*this, reason);
  lines_ = std::move(fresh);
  lineLengthsStale_ = true;
  parsedUpTo_ = 0;
  MarkChanged(0, MaxInt);
}

void TCustomMemoSource::ReplaceAllLines(std::string_view data, TUpdateReason reason) {
  TLineSplitter splitter(tabStops_, keepAsWritten_ || options_.Contains(soUseTabCharacter),
                         keepAsWritten_);
  // Not a file: every byte is text, and every line takes the document's line end.
  splitter.KeepLeadingMark();
  splitter.TakeOneLineEnd();
  splitter.Feed(data);
  ReplaceAllLines(splitter, reason);
}

TLineSplitter TCustomMemoSource::FileSplitter() const {
  return TLineSplitter(tabStops_, keepAsWritten_ || options_.Contains(soUseTabCharacter),
                       keepAsWritten_);
}

void TCustomMemoSource::LoadFromBuffer(std::string_view data) {
  TLineSplitter splitter = FileSplitter();
  TFileDecoder decoder(splitter);
  decoder.Feed(data);
  decoder.Finish();
  LoadLines(splitter);
  SetLoadedCharset(decoder);
}

void TCustomMemoSource::LoadOwnText(std::string_view data, TOutFormatType mainLineEnd) {
  TLineSplitter splitter(tabStops_, true, true);
  splitter.SetMainLineEnd(mainLineEnd);
  splitter.Feed(data);
  LoadLines(splitter);
}

void TCustomMemoSource::LoadLines(TLineSplitter& splitter) {
  {
    TUpdateGuard update(*this, urLoad);
    ReplaceAllLines(splitter, urLoad);
    // Saving writes the line ends and the byte-order mark the file came with.
    outFormat_ = splitter.FirstLineEnd();
    ownLineEnds_ = splitter.OwnLineEnds() > 0;
    finalLineEnd_ = splitter.FinalLineEnd();
    encoding_ = splitter.Encoding();
    byteOrderMark_ = splitter.ByteOrderMark();
    fileCharset_.clear();
    changeFlags_ |= msAll;
    caret_->X = caret_->Y = 0;
    selStart_->X = selStart_->Y = selEnd_->X = selEnd_->Y = 0;
    if (keepCaret_) {
      keepCaret_->X = keepCaret_->Y = 0;
      keepSelType_ = stNone;
    }
    selType_ = stNone;
    bookmarks_.ClearAll();
  }
  ClearUndo();
  SetModified(false);
  savedPointLost_ = false;
}

void TCustomMemoSource::SetLoadedCharset(const TFileDecoder& decoder) {
  if (decoder.Charset().empty()) return;
  // The text was converted to UTF-8; saving converts it back.
  fileCharset_ = decoder.Charset();
  encoding_ = enUtf8;
  byteOrderMark_ = decoder.Utf16ByteOrderMark();
}

void TCustomMemoSource::LoadFromStream(std::istream& in) {
  TLineSplitter splitter = FileSplitter();
  TFileDecoder decoder(splitter);
  std::string chunk(1 << 20, '\0');
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    if (in.gcount() <= 0) break;
    decoder.Feed(std::string_view(chunk.data(), static_cast<size_t>(in.gcount())));
  }
  if (in.bad()) throw platform::EFileError(Translate("Engine", "Cannot read the stream"));
  decoder.Finish();
  LoadLines(splitter);
  SetLoadedCharset(decoder);
}

void TCustomMemoSource::LoadFile(const std::string& fileName) {
  // The file is read in pieces straight into lines, with no copy of the whole file; a file that
  // cannot be read leaves the document as it was.
  TLineSplitter splitter = FileSplitter();
  TFileDecoder decoder(splitter);
  services_.Files->ReadFileChunks(fileName, [&decoder](std::string_view chunk) {
    decoder.Feed(chunk);
    return true;
  });
  decoder.Finish();
  LoadLines(splitter);
  SetLoadedCharset(decoder);
}

void TCustomMemoSource::LoadFromFile(const std::string& fileName) { LoadFile(fileName); }

void TCustomMemoSource::SetKeepAsWritten(bool value) {
  keepAsWritten_ = value;
  keepTrailingBlanks_ = value;
}

// ---- Line ends ----

void TCustomMemoSource::SetOutFormat(TOutFormatType value) {
  outFormat_ = value;
  if (!ownLineEnds_) return;
  for (int y = 0; y < LineCount(); ++y) SetOwnLineEnd(lines_[y], 0);
  ownLineEnds_ = false;
}

bool TCustomMemoSource::MixedLineEnds() const {
  // Only a loaded file gives lines line ends of their own.
  if (!ownLineEnds_ || !keepAsWritten_) return false;
  const int own = outFormat_ + 1;
  // The last line's end counts only when it is saved.
  const int last = finalLineEnd_.value_or(false) ? LineCount() : LineCount() - 1;
  for (int y = 0; y < last; ++y) {
    int code = OwnLineEnd(lines_[y]);
    if (code != 0 && code != own) return true;
  }
  return false;
}

std::string_view TCustomMemoSource::SavedLineEnd(int y, bool skipReadOnly) const {
  static constexpr std::string_view kEnds[] = {"\r\n", "\r", "\n"};
  if (y == LineCount() - 1) {
    // A document that never came from a file, or with the file's form not kept, has CR LF
    // between lines and the other line ends after every line.
    bool byFormat = outFormat_ != ofWindows || skipReadOnly;
    bool final = keepAsWritten_ ? finalLineEnd_.value_or(byFormat) : byFormat;
    if (!final) return {};
  }
  int own = keepAsWritten_ ? OwnLineEnd(lines_[y]) : 0;
  return kEnds[own ? own - 1 : outFormat_];
}

// ---- Saving ----

std::string TCustomMemoSource::SaveToString() {
  std::string out;
  if (!fileCharset_.empty()) {
    SaveInPieces([&out](std::string_view piece) { out += piece; });
    return out;
  }
  // The text's own bytes: one copy into room reserved beforehand.
  size_t total = 0;
  for (int y = 0; y < LineCount(); ++y) total += lines_[y].Text.size() + 2;
  out.reserve(total + kUtf8ByteOrderMark.size());
  if (byteOrderMark_) out += kUtf8ByteOrderMark;
  AppendSavedLines(out, 0, LineCount());
  return out;
}

void TCustomMemoSource::AppendSavedLines(std::string& out, int first, int last) const {
  static constexpr std::string_view kEnds[] = {"\r\n", "\r", "\n"};
  const bool skipReadOnly = options_.Contains(soExcludeReadOnlyLines);
  // Only the last line, and lines of a file whose line ends were mixed, need a closer look.
  const bool own = keepAsWritten_ && ownLineEnds_;
  const std::string_view eol = kEnds[outFormat_];
  const int count = LineCount();
  last = std::min(last, count);
  for (int y = first; y < last; ++y) {
    const TStringItem& line = lines_[y];
    if (skipReadOnly && (line.LineState & lsReadOnly)) continue;
    out += line.Text;
    out += own || y == count - 1 ? SavedLineEnd(y, skipReadOnly) : eol;
  }
}

void TCustomMemoSource::AppendConvertedPiece(TCharsetConverter& converter, int first, int last,
                                             std::string& out) const {
  std::string text;
  for (int y = first; y < std::min(last, LineCount()); ++y) {
    text.clear();
    AppendSavedLines(text, y, y + 1);
    size_t badAt = 0;
    if (!converter.Convert(text, out, badAt)) {
      throw EVrelError(
          UnsavableMessage(y, text.substr(badAt, Utf8CharLength(text, badAt)), fileCharset_));
    }
  }
}

std::optional<TCustomMemoSource::TUnsavable> TCustomMemoSource::FindUnsavable() const {
  if (fileCharset_.empty()) return std::nullopt;
  TCharsetConverter converter(fileCharset_, "UTF-8");
  std::string out, text;
  for (int y = 0; y < LineCount(); ++y) {
    text.clear();
    out.clear();
    AppendSavedLines(text, y, y + 1);
    size_t badAt = 0;
    if (!converter.Convert(text, out, badAt))
      return TUnsavable{y, text.substr(badAt, Utf8CharLength(text, badAt))};
  }
  return std::nullopt;
}

void TCustomMemoSource::SaveInPieces(const std::function<void(std::string_view)>& write) const {
  constexpr int kLinesAPiece = 8192;
  std::string piece;
  std::optional<TCharsetConverter> converter;
  if (fileCharset_.empty()) {
    if (byteOrderMark_) piece += kUtf8ByteOrderMark;
  } else {
    converter.emplace(fileCharset_, "UTF-8");
    if (byteOrderMark_) piece += ByteOrderMarkOf(fileCharset_);
  }
  for (int y = 0; y < LineCount(); y += kLinesAPiece) {
    if (converter)
      AppendConvertedPiece(*converter, y, y + kLinesAPiece, piece);
    else
      AppendSavedLines(piece, y, y + kLinesAPiece);
    write(piece);
    piece.clear();
  }
  if (converter) converter->Finish(piece);
  if (!piece.empty()) write(piece);
}

void TCustomMemoSource::SetFileCharset(const std::string& charset) {
  if (!charset.empty() && !CharsetKnown(charset))
    throw EVrelError(Arg(Translate("Engine", "The character set %1 is not known"), {charset}));
  fileCharset_ = charset;
  if (!charset.empty()) encoding_ = enUtf8;
}

std::string TCustomMemoSource::EncodingName() const {
  if (!fileCharset_.empty()) return CharsetDisplayName(fileCharset_);
  return encoding_ == enUtf8 ? "UTF-8" : "Windows-1252";
}

void TCustomMemoSource::SaveToStream(std::ostream& out) {
  std::string data = SaveToString();
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

std::string TCustomMemoSource::BackupNameFor(const std::string& fileName) {
  std::filesystem::path path(fileName);
  std::string ext = path.extension().string();
  // ".html" keeps up to three characters after the "~": ".~ht".
  std::string backupExt = (".~" + (ext.empty() ? std::string() : ext.substr(1))).substr(0, 4);
  std::string backup = path.replace_extension(backupExt).string();
  GetBackupName(fileName, backup);
  return backup;
}

void TCustomMemoSource::GetBackupName(const std::string& fileName, std::string& backupName) {
  if (OnGetBackupName) OnGetBackupName(*this, fileName, backupName);
}

void TCustomMemoSource::SaveToFile(const std::string& fileName) { WriteFile(fileName); }

void TCustomMemoSource::WriteFile(const std::string& fileName) {
  std::string backup;
  if (options_.Contains(soCreateBackups)) backup = BackupNameFor(fileName);
  // A character the file's character set cannot hold is said before anything is written.
  if (auto bad = FindUnsavable())
    throw EVrelError(UnsavableMessage(bad->Line, bad->Character, fileCharset_));
  try {
    // Written in pieces of a few thousand lines: saving a 200 MB document makes no copy of it.
    platform::SafeWriteFilePieces(
        *services_.Files, fileName,
        [this](const platform::IFileSystem::TPieceWriter& write) { SaveInPieces(write); }, backup);
  } catch (const platform::EFileError& e) {
    // The name shortened, so that the message box stays narrower than the screen.
    if (!e.Reason().empty())
      throw EVrelError(
          Arg(Translate("Engine", "Cannot save %1: %2"), {ShortenedPath(fileName), e.Reason()}));
    throw EVrelError(e.what());
  }
}

}  // namespace quorel
