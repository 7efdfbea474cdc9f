// Cuts a document's bytes into line records as they arrive, chunk by chunk: line ends CR LF, LF
// or CR; every other byte (NUL included) is text. Unless told to keep them, tabs are expanded
// and trailing characters <= 32 removed. The first line end is the document's; a line that ends
// otherwise keeps its own (OwnLineEnd). It notes whether the text ends with a line end, drops a
// UTF-8 byte-order mark and tells the text's encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/encoding.h"
#include "engine/memotypes.h"
#include "engine/stringitem.h"
#include "engine/tabstops.h"

namespace quorel {

class TLineSplitter {
 public:
  TLineSplitter(const TTabStops& stops, bool keepTabs, bool keepTrailingBlanks = false)
      : stops_(stops), keepTabs_(keepTabs), keepTrailingBlanks_(keepTrailingBlanks) {}

  // Takes the next piece of the text. Always true: no byte ends the text early.
  bool Feed(std::string_view chunk);
  // The text is complete: the lines.
  TInternalStrings Finish();
  // The document's line end, which saving keeps and new lines take: the text's first line end,
  // or the one given to SetMainLineEnd; CR LF when the text has none.
  TOutFormatType FirstLineEnd() const { return mainLineEnd_.value_or(firstLineEnd_); }
  // Every line takes the document's line end, whatever it ended with. Call before Feed.
  void TakeOneLineEnd() { oneLineEnd_ = true; }
  // Lines are measured against `main` rather than the first line end. Call before Feed.
  void SetMainLineEnd(TOutFormatType main) { mainLineEnd_ = main; }
  // After Finish: the text's last line ends with a line end.
  bool FinalLineEnd() const { return finalLineEnd_; }
  // How many lines ended otherwise than the document's line end.
  int OwnLineEnds() const { return ownLineEnds_; }
  // The text began with a UTF-8 byte-order mark; it is not part of the first line.
  bool ByteOrderMark() const { return byteOrderMark_; }
  // Text that is not a whole file (set through Lines) keeps leading mark bytes as text. Call
  // before the first Feed.
  void KeepLeadingMark() { startChecked_ = true; }
  // The encoding the text's bytes tell (see ChooseEncoding).
  TEncoding Encoding() const;

 private:
  TStringItem& AddLine(std::string_view raw);
  // `line` ended with `end`.
  void EndLine(TStringItem& line, TOutFormatType end);
  void FeedText(std::string_view chunk);

  const TTabStops& stops_;
  bool keepTabs_;
  bool keepTrailingBlanks_;
  TInternalStrings lines_;
  std::string pending_;  // the start of a line whose end is in a later chunk
  // The line whose CR ended the last chunk: a LF starting the next one belongs to its line end.
  TStringItem* pendingCrLine_ = nullptr;
  bool sawLineEnd_ = false;
  bool finalLineEnd_ = false;
  int ownLineEnds_ = 0;
  bool oneLineEnd_ = false;
  TOutFormatType firstLineEnd_ = ofWindows;
  std::optional<TOutFormatType> mainLineEnd_;
  // The first bytes, kept until they show whether the text starts with a byte-order mark.
  std::string start_;
  bool startChecked_ = false;
  bool byteOrderMark_ = false;
  std::string head_;  // the first 1,024 bytes of the text, where a page declares its charset
  TUtf8Validator utf8_;
};

}  // namespace quorel
