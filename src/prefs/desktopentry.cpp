// Desktop entries: a string value escapes backslashes and control characters; "Exec" then quotes
// a word holding any character a shell would read, and doubles each "%".
#include "prefs/desktopentry.h"

#include <string_view>

#include "mimetypes.h"  // made by the build from the installed entry's list
#include "platform/applicationid.h"

namespace quorel {

namespace {

// Writes a backslash, newline, tab and carriage return as two-character sequences. A space stays
// plain, although UnescapeString also reads "\s" as a space.
std::string EscapeString(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A backslash at the very end is kept as it is. For example, "a\sb" gives "a b" and "\q" gives
// "q".
std::string UnescapeString(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    char next = text[++i];
    switch (next) {
      case 's':
        out += ' ';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        out += next;  // "\\" and anything unknown stand for the character itself
    }
  }
  return out;
}

// One argument of "Exec", before the string escaping.
std::string ExecWord(const std::string& word) {
  // Any of these characters puts the whole word in double quotes. An empty word is quoted too,
  // giving "".
  constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  std::string body;
  bool quote = word.empty();
  for (char c : word) {
    if (kReserved.find(c) != std::string_view::npos) quote = true;
    // "%" starts a field code such as the " %F" added after the program, so a literal one is
    // doubled.
    if (c == '%') {
      body += "%%";
    } else if (c == '"' || c == '`' || c == '$' || c == '\\') {
      body += '\\';
      body += c;
    } else {
      body += c;
    }
  }
  return quote ? '"' + body + '"' : body;
}

// Keeps the trailing slash: "/opt/q/quorel" gives "/opt/q/". A path with no slash gives an empty
// Path.
std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The first word of an unescaped "Exec" value.
std::string FirstExecWord(std::string_view exec) {
  // Undoes ExecWord after UnescapeString has run. In a quoted word, a backslash takes the next
  // character literally and "%%" becomes "%". An unquoted word ends at the first blank.
  size_t i = 0;
  while (i < exec.size() && (exec[i] == ' ' || exec[i] == '\t')) ++i;
  std::string word;
  bool quoted = i < exec.size() && exec[i] == '"';
  if (quoted) ++i;
  for (; i < exec.size(); ++i) {
    char c = exec[i];
    if (quoted && c == '"') break;
    if (!quoted && (c == ' ' || c == '\t')) break;
    if (quoted && c == '\\' && i + 1 < exec.size()) c = exec[++i];
    if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') ++i;
    word += c;
  }
  return word;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // A trailing "\r" is trimmed too, so an entry with CRLF line ends reads the same.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

std::string DesktopEntryText(const std::string& program) {
  const std::string id = platform::kApplicationId;
  std::string text = "[Desktop Entry]\n";
  text += "Version=1.0\n";  // the format version; everything used here is in 1.0
  text += "Type=Application\n";
  text += "Name=Quorel\n";
  text += "GenericName=HTML Editor\n";
  text += "Comment=Write web pages by hand\n";
  text += "Icon=" + id + "\n";
  // The program is quoted for "Exec" first and then string-escaped; DesktopEntryProgram undoes the
  // two steps in the opposite order. TryExec and Path are not shell words, so they are only
  // string-escaped.
  text += "Exec=" + EscapeString(ExecWord(program)) + " %F\n";
  text += "TryExec=" + EscapeString(program) + "\n";
  text += "Path=" + EscapeString(FolderOf(program)) + "\n";
  text += "Terminal=false\n";
  text += std::string("MimeType=") + kMimeTypes + "\n";
  text += "Categories=Development;WebDevelopment;\n";
  text += "StartupWMClass=" + id + "\n";
  return text;
}

std::string DesktopEntryProgram(const std::string& text) {
  bool inEntry = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line = Trimmed(std::string_view(text).substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      // Only keys inside the [Desktop Entry] group count, and any other group header ends it. The
      // first "Exec" found there is the one used.
      inEntry = line == "[Desktop Entry]";
      continue;
    }
    size_t equals = line.find('=');
    // The key is compared after trimming, so "Exec = x" matches too.
    if (!inEntry || equals == std::string_view::npos || Trimmed(line.substr(0, equals)) != "Exec")
      continue;
    return FirstExecWord(UnescapeString(Trimmed(line.substr(equals + 1))));
  }
  return {};
}

}  // namespace quorel
