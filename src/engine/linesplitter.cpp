// Splitting bytes into lines.
#include "engine/linesplitter.h"

#include <algorithm>
#include <cstring>

namespace quorel {

namespace {

const char* FindOrEnd(const char* from, const char* end, char c) {
  const void* hit = std::memchr(from, c, static_cast<size_t>(end - from));
  return hit ? static_cast<const char*>(hit) : end;
}

}  // namespace

TStringItem& TLineSplitter::AddLine(std::string_view raw) {
  if (!keepTrailingBlanks_)
    while (!raw.empty() && static_cast<unsigned char>(raw.back()) <= 32) raw.remove_suffix(1);
  bool expand = !keepTabs_ && std::memchr(raw.data(), '\t', raw.size());
  // Tabs are expanded by the cells the text takes, UTF-8 as long as the bytes so far allow it.
  if (expand)
    return lines_.AddStored(ExpandTabs(raw, TCellLayout(stops_, byteOrderMark_ || utf8_.Valid())));
  return lines_.AddStored(raw);
}

void TLineSplitter::EndLine(TStringItem& line, TOutFormatType end) {
  if (!sawLineEnd_) {
    sawLineEnd_ = true;
    firstLineEnd_ = end;
  }
  if (end == FirstLineEnd() || oneLineEnd_) return;  // a new record takes the document's
  SetOwnLineEnd(line, end + 1);
  ++ownLineEnds_;
}

bool TLineSplitter::Feed(std::string_view chunk) {
  if (!startChecked_) {
    // The mark may arrive split over pieces: hold the first bytes until three are in.
    size_t take = std::min(chunk.size(), kUtf8ByteOrderMark.size() - start_.size());
    start_.append(chunk.substr(0, take));
    chunk.remove_prefix(take);
    bool couldBeMark = kUtf8ByteOrderMark.substr(0, start_.size()) == start_;
    if (couldBeMark && start_.size() < kUtf8ByteOrderMark.size()) return true;
    startChecked_ = true;
    byteOrderMark_ = start_ == kUtf8ByteOrderMark;
    if (!byteOrderMark_) FeedText(start_);
  }
  FeedText(chunk);
  return true;
}

TEncoding TLineSplitter::Encoding() const {
  return ChooseEncoding(byteOrderMark_, head_, utf8_.Valid());
}

void TLineSplitter::FeedText(std::string_view chunk) {
  if (head_.size() < 1024) head_.append(chunk.substr(0, 1024 - head_.size()));
  utf8_.Feed(chunk);
  const char* p = chunk.data();
  const char* end = p + chunk.size();
  if (pendingCrLine_ && p < end) {
    bool crLf = *p == '\n';
    if (crLf) ++p;
    EndLine(*pendingCrLine_, crLf ? ofWindows : ofMac);
    pendingCrLine_ = nullptr;
  }
  if (lines_.Count() == 0) lines_.Reserve(chunk.size() / 40 + 16);

  // The next CR and LF are found once each and reused, so CR-only and LF-only texts both scan
  // in one pass.
  const char* nextLf = nullptr;
  const char* nextCr = nullptr;
  while (p < end) {
    if (!nextLf || nextLf < p) nextLf = FindOrEnd(p, end, '\n');
    if (!nextCr || nextCr < p) nextCr = FindOrEnd(p, end, '\r');
    const char* lineEnd = nextLf < nextCr ? nextLf : nextCr;
    if (lineEnd == end) {
      pending_.append(p, end);
      break;
    }
    TStringItem* line;
    if (pending_.empty()) {
      line = &AddLine(std::string_view(p, static_cast<size_t>(lineEnd - p)));
    } else {
      pending_.append(p, lineEnd);
      line = &AddLine(pending_);
      pending_.clear();
    }
    p = lineEnd + 1;
    if (*lineEnd == '\n') {
      EndLine(*line, ofUnix);
    } else if (p == end) {
      pendingCrLine_ = line;  // CR LF or CR: the next piece tells
    } else if (*p == '\n') {
      ++p;
      EndLine(*line, ofWindows);
    } else {
      EndLine(*line, ofMac);
    }
  }
}

TInternalStrings TLineSplitter::Finish() {
  // A text shorter than a byte-order mark that began like one.
  if (!startChecked_) {
    startChecked_ = true;
    FeedText(start_);
  }
  if (pendingCrLine_) EndLine(*pendingCrLine_, ofMac);
  pendingCrLine_ = nullptr;
  // A final line end adds no empty line; text after the last line end is a line of its own.
  finalLineEnd_ = pending_.empty() && sawLineEnd_;
  if (!pending_.empty()) AddLine(pending_);
  pending_.clear();
  return std::move(lines_);
}

}  // namespace quorel
