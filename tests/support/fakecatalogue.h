// A catalogue for tests: while it lives, the texts the program looks up (platform/translate.h)
// come from its table of (context, English) -> translation; texts it lacks stay English.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/translate.h"

namespace quorel::test {

class TFakeCatalogue {
 public:
  using TEntries = std::map<std::pair<std::string, std::string>, std::string>;

  explicit TFakeCatalogue(TEntries entries) {
    Entries() = std::move(entries);
    SetTextLookup(&LookUp);
  }
  ~TFakeCatalogue() {
    SetTextLookup(nullptr);
    Entries().clear();
  }
  TFakeCatalogue(const TFakeCatalogue&) = delete;
  TFakeCatalogue& operator=(const TFakeCatalogue&) = delete;

 private:
  // The lookup is a plain function, so the table is the one the living catalogue filled.
  static TEntries& Entries() {
    static TEntries entries;
    return entries;
  }
  static std::string LookUp(const char* context, const char* text) {
    auto it = Entries().find({context, text});
    return it == Entries().end() ? std::string(text) : it->second;
  }
};

}  // namespace quorel::test
