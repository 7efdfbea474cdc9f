// Keyword list files.
#include "syntax/keywordlist.h"

#include <algorithm>
#include <unordered_set>

#include "engine/casemap.h"
#include "engine/vrelerror.h"
#include "platform/fileerror.h"
#include "platform/filesystem.h"
#include "platform/safewrite.h"
#include "syntax/commatext.h"
#include "syntax/schemefile.h"

namespace quorel {

// Empty words are dropped, and words equal apart from case are reduced to the first spelling met,
// then sorted by their lowercase form: if the text splits into beta, Alpha, alpha and Beta, the
// result is Alpha, beta.
std::vector<std::string> SortedKeywords(std::string_view commaText) {
  struct TEntry {
    std::string Key, Word;
  };
  std::vector<TEntry> entries;
  std::unordered_set<std::string> seen;
  for (std::string& word : SplitCommaText(commaText)) {
    if (word.empty()) continue;
    std::string key = LowerCase(word);
    if (!seen.insert(key).second) continue;
    entries.push_back({std::move(key), std::move(word)});
  }
  // std::sort is not stable, but the keys are unique after de-duplication, so the order is still
  // fully determined.
  std::sort(entries.begin(), entries.end(),
            [](const TEntry& a, const TEntry& b) { return a.Key < b.Key; });
  std::vector<std::string> words;
  words.reserve(entries.size());
  for (TEntry& e : entries) words.push_back(std::move(e.Word));
  return words;
}

std::string KeywordsFromListText(std::string_view text) {
  return JoinCommaText(SortedKeywords(text));
}

std::string KeywordListText(const std::vector<std::string>& keywords) {
  std::string out;
  for (const std::string& k : keywords) {
    // A keyword holding a blank, comma or double quote is written quoted, so that it loads back
    // as one keyword.
    out += JoinCommaText({k});
    out += "\r\n";
  }
  return out;
}

void LoadKeywordList(const std::string& fileName, TKeywordSet& set, platform::IFileSystem& files) {
  std::string text = ReadSchemeFileText(fileName, files);
  // The file's keywords are cut, de-duplicated and sorted before they replace the set's list.
  set.Keywords = KeywordsFromListText(text);
}

void SaveKeywordList(const std::string& fileName, const TKeywordSet& set,
                     platform::IFileSystem& files) {
  try {
    // The set is sorted again before saving, so the file holds one keyword per line, each ending
    // with CR LF, in the same order a load produces.
    platform::SafeWriteFile(files, fileName, KeywordListText(SortedKeywords(set.Keywords)));
  } catch (const platform::EFileError& e) {
    throw EVrelError(e.what());  // names the file and the system's reason
  }
}

}  // namespace quorel
