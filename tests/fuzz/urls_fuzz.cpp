// Fuzz target for the address scanner: it finds exactly the addresses a plain scan of the runs
// finds (each stretch of run characters, from its first identifier character, that the
// recognisers take), each lies inside the text, and the address alone is found again whole.
// Long lines come from the run's -max_len; a slow scan shows as a timeout.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/urls.h"

namespace {

using namespace quorel;
using TRanges = std::vector<std::pair<size_t, size_t>>;

bool IsIdentifier(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
bool IsRun(char c) {
  return IsIdentifier(c) || std::string_view("-./:=?@~").find(c) != std::string_view::npos;
}

// Every stretch of run characters, one at a time.
TRanges PlainScan(std::string_view text) {
  TRanges found;
  size_t p = 0;
  while (p < text.size()) {
    if (!IsRun(text[p])) {
      ++p;
      continue;
    }
    size_t end = p;
    while (end < text.size() && IsRun(text[end])) ++end;
    size_t from = p;
    while (from < end && !IsIdentifier(text[from])) ++from;
    if (from < end && IsUrl(text.substr(from, end - from))) found.emplace_back(from, end);
    p = end;
  }
  return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const TRanges found = FindUrls(text);
  if (found != PlainScan(text)) __builtin_trap();
  for (auto [from, to] : found) {
    if (from >= to || to > text.size()) __builtin_trap();
    const std::string_view address = text.substr(from, to - from);
    if (FindUrls(address) != TRanges{{0, address.size()}}) __builtin_trap();
  }
  return 0;
}
