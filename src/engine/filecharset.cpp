// Reading and writing files in character sets other than the text's own, through iconv.
#include "engine/filecharset.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/encoding.h"
#include "engine/utf8.h"
#include "engine/vrelerror.h"
#include "platform/translate.h"

namespace quorel {

TCharsetConverter::TCharsetConverter(const std::string& to, const std::string& from)
    : cd_(iconv_open(to.c_str(), from.c_str())) {
  if (cd_ == reinterpret_cast<iconv_t>(-1))
    throw EVrelError(Arg(Translate("Engine", "Cannot convert from %1 to %2"), {from, to}));
}

TCharsetConverter::~TCharsetConverter() { iconv_close(cd_); }

bool TCharsetConverter::Convert(std::string_view in, std::string& out, size_t& badAt) {
  char* src = const_cast<char*>(in.data());  // iconv's signature; it never writes there
  size_t left = in.size();
  char buffer[4096];
  while (left > 0) {
    char* dst = buffer;
    size_t room = sizeof buffer;
    size_t done = iconv(cd_, &src, &left, &dst, &room);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    if (done != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ: a character the target lacks or bytes the source does not have; EINVAL: input
    // that ends inside a character.
    badAt = static_cast<size_t>(src - in.data());
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    return false;
  }
  return true;
}

void TCharsetConverter::Finish(std::string& out) {
  char buffer[64];
  char* dst = buffer;
  size_t room = sizeof buffer;
  iconv(cd_, nullptr, nullptr, &dst, &room);
  out.append(buffer, static_cast<size_t>(dst - buffer));
}

bool CharsetKnown(const std::string& charset) {
  for (auto [to, from] :
       {std::pair{charset, std::string("UTF-8")}, {std::string("UTF-8"), charset}}) {
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    iconv_close(cd);
  }
  return true;
}

std::string_view ByteOrderMarkOf(const std::string& charset) {
  if (charset == kUtf16Le) return kUtf16LeByteOrderMark;
  if (charset == kUtf16Be) return kUtf16BeByteOrderMark;
  return {};
}

std::string CharsetDisplayName(const std::string& charset) {
  if (charset == kUtf16Le) return "UTF-16 LE";
  if (charset == kUtf16Be) return "UTF-16 BE";
  std::string name = charset;
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

std::string UnsavableMessage(int line, const std::string& character, const std::string& charset) {
  char32_t cp = 0;
  DecodeUtf8(character, 0, cp);
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
  return Arg(Translate("Engine",
                       "Line %1 holds \"%2\" (%3), which %4 cannot hold: the file was not saved."),
             {std::to_string(line + 1), character, code, CharsetDisplayName(charset)});
}

namespace {

// `text` converted to `charset`, or nothing when it cannot be.
bool Encode(std::string_view text, const std::string& charset, std::string& out) {
  TCharsetConverter back(charset, "UTF-8");
  size_t badAt = 0;
  if (!back.Convert(text, out, badAt)) return false;
  back.Finish(out);
  return true;
}

}  // namespace

void TFileDecoder::Feed(std::string_view chunk) {
  if (mode_ == kUndecided) {
    // The first 1,024 bytes hold the mark or the declaration. A first piece that holds them is
    // judged where it lies, so that a file's bytes are not copied on their way to the lines.
    if (held_.empty() && chunk.size() >= kHead) {
      Decide(chunk);
      if (mode_ == kOwn) {
        splitter_.Feed(chunk);
        return;
      }
    } else {
      held_.append(chunk);
      if (held_.size() >= kHead) {
        Decide(held_);
        if (mode_ == kOwn) PassOn();
      }
      return;
    }
  }
  if (mode_ == kOwn)
    splitter_.Feed(chunk);
  else
    held_.append(chunk);  // converted whole at the end
}

void TFileDecoder::Decide(std::string_view start) {
  mode_ = kOwn;
  if (start.starts_with(kUtf16LeByteOrderMark) || start.starts_with(kUtf16BeByteOrderMark)) {
    charset_ = start.starts_with(kUtf16LeByteOrderMark) ? kUtf16Le : kUtf16Be;
    utf16Mark_ = true;
    mode_ = kConverted;
    return;
  }
  if (start.starts_with(kUtf8ByteOrderMark)) return;
  std::string declared = DeclaredCharset(start);
  // A page whose bytes could be read at all to find the declaration is no UTF-16 or UTF-32
  // (those come with a byte-order mark); browsers read such a page as UTF-8 too.
  bool wide = declared.starts_with("utf-16") || declared.starts_with("utf-32") ||
              declared.starts_with("ucs");
  if (!declared.empty() && !wide && !IsOwnEncodingName(declared) && CharsetKnown(declared)) {
    charset_ = declared;
    mode_ = kConverted;
  }
}

void TFileDecoder::PassOn() {
  mode_ = kOwn;
  charset_.clear();
  utf16Mark_ = false;
  splitter_.Feed(held_);
  held_ = std::string();
}

void TFileDecoder::Finish() {
  if (mode_ == kUndecided) {
    Decide(held_);
    if (mode_ == kOwn) PassOn();
  }
  if (mode_ != kConverted) return;
  std::string_view bytes = std::string_view(held_).substr(utf16Mark_ ? 2 : 0);
  std::string text;
  std::string again;
  TCharsetConverter in("UTF-8", charset_);
  size_t badAt = 0;
  bool read = in.Convert(bytes, text, badAt);
  if (read) in.Finish(text);
  if (!read || !Encode(text, charset_, again) || again != bytes) {
    PassOn();  // not what it claims to be: its bytes are kept as they are
    return;
  }
  splitter_.KeepLeadingMark();  // the mark was the file's; what follows it is text
  splitter_.Feed(text);
  held_ = std::string();
}

}  // namespace quorel
