// quorel-cli grep -r: a folder search on the worker pool, its matches listed by file.
#include "foldergrepcommand.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <ostream>

#include "filesearch/filesearch.h"

namespace quorel::cli {

namespace {

// Flags may appear anywhere. "--pcre" turns on RegularExpr as well, and a later "--regex" does not
// reset Syntax, so Perl syntax stays. A "--mask" with no value becomes a positional argument. The
// two positionals must be the pattern and then the folder.
bool ReadArgs(const std::vector<std::string>& args, TFileSearchOptions& options,
              std::vector<std::string>& rest) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--regex") {
      options.RegularExpr = true;
    } else if (arg == "--pcre") {
      options.RegularExpr = true;
      options.Syntax = psPerl;
    } else if (arg == "--case") {
      options.CaseSensitive = true;
    } else if (arg == "--words") {
      options.WholeWords = true;
    } else if (arg == "--no-subfolders") {
      options.Subfolders = false;
    } else if (arg == "--mask" && i + 1 < args.size()) {
      options.Masks = args[++i];
    } else {
      rest.push_back(arg);
    }
  }
  return rest.size() == 2;
}

// Writes the decimal digits, then `after`. The largest uint64 has 20 digits, so 24 characters
// always fit; 42 with ':' appends "42:".
void AppendNumber(std::string& out, uint64_t value, char after) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  out.push_back(after);
}

}  // namespace

int GrepFolder(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TFileSearchOptions options;
  // Every match is listed, and only its place.
  options.MaxMatchesPerFile = 0;
  options.KeepLineText = false;
  std::vector<std::string> rest;
  if (!ReadArgs(args, options, rest)) {
    err << "quorel-cli: grep -r needs a pattern and a folder\n";
    return 2;
  }
  options.Text = rest[0];
  const std::string& folder = rest[1];
  std::error_code error;
  // The error_code overload does not throw, so a missing path simply fails this test and exits
  // with 2.
  if (!std::filesystem::is_directory(folder, error)) {
    err << "quorel-cli: " << folder << " is not a folder\n";
    return 2;
  }
  TFileSearch search;
  try {
    // Any exception from Start is printed as it is and ends with 2.
    search.Start(folder, options);
  } catch (const std::exception& e) {
    err << e.what() << "\n";
    return 2;
  }
  const std::vector<TFileResult> results = search.TakeResults();
  std::string buffer;
  for (const TFileResult& result : results) {
    for (const TFileMatch& match : result.Matches) {
      buffer += result.Path;
      buffer.push_back(':');
      AppendNumber(buffer, static_cast<uint64_t>(match.Line) + 1, ':');
      AppendNumber(buffer, static_cast<uint64_t>(match.Column) + 1, ':');
      AppendNumber(buffer, static_cast<uint64_t>(match.Length), '\n');
      // Output goes out in pieces of just over 64 KiB, which bounds the buffer on huge result sets
      // without writing each match separately.
      if (buffer.size() > (1 << 16)) {
        out << buffer;
        buffer.clear();
      }
    }
  }
  out << buffer;
  // Matches are flushed before any stderr message, so they come first when both streams go to one
  // terminal.
  out.flush();

  const TFileSearchSummary summary = search.Summary();
  for (const TFileResult& result : results)
    if (!result.Error.empty()) err << result.Path << ": " << result.Error << "\n";
  if (!summary.Binary.empty() || !summary.TooLarge.empty())
    err << "quorel-cli: skipped " << summary.Binary.size() << " binary file(s) and "
        << summary.TooLarge.size() << " file(s) over " << (options.SizeLimit >> 20) << " MB\n";
  // Failed files give 2 even when other files matched. Otherwise the exit code is 0 with matches
  // and 1 without.
  if (summary.Failed > 0) return 2;
  return summary.Matches > 0 ? 0 : 1;
}

}  // namespace quorel::cli
