// Writing and reading the recovery journal's header.
#include "recovery/journalformat.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/translate.h"

namespace quorel {

namespace {

// ReadJournal requires these exact bytes at the very start of the data.
constexpr std::string_view kMagic = "Quorel recovery journal 1\n";
// Both fields are written as fixed-width placeholders, so SealJournal can overwrite them in place
// without moving the text that follows. 20 decimal digits and 16 hex digits each hold any 64-bit
// value.
constexpr size_t kLengthDigits = 20;
constexpr size_t kChecksumDigits = 16;

// A name holds any byte but the header's own line breaks: those and "%" are written as "%XX".
std::string EscapeName(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (c == '%' || c == '\n' || c == '\r') {
      char code[4];
      // A newline becomes "%0A" and a percent sign "%25", so "a%b" is written as "a%25b". The four
      // chars hold the three written plus the terminator.
      std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
      out += code;
    } else {
      out += c;
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string UnescapeName(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both hex digits must be present and valid, upper or lower case. A name ending in "%4"
    // throws, because there is no room for a second digit.
    int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
    int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
    if (low < 0)
      throw EJournalDamaged(Translate("RecoveryJournal", "its document name is garbled"));
    out += static_cast<char>(high * 16 + low);
    // Steps past the two digits just consumed; the loop's ++i then moves beyond them.
    i += 2;
  }
  return out;
}

// Any encoding other than enUtf8 is written as Windows-1252, and any line-end type other than
// ofWindows or ofMac as LF. ReadJournal maps back only these names.
const char* EncodingName(TEncoding e) { return e == enUtf8 ? "UTF-8" : "Windows-1252"; }

const char* LineEndName(TOutFormatType f) {
  return f == ofWindows ? "CR LF" : f == ofMac ? "CR" : "LF";
}

// The header's lines one by one, each checked for the field it must hold.
class THeaderReader {
 public:
  explicit THeaderReader(std::string_view data) : data_(data) {}

  // Reads the line at the cursor, which must begin with the label followed by ": ". It returns the
  // rest of that line and moves the cursor past its newline; data with no newline left throws.
  std::string_view Field(std::string_view label) {
    size_t end = data_.find('\n', at_);
    if (end == std::string_view::npos)
      throw EJournalDamaged(Translate("RecoveryJournal", "it ends inside its header"));
    std::string_view line = data_.substr(at_, end - at_);
    if (line.substr(0, label.size()) != label || line.substr(label.size(), 2) != ": ")
      throw EJournalDamaged(Arg(Translate("RecoveryJournal", "its header has no \"%1\""), {label}));
    at_ = end + 1;
    return line.substr(label.size() + 2);
  }
  template <typename T>
  T Choice(std::string_view label, std::initializer_list<std::pair<std::string_view, T>> options) {
    std::string_view value = Field(label);
    for (const auto& [name, result] : options)
      if (value == name) return result;
    throw EJournalDamaged(
        Arg(Translate("RecoveryJournal", "its header has an unknown \"%1\""), {label}));
  }
  uint64_t Number(std::string_view label, int base) {
    std::string_view value = Field(label);
    uint64_t n = 0;
    // The whole value must parse in the given base, with no sign or blanks around it. A number too
    // large for 64 bits fails with a range error and also throws.
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n, base);
    if (value.empty() || error != std::errc() || end != value.data() + value.size())
      throw EJournalDamaged(
          Arg(Translate("RecoveryJournal", "its header has a garbled \"%1\""), {label}));
    return n;
  }
  // The next line holds `label`.
  bool Next(std::string_view label) const {
    // Only peeks at the next line without moving the cursor, which lets ReadJournal treat the
    // Charset line as optional.
    std::string_view rest = data_.substr(at_);
    return rest.substr(0, label.size()) == label && rest.substr(label.size(), 2) == ": ";
  }
  void Skip(size_t n) { at_ += n; }
  size_t At() const { return at_; }

 private:
  std::string_view data_;
  size_t at_ = 0;
};

}  // namespace

// Reads eight bytes at a time in the host's byte order, then folds in the 0 to 7 leftover bytes
// one at a time. Empty input yields the starting constant.
uint64_t JournalChecksum(std::string_view bytes) {
  // FNV-1a's prime over whole words, with a shift that spreads high bits down; any change of
  // one byte changes the result.
  uint64_t h = 0xcbf29ce484222325ULL;
  const char* p = bytes.data();
  size_t n = bytes.size();
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    h = (h ^ word) * 0x100000001b3ULL;
    h ^= h >> 31;
  }
  for (; n > 0; ++p, --n) h = (h ^ static_cast<unsigned char>(*p)) * 0x100000001b3ULL;
  return h ^ bytes.size();
}

// The header lines come in the fixed order that ReadJournal reads them in. The blank line at the
// end marks where the text begins; the caller appends the text and then calls SealJournal.
std::string JournalHead(const TJournalHeader& header) {
  std::string head(kMagic);
  head += "Name: " + EscapeName(header.DocumentName) + "\n";
  head += "Saved: " + std::to_string(static_cast<long long>(header.SavedAt)) + "\n";
  head += std::string("Encoding: ") + EncodingName(header.Encoding) + "\n";
  head += std::string("Line ends: ") + LineEndName(header.OutFormat) + "\n";
  head += std::string("Byte-order mark: ") + (header.ByteOrderMark ? "yes" : "no") + "\n";
  // Written only when there is one, so journals of documents without one read as before.
  if (!header.Charset.empty()) head += "Charset: " + header.Charset + "\n";
  head += std::string("Kind: ") + (header.Rtf ? "RTF" : "text") + "\n";
  head += "Length: " + std::string(kLengthDigits, '?') + "\n";
  head += "Checksum: " + std::string(kChecksumDigits, '?') + "\n\n";
  return head;
}

// The first blank line found is taken as the header's end. If either field is missing or lies
// after it, the journal is left unchanged, because npos is larger than any real offset.
void SealJournal(std::string& journal) {
  size_t end = journal.find("\n\n");
  size_t length = journal.find("\nLength: ");
  size_t checksum = journal.find("\nChecksum: ");
  if (end == std::string::npos || length > end || checksum > end) return;
  std::string_view text = std::string_view(journal).substr(end + 2);
  char digits[32];
  std::snprintf(digits, sizeof digits, "%0*llu", static_cast<int>(kLengthDigits),
                static_cast<unsigned long long>(text.size()));
  // The offset skips the 9 characters of "\nLength: ". A text of 1234 bytes writes
  // 00000000000000001234.
  journal.replace(length + 9, kLengthDigits, digits);
  std::snprintf(digits, sizeof digits, "%0*llx", static_cast<int>(kChecksumDigits),
                static_cast<unsigned long long>(JournalChecksum(text)));
  // The offset skips the 11 characters of "\nChecksum: ". The checksum goes in as 16 zero-padded
  // lower-case hex digits.
  journal.replace(checksum + 11, kChecksumDigits, digits);
}

// Any failure throws EJournalDamaged with its reason. The text must follow the blank line, be
// exactly Length bytes long and match the checksum.
TJournal ReadJournal(std::string_view data) {
  if (data.substr(0, kMagic.size()) != kMagic)
    throw EJournalDamaged(Translate("RecoveryJournal", "it is not a recovery journal"));
  THeaderReader reader(data);
  reader.Skip(kMagic.size());
  TJournal journal;
  TJournalHeader& h = journal.Header;
  h.DocumentName = UnescapeName(reader.Field("Name"));
  uint64_t saved = reader.Number("Saved", 10);
  // A time the system cannot hold is no time a journal was written at.
  if (saved > static_cast<uint64_t>(std::numeric_limits<std::time_t>::max()))
    throw EJournalDamaged(
        Arg(Translate("RecoveryJournal", "its header has a garbled \"%1\""), {"Saved"}));
  h.SavedAt = static_cast<std::time_t>(saved);
  h.Encoding =
      reader.Choice<TEncoding>("Encoding", {{"UTF-8", enUtf8}, {"Windows-1252", enWindows1252}});
  h.OutFormat = reader.Choice<TOutFormatType>(
      "Line ends", {{"CR LF", ofWindows}, {"CR", ofMac}, {"LF", ofUnix}});
  h.ByteOrderMark = reader.Choice<bool>("Byte-order mark", {{"yes", true}, {"no", false}});
  // Charset is read only when that line is present, so a header without one goes straight on to
  // Kind.
  if (reader.Next("Charset")) h.Charset = std::string(reader.Field("Charset"));
  h.Rtf = reader.Choice<bool>("Kind", {{"RTF", true}, {"text", false}});
  uint64_t length = reader.Number("Length", 10);
  uint64_t checksum = reader.Number("Checksum", 16);
  // A '\n' right after the Checksum line is the blank line JournalHead writes; anything else means
  // the header doesn't end where it should.
  if (reader.At() >= data.size() || data[reader.At()] != '\n')
    throw EJournalDamaged(Translate("RecoveryJournal", "its header does not end where it should"));
  std::string_view text = data.substr(reader.At() + 1);
  if (text.size() < length)
    throw EJournalDamaged(Translate("RecoveryJournal", "its text ends early"));
  if (text.size() > length)
    throw EJournalDamaged(Translate("RecoveryJournal", "it runs on past its text"));
  if (JournalChecksum(text) != checksum)
    throw EJournalDamaged(Translate("RecoveryJournal", "its text does not match its checksum"));
  journal.Text = std::string(text);
  return journal;
}

}  // namespace quorel
