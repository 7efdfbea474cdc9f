/*
 * Keeps one process-wide text lookup in an atomic pointer that Translate reads on every call,
 * giving back the English text when no lookup is set. Arg fills the numbered places in a text and
 * works alike with or without a lookup.
 */
#include "platform/translate.h"

#include <atomic>

namespace quorel {

namespace {
std::atomic<TTextLookup> lookup{nullptr};
}

void SetTextLookup(TTextLookup newLookup) { lookup.store(newLookup); }

std::string Translate(const char* context, const char* text) {
  const TTextLookup current = lookup.load();
  return current ? current(context, text) : std::string(text);
}

std::string Arg(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The digit picks an argument from 1: with args {"a", "b"}, the text "%2 %1" gives "b a".
    // "%0", "%x" and "%3" are copied unchanged, each a byte at a time.
    if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const size_t index = static_cast<size_t>(text[i + 1] - '1');
      if (index < args.size()) {
        out += *(args.begin() + index);
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace quorel
