// quorel-cli grep: loads a file through the store and lists every forward match from the top,
// or replaces them all through the editor's own replace command.
#include "grepcommand.h"

#include <bitset>
#include <ostream>

#include "engine/memosource.h"
#include "search/linesearch.h"
#include "search/memosearch.h"
#include "search/searchlines.h"

namespace quorel::cli {

namespace {

struct TGrepArgs {
  bool Regex = false, Perl = false, CaseSensitive = false, Words = false;
  bool Replace = false;
  std::string ReplaceWith;
  std::vector<std::string> Rest;
};

bool ReadArgs(const std::vector<std::string>& args, TGrepArgs& a) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--regex") {
      a.Regex = true;
    } else if (arg == "--pcre") {
      a.Regex = a.Perl = true;
    } else if (arg == "--case") {
      a.CaseSensitive = true;
    } else if (arg == "--words") {
      a.Words = true;
    } else if (arg == "--replace" && i + 1 < args.size()) {
      a.Replace = true;
      a.ReplaceWith = args[++i];
    } else {
      a.Rest.push_back(arg);
    }
  }
  return a.Rest.size() == 2;
}

// Every match, as line:column:length.
int ListMatches(TMemoSource& store, const TGrepArgs& a, std::ostream& out, std::ostream& err) {
  std::bitset<256> delimiters;
  for (int c = 0; c < 256; ++c) delimiters[c] = store.IsDelimiter(static_cast<unsigned char>(c));
  bool words = a.Words;
  // Whole words with a delimiter in the text are switched off, as in the editor.
  if (words && !a.Regex)
    for (char c : a.Rest[0])
      if (store.IsDelimiter(static_cast<unsigned char>(c))) words = false;

  int found = 0;
  try {
    // The pattern comes as UTF-8 and is searched for in the document's own encoding.
    TLineSearch search(SearchTextInEncoding(a.Rest[0], store.Encoding()), a.CaseSensitive, words,
                       a.Regex, delimiters, store.Encoding(), a.Perl ? psPerl : psClassic);
    TDocumentLines lines(store);
    std::string buffer;
    int line = 0, column = 1;
    TSearchHit hit;
    while (search.Run(lines, line, column, true, hit)) {
      ++found;
      buffer += std::to_string(hit.Line + 1) + ':' + std::to_string(hit.Column + 1) + ':' +
                std::to_string(hit.Length) + '\n';
      if (buffer.size() > (1 << 16)) {
        out << buffer;
        buffer.clear();
      }
      line = hit.Line;
      column = hit.Column + std::max(hit.Length, 1) + 1;
    }
    out << buffer;
  } catch (const std::exception& e) {
    out.flush();
    err << e.what() << "\n";
    return 2;
  }
  return found > 0 ? 0 : 1;
}

// Replace All from the top without prompts, then the whole document.
int ReplaceAll(TMemoSource& store, const TGrepArgs& a, std::ostream& out, std::ostream& err) {
  TSearchOptions options;
  options.SetTextToFind(a.Rest[0]);
  options.SetReplaceWith(a.ReplaceWith);
  options.SetRegularExpr(a.Regex);
  options.SetPerlRegExpr(a.Perl);
  options.SetCaseSensitive(a.CaseSensitive);
  options.SetWholeWordsOnly(a.Words);
  options.SetReplaceAll(true);
  TMemoSearch search(store, options);
  std::string error;
  search.OnSearchException = [&](TCustomMemoSource&, const std::string& message, bool& handled) {
    if (message != TMemoSearch::NotFoundMessage(a.Rest[0])) error = message;
    handled = true;
  };
  search.StartReplace();
  if (!error.empty()) {
    err << error << "\n";
    return 2;
  }
  store.SaveToStream(out);
  return search.ReplacedCount() > 0 ? 0 : 1;
}

}  // namespace

int Grep(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TGrepArgs a;
  if (!ReadArgs(args, a)) {
    err << "quorel-cli: grep needs a pattern and a file\n";
    return 2;
  }
  TMemoSource store;
  store.SetDelimeters(GlobalMemoSourceOptions().Delimeters());
  try {
    store.LoadFromFile(a.Rest[1]);
  } catch (const std::exception& e) {
    err << "quorel-cli: cannot load " << a.Rest[1] << ": " << e.what() << "\n";
    return 1;
  }
  return a.Replace ? ReplaceAll(store, a, out, err) : ListMatches(store, a, out, err);
}

}  // namespace quorel::cli
