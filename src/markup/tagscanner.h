// Reads tags from line text as a browser's tokenizer reads them, with a state that can stop and
// resume at any byte: in text, tags, attribute values, comments, declarations and raw text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "markup/elementindex.h"
#include "markup/htmlelements.h"

namespace quorel::markup {

enum class TScanMode : uint8_t {
  Text,
  RawText,      // content of script, style, textarea, ... up to its own end tag
  TagName,      // in a tag's name
  BeforeAttr,   // in a tag, where an attribute may start
  AttrName,     // in or after an attribute's name
  BeforeValue,  // after "="
  ValueDouble,
  ValueSingle,
  ValueBare,
  Comment,       // <!-- ... -->, and the bogus comments "</" without a name starts
  CData,         // <![CDATA[ ... ]]>
  Declaration,   // <!DOCTYPE ...>, <? ... ?>
  BogusComment,  // "</" not followed by a name, up to ">"
};

// Everything the scanner needs to go on from a place. Small and cheap to copy: the name of a tag
// in progress is shared, the text of the line is not held.
struct TLexState {
  TScanMode Mode = TScanMode::Text;
  uint8_t Run = 0;     // "-" (in a comment) or "]" (in CDATA) just before, at most 2
  bool Slash = false;  // the tag's last character was "/"
  TTagKind Kind = TTagKind::Open;
  TRawKind Raw = TRawKind::None;
  TMarkupPlace Start;      // of the tag in progress
  TMarkupPlace NameStart;  // of the tag in progress; its name is on this line
  TMarkupPlace NameEnd;
  // The name once it has ended: short ones held here, long ones shared, so that checkpoints
  // inside a long tag do not each copy a long name.
  std::string ShortName;
  std::shared_ptr<const std::string> LongName;
  std::string RawName;  // lower case, in raw text

  bool InTag() const { return Mode >= TScanMode::TagName && Mode <= TScanMode::ValueBare; }
};

// Where a place's state stands for completion.
TMarkupContext ContextOf(const TLexState& state);

// Receives each tag as it ends.
class TTagSink {
 public:
  virtual ~TTagSink() = default;
  // `key` is the name in lower case, `kind` what the rules say of it.
  virtual void OnTagEnded(const TMarkupTag& tag, std::string key, const TElementKind& kind) = 0;
};

// The scanner's steps. Bytes past `limit` are looked at (at most kLookahead of them) but not
// consumed, except that an opener such as "<!--" is taken whole.
class TTagScanner {
 public:
  static constexpr int kLookahead = 16;

  // Scans `line` (line y) from x towards `limit` (<= line size); returns where it stopped: at
  // `limit`, or sooner just after a tag ended (one tag per call), or a few bytes past `limit`
  // at the end of an opener.
  static int Scan(TLexState& state, std::string_view line, int y, int x, int limit, TTagSink& sink);
  // The line's end, which reads as a line break.
  static void EndLine(TLexState& state, std::string_view line, int y);
  // The text ends at the end of `line` (line y): a tag in progress ends there unended.
  static void Finish(TLexState& state, std::string_view line, int y, TTagSink& sink);
};

}  // namespace quorel::markup
