// TReplacement: reading $-references once, expanding them for every match.
#include "search/replacement.h"

#include "engine/vrelerror.h"
#include "platform/translate.h"

namespace quorel {

namespace {

// Only ASCII digits count here, so "$" followed by any other character never reads as a group
// reference.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Walks the text from "$" to "$" and keeps literal runs and group references as pieces in order.
// For example, "a$$b$1" with groupCount 1 gives two pieces, the text "a$b" and group 1.
TReplacement::TReplacement(std::string_view text, int groupCount,
                           const std::function<int(const std::string&)>& groupNumber) {
  size_t i = 0;
  while (i < text.size()) {
    const size_t dollar = text.find('$', i);
    // A "$" that ends the text stays as literal text.
    if (dollar == std::string_view::npos || dollar + 1 == text.size()) {
      AddText(text.substr(i));
      break;
    }
    AddText(text.substr(i, dollar - i));
    const char next = text[dollar + 1];
    if (next == '$') {
      AddText("$");
      i = dollar + 2;
    } else if (IsDigit(next)) {
      AddGroup(next - '0', text.substr(dollar, 2), groupCount);
      i = dollar + 2;
    } else if (next == '{') {
      const size_t close = text.find('}', dollar + 2);
      // The reported position is the 1-based column of the "$".
      if (close == std::string_view::npos)
        throw EVrelError(
            Arg(Translate("Search", "The replacement has a \"${\" without its \"}\" at (%1)"),
                {std::to_string(dollar + 1)}));
      const std::string name(text.substr(dollar + 2, close - dollar - 2));
      const std::string_view reference = text.substr(dollar, close - dollar + 1);
      // A name of one to five digits is read as a number, which keeps std::stoi in range, so
      // "${12}" means group 12. A longer run of digits, or any other name, goes to groupNumber,
      // and AddGroup rejects the -1 it gives for an unknown name.
      bool number = !name.empty() && name.size() <= 5;
      for (char c : name) number = number && IsDigit(c);
      AddGroup(number ? std::stoi(name) : groupNumber(name), reference, groupCount);
      i = close + 1;
    } else {
      // Advancing by one byte only lets the following character be scanned again as ordinary text.
      AddText("$");
      i = dollar + 1;
    }
  }
}

void TReplacement::AddText(std::string_view text) {
  if (text.empty()) return;
  // Joins adjacent literal runs into one piece, so Expand appends fewer strings.
  if (!pieces_.empty() && pieces_.back().Group < 0)
    pieces_.back().Text += text;
  else
    pieces_.push_back({std::string(text), -1});
}

void TReplacement::AddGroup(int n, std::string_view reference, int groupCount) {
  // Group 0 is accepted, and groupCount itself is the highest number allowed.
  if (n < 0 || n > groupCount)
    throw EVrelError(Arg(Translate("Search", "The replacement's %1 names no group of the pattern"),
                         {reference}));
  pieces_.push_back({"", n});
}

std::string TReplacement::Expand(const std::function<std::string(int)>& group) const {
  std::string out;
  for (const TPiece& piece : pieces_) out += piece.Group < 0 ? piece.Text : group(piece.Group);
  return out;
}

bool TReplacement::UsesGroups() const {
  for (const TPiece& piece : pieces_)
    if (piece.Group >= 0) return true;
  return false;
}

}  // namespace quorel
