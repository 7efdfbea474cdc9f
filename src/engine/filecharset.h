// A file's character set when its bytes are not the text's own: UTF-16 with a byte-order mark,
// or a page that declares a character set other than UTF-8 and Windows-1252. Such a file is read
// into UTF-8 text and written back in its character set, through the system's iconv.
#pragma once

#include <iconv.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/linesplitter.h"

namespace quorel {

inline constexpr std::string_view kUtf16LeByteOrderMark = "\xFF\xFE";
inline constexpr std::string_view kUtf16BeByteOrderMark = "\xFE\xFF";
inline const std::string kUtf16Le = "UTF-16LE";
inline const std::string kUtf16Be = "UTF-16BE";

// One direction of conversion between two character sets.
class TCharsetConverter {
 public:
  // Throws EVrelError when the system cannot convert between them.
  TCharsetConverter(const std::string& to, const std::string& from);
  ~TCharsetConverter();
  TCharsetConverter(const TCharsetConverter&) = delete;
  TCharsetConverter& operator=(const TCharsetConverter&) = delete;

  // Appends `in` converted to `out`. False at the first character the target cannot hold or
  // the first bytes that are not the source's; `badAt` is then its offset in `in`.
  bool Convert(std::string_view in, std::string& out, size_t& badAt);
  // Appends what the target needs to end in its initial state (stateful character sets).
  void Finish(std::string& out);

 private:
  iconv_t cd_;
};

// The system can convert between `charset` and UTF-8 both ways.
bool CharsetKnown(const std::string& charset);

// The byte-order mark `charset` writes for a file that had one (the UTF-16 ones), else empty.
std::string_view ByteOrderMarkOf(const std::string& charset);

// How a file's character set is named to the user: "UTF-16 LE", "Shift_JIS" as declared in
// upper case ("SHIFT_JIS").
std::string CharsetDisplayName(const std::string& charset);

// What the user is told when line `line` (0-based) holds `character` (UTF-8), which `charset`
// cannot hold.
std::string UnsavableMessage(int line, const std::string& character, const std::string& charset);

// Sits in front of a line splitter and hands it the text: the bytes themselves when they are
// the text's own (the common case, passed on as they come), or their conversion to UTF-8. A
// file is converted only when converting it back gives its bytes again, so that opening and
// saving it never changes it; otherwise its bytes are taken as they are.
class TFileDecoder {
 public:
  explicit TFileDecoder(TLineSplitter& splitter) : splitter_(splitter) {}
  void Feed(std::string_view chunk);
  // Hands the splitter the rest; call before the splitter's own Finish.
  void Finish();
  // The file's character set; empty when its bytes are the text's own.
  const std::string& Charset() const { return charset_; }
  // The file began with a UTF-16 byte-order mark (a UTF-8 one the splitter tells).
  bool Utf16ByteOrderMark() const { return utf16Mark_; }

 private:
  // Tells from the file's first bytes whether it is converted.
  void Decide(std::string_view start);
  // Hands the bytes held so far to the splitter as they are.
  void PassOn();
  static constexpr size_t kHead = 1024;
  enum { kUndecided, kOwn, kConverted } mode_ = kUndecided;
  TLineSplitter& splitter_;
  std::string held_;
  std::string charset_;
  bool utf16Mark_ = false;
};

}  // namespace quorel
