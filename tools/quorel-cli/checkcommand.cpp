// quorel-cli check: reads each page as the editor opens it (encoding included) and prints the
// document check's problems as "file:line:col: severity: message [rule]" or as JSON.
#include "checkcommand.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

#include "check/documentcheck.h"
#include "engine/encoding.h"
#include "engine/utf8.h"

namespace quorel::cli {

namespace {

// Parsed command line: the output mode, the check options shared by every file, and the files in
// the order given.
struct TCheckArgs {
  bool Json = false;
  TCheckOptions Options;
  std::vector<std::string> Files;
};

// False after saying what is wrong.
bool ReadArgs(const std::vector<std::string>& args, TCheckArgs& a, std::ostream& err) {
  // Options and files may be mixed in any order; any argument that does not start with "--" is
  // taken as a file, so "-x" or a lone "-" becomes a file name.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    // An option takes its value only when that value is valid; otherwise it falls through to the
    // bad-option branch, so "--format xml" or a trailing "--format" stops parsing with an error.
    if (arg == "--format" && hasValue && (args[i + 1] == "text" || args[i + 1] == "json")) {
      a.Json = args[++i] == "json";
    } else if (arg == "--access" && hasValue && args[i + 1].size() == 1 && args[i + 1][0] >= '0' &&
               args[i + 1][0] <= '3') {
      // Only one digit from 0 to 3 is accepted: "--access 2" gives '2' - '0' = 2, while "--access
      // 12" is rejected because its value has two characters.
      a.Options.AccessibilityLevel = args[++i][0] - '0';
    } else if (arg == "--off" && hasValue) {
      // "--off" may be repeated, and each use adds one rule name.
      a.Options.RulesOff.insert(args[++i]);
    } else if (arg.starts_with("--")) {
      err << "quorel-cli: check: bad option " << arg
          << " (--format text|json, --access 0-3, --off RULE)\n";
      return false;
    } else {
      a.Files.push_back(arg);
    }
  }
  // With no files, the message is printed here and the false result makes Check return 2.
  if (a.Files.empty()) err << "quorel-cli: check needs at least one file\n";
  return !a.Files.empty();
}

// Reads the whole file in binary mode, so the bytes arrive exactly as stored, with no line-end
// translation. On failure it returns nullopt and puts the reason in `reason`. The error_code
// overload keeps is_directory from throwing, so a missing path reaches the open below and takes
// its reason from errno.
std::optional<std::string> ReadFile(const std::string& path, std::string& reason) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    reason = "it is a folder";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Only a real read error counts here. For an empty file the insert sets failbit on `bytes`, not
  // on `in`, so the result is an empty string rather than a failure.
  if (in.bad()) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  return std::move(bytes).str();
}

// Info and any value outside the three cases both print as "note".
const char* SeverityName(TCheckSeverity severity) {
  switch (severity) {
    case TCheckSeverity::Error:
      return "error";
    case TCheckSeverity::Warning:
      return "warning";
    case TCheckSeverity::Info:
      break;
  }
  return "note";
}

std::string JsonString(std::string_view text) {
  static const char* hex = "0123456789abcdef";
  std::string out = "\"";
  for (char c : MakeValidUtf8(text)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += hex[byte >> 4];
      out += hex[byte & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

// An unreadable file is reported and skipped while the other files are still checked. It makes the
// exit code 2 even when other files had errors; otherwise the code is 1 if any problem has Error
// severity, else 0.
int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TCheckArgs a;
  if (!ReadArgs(args, a, err)) return 2;
  bool unreadable = false, anyError = false, firstJson = true;
  // A const flag that stays false for the whole run, passed where CheckDocument takes an
  // atomic<bool>.
  const std::atomic<bool> never{false};
  if (a.Json) out << "[";
  for (const std::string& file : a.Files) {
    std::string reason;
    std::optional<std::string> text = ReadFile(file, reason);
    if (!text) {
      err << "quorel-cli: cannot read " << file << ": " << reason << "\n";
      unreadable = true;
      continue;
    }
    // Each file gets its own copy, so its encoding, folder and name do not carry over to the next
    // file.
    TCheckOptions options = a.Options;
    const bool bom = text->starts_with(kUtf8ByteOrderMark);
    // The encoding choice sees the BOM, at most the first 1024 bytes (substr clamps shorter
    // texts), and whether the whole text is valid UTF-8. Any result other than enUtf8 is checked
    // as Windows-1252.
    options.Encoding =
        ChooseEncoding(bom, std::string_view(*text).substr(0, 1024), IsValidUtf8(*text)) == enUtf8
            ? TCheckEncoding::Utf8
            : TCheckEncoding::Windows1252;
    // The folder and name come from the absolute path, so a bare "page.htm" still gets the current
    // folder. Printed locations keep the file name as the user typed it.
    const std::filesystem::path path = std::filesystem::absolute(file);
    options.DocumentFolder = path.parent_path().string();
    options.DocumentName = path.filename().string();
    for (const TCheckProblem& p : CheckDocument(std::move(*text), options, never)) {
      anyError = anyError || p.Severity == TCheckSeverity::Error;
      if (a.Json) {
        // firstJson spans all files, so a comma goes before every object except the first in the
        // one array.
        out << (firstJson ? "\n" : ",\n") << "  {\"file\": " << JsonString(file)
            << ", \"line\": " << p.Line << ", \"column\": " << p.Column
            << ", \"severity\": " << JsonString(SeverityName(p.Severity))
            << ", \"message\": " << JsonString(p.Message) << ", \"rule\": " << JsonString(p.Rule)
            << "}";
        firstJson = false;
      } else {
        out << file << ":" << p.Line << ":" << p.Column << ": " << SeverityName(p.Severity) << ": "
            << p.Message << " [" << p.Rule << "]\n";
      }
    }
  }
  // An array with no problems prints as "[]"; otherwise the closing bracket goes on its own line.
  if (a.Json) out << (firstJson ? "]\n" : "\n]\n");
  return unreadable ? 2 : anyError ? 1 : 0;
}

}  // namespace quorel::cli
