// Fuzz target for Find in Files on a file's bytes: a short pattern and options from the first
// bytes, then the file. Every match lies inside the file, in order; replacing every match with
// nothing removes exactly its bytes in a file without tabs (in one with tabs, the blanks of a
// tab a match cuts stay); a file mask read from the pattern matches a name without trouble.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/vrelerror.h"
#include "filesearch/filemask.h"
#include "filesearch/filereplace.h"
#include "filesearch/filetext.h"
#include "filesearch/textsearch.h"
#include "search/regexpr.h"

namespace {

using namespace quorel;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t flags = data[0];
  const size_t patternLength = std::min<size_t>(data[1] % 8, size - 2);
  const std::string pattern(reinterpret_cast<const char*>(data) + 2, patternLength);
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 2 + patternLength,
                               size - 2 - patternLength);
  TFileMask(pattern).Matches(bytes.substr(0, 64));
  if (LooksBinary(bytes)) return 0;

  TFileSearchOptions options;
  options.Text = pattern;
  options.CaseSensitive = flags & 1;
  options.WholeWords = flags & 2;
  options.RegularExpr = flags & 4;
  options.Syntax = flags & 8 ? psPerl : psClassic;
  options.KeepLineText = flags & 16;
  try {
    TTextSearch search(options, DelimiterSet(""));
    std::vector<std::pair<size_t, size_t>> all;
    size_t removed = 0, previousStart = 0, previousEnd = 0;
    search.Run(bytes, [&](const TFoundMatch& found) {
      const TFileMatch& m = found.Match;
      // Matches come in order; two may share only the byte of a tab whose blanks they cut.
      Check(m.Offset >= previousStart && m.Offset + m.Bytes >= previousEnd);
      Check(m.Offset + m.Bytes <= bytes.size());
      Check(m.Offset >= previousEnd || bytes[m.Offset] == '\t');
      Check(m.Line >= 0 && m.Column >= 0 && m.Length >= 0);
      Check(found.LeadBlanks >= 0 && found.TrailBlanks >= 0);
      Check(m.TextStart + m.TextLength <= m.LineText.size());
      previousStart = m.Offset;
      previousEnd = m.Offset + m.Bytes;
      all.emplace_back(m.Offset, m.Bytes);
      removed += m.Bytes;
      return all.size() < 10000;
    });
    if (all.size() < 10000) {
      size_t count = 0;
      const std::string out = ReplacedContent(search, bytes, all, "", count);
      Check(count == all.size());
      if (bytes.find('\t') == std::string_view::npos) Check(out.size() == bytes.size() - removed);
    }
  } catch (const ERegExprTooComplex&) {
  } catch (const EVrelError&) {
  }
  return 0;
}
