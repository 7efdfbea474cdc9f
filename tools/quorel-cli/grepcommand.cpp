// quorel-cli grep: loads a file through the store and lists every forward match from the top,
// or replaces them all through the editor's own replace command.
#include "grepcommand.h"

#include <bitset>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ostream>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "engine/memosource.h"
#include "foldergrepcommand.h"
#include "search/linesearch.h"
#include "search/memosearch.h"
#include "search/textlines.h"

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

// A file's bytes, mapped into memory where the system can (the page cache is read in place,
// which matters on pages of tens of megabytes), else read.
class TFileBytes {
 public:
  // False after saying why when the file cannot be read.
  bool Open(const std::string& path, std::ostream& err) {
#ifndef _WIN32
    const int fd = ::open(path.c_str(), O_RDONLY);
    struct stat facts {};
    if (fd >= 0 && ::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode)) {
      size_ = static_cast<size_t>(facts.st_size);
      void* mapped =
          size_ ? ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0) : MAP_FAILED;
      if (mapped != MAP_FAILED) {
        mapped_ = static_cast<const char*>(mapped);
        ::close(fd);
        return true;
      }
    }
    if (fd >= 0) ::close(fd);
    size_ = 0;
#endif
    std::FILE* file = std::fopen(path.c_str(), "rb");
    bool ok = file != nullptr;
    if (ok) {
      char buffer[1 << 16];
      size_t n;
      while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) read_.append(buffer, n);
      ok = !std::ferror(file);
      std::fclose(file);
    }
    if (!ok) err << "quorel-cli: cannot load " << path << ": " << std::strerror(errno) << "\n";
    return ok;
  }
  ~TFileBytes() {
#ifndef _WIN32
    if (mapped_) ::munmap(const_cast<char*>(mapped_), size_);
#endif
  }
  std::string_view Bytes() const {
    return mapped_ ? std::string_view(mapped_, size_) : std::string_view(read_);
  }

 private:
  const char* mapped_ = nullptr;
  size_t size_ = 0;
  std::string read_;
};

// "line:column:length" (line and column from 1) and a line end.
void AppendHit(std::string& out, const TSearchHit& hit) {
  const auto number = [&out](int64_t value, char after) {
    char digits[24];  // any 64-bit number
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    out.push_back(after);
  };
  number(int64_t{hit.Line} + 1, ':');
  number(int64_t{hit.Column} + 1, ':');
  number(hit.Length, '\n');
}

// Every match, as line:column:length. The lines are read in place, cut as loading would cut
// them, and searched by the editor's line search.
int ListMatches(const TGrepArgs& a, std::ostream& out, std::ostream& err) {
  TFileBytes file;
  if (!file.Open(a.Rest[1], err)) return 1;
  TTextLines lines(file.Bytes());
  // The store only tells which bytes are word delimiters.
  TMemoSource store;
  store.SetDelimeters(GlobalMemoSourceOptions().Delimeters());
  store.SetEncoding(lines.Encoding());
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
    std::string buffer;
    int line = 0, column = 1;
    TSearchHit hit;
    while (search.Run(lines, line, column, true, hit)) {
      ++found;
      AppendHit(buffer, hit);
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
  if (!args.empty() && args[0] == "-r")
    return GrepFolder(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
  TGrepArgs a;
  if (!ReadArgs(args, a)) {
    err << "quorel-cli: grep needs a pattern and a file\n";
    return 2;
  }
  if (!a.Replace) return ListMatches(a, out, err);
  TMemoSource store;
  store.SetDelimeters(GlobalMemoSourceOptions().Delimeters());
  try {
    store.LoadFromFile(a.Rest[1]);
  } catch (const std::exception& e) {
    err << "quorel-cli: cannot load " << a.Rest[1] << ": " << e.what() << "\n";
    return 1;
  }
  return ReplaceAll(store, a, out, err);
}

}  // namespace quorel::cli
