// The commands of quorel-cli.
#include "commands.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>

#include "checkcommand.h"
#include "codecs/imagetag.h"
#include "engine/memosource.h"
#include "grepcommand.h"
#include "importcommand.h"
#include "richtext/exportwalk.h"
#include "syntax/htmlscheme.h"
#include "syntax/syntaxparser.h"
#include "syntax/tokendump.h"

namespace quorel::cli {

// When true, Export and Colour hand their store and parser to LeftStore and LeftParser instead of
// freeing them.
bool EndsAfterCommand = false;
// What a command left for the end of the process (see EndsAfterCommand).
TMemoSource* LeftStore = nullptr;
// Only assigned in this file; nothing here deletes it or LeftStore.
TSyntaxParser* LeftParser = nullptr;

namespace {

// Printed to err after a usage mistake and to out for --help.
const char* kUsage =
    "usage: quorel-cli <command> [arguments]\n"
    "       quorel-cli --help | --version\n"
    "commands:\n"
    "  resave IN OUT [--out-format windows|mac|unix] [--clean]\n"
    "      load IN as the editor does and save it to OUT: every byte kept unless --clean\n"
    "      expands tabs, trims trailing blanks and ends lines alike; --out-format sets every\n"
    "      line end\n"
    "  tokens [--scheme SCHEME.sch] [--text] [--urls] FILE\n"
    "      colour FILE with the built-in HTML scheme or the scheme file; print each line's end\n"
    "      state and style runs (with --text: each run's text instead of its length; with\n"
    "      --urls: web and mail addresses marked with style 12, as the editor marks them)\n"
    "  colour [--scheme SCHEME.sch] FILE\n"
    "      load FILE and colour every line as an export does, then print the line count: the\n"
    "      floor an export's time is measured against\n"
    "  scheme IN.sch OUT.sch\n"
    "      read a scheme file and write it again as the editor writes schemes\n"
    "  imgtag [--alt TEXT] [--spaces REPLACEMENT] PATH\n"
    "      print the IMG tag Insert Other would insert for the picture PATH (Alt: its file\n"
    "      name; with --spaces: spaces in the path replaced)\n"
    "  export --html|--rtf [--scheme SCHEME.sch] IN OUT\n"
    "      write IN as an HTML page or an RTF document with the colours and fonts the editor\n"
    "      shows it with (the built-in HTML scheme or the scheme file)\n"
    "  import --rtf|--html [--styles] IN OUT\n"
    "      read IN as the editor's import does into an empty document and write its text; with\n"
    "      --styles keep the formatting and write each run with its font, size, styles and "
    "colours\n"
    "  grep [--regex|--pcre] [--case] [--words] [--replace TEXT] PATTERN FILE\n"
    "      print every match as line:column:length (from 1); exit 1 when none, 2 on a bad "
    "pattern\n"
    "      --regex: the classic pattern syntax; --pcre: the Perl-compatible one\n"
    "      --replace: print the file with every match replaced by TEXT, as Replace All does\n"
    "      ($1..$9, ${name}, $0 and $$ stand for the match's groups with --pcre)\n"
    "  grep -r [--regex|--pcre] [--case] [--words] [--mask M] [--no-subfolders] PATTERN FOLDER\n"
    "      search the files of FOLDER and its subfolders as Find in Files does and print every\n"
    "      match as file:line:column:length (line and column from 1, as the editor counts\n"
    "      them), sorted by file; --mask: file masks such as \"*.htm;*.css\" (the editor's\n"
    "      document types by default); binary files and files over 50 MB are skipped and\n"
    "      counted on stderr; exit 1 when nothing matched, 2 on an error\n"
    "  check [--format text|json] [--access 0-3] [--off RULE]... FILE...\n"
    "      check each page's markup, pictures, links and accessibility; print each problem as\n"
    "      file:line:col: error|warning|note: message [rule], or a JSON array; exit 1 when\n"
    "      there is an error, 2 when a file cannot be read\n";

// The built-in HTML scheme, or the scheme file when one is named; false after saying why when
// the file cannot be read.
bool PrepareParser(TSyntaxParser& parser, const std::string& schemeFile, std::ostream& err) {
  // The built-in HTML scheme is always built first, and a named scheme file is then loaded into
  // that same scheme. An empty name means the built-in scheme only. An exception from loading
  // becomes a message and false, and every caller then exits with 1.
  BuildHtmlScheme(parser.SyntaxScheme());
  parser.SetDefaultAttr(HtmlDefaultAttr());
  try {
    if (!schemeFile.empty()) parser.SyntaxScheme().LoadFromFile(schemeFile);
  } catch (const std::exception& e) {
    err << "quorel-cli: cannot read the scheme " << schemeFile << ": " << e.what() << "\n";
    return false;
  }
  return true;
}

// Names must match exactly, so "Unix" is rejected. On a miss, `format` is left as it was.
bool ParseOutFormat(const std::string& name, TOutFormatType& format) {
  static const std::map<std::string, TOutFormatType> formats = {
      {"windows", ofWindows}, {"mac", ofMac}, {"unix", ofUnix}};
  auto it = formats.find(name);
  if (it == formats.end()) return false;
  format = it->second;
  return true;
}

// Argument mistakes exit with 2, while load or save failures exit with 1.
int Resave(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  std::vector<std::string> files;
  std::optional<TOutFormatType> format;  // the file's own line ends unless one is asked for
  bool clean = false;  // the old loading rules: tabs expanded, blanks trimmed, one line end
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--clean") {
      clean = true;
    } else if (args[i] == "--out-format") {
      format.emplace();
      // "--out-format" as the last argument, or followed by an unknown name, ends with 2.
      if (i + 1 >= args.size() || !ParseOutFormat(args[i + 1], *format)) {
        err << "quorel-cli: --out-format needs one of windows, mac, unix\n";
        return 2;
      }
      ++i;
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2) {
    err << "quorel-cli: resave needs an input and an output file\n" << kUsage;
    return 2;
  }
  TMemoSource store;
  store.SetKeepAsWritten(!clean);
  try {
    store.LoadFromFile(files[0]);
  } catch (const std::exception& e) {
    err << "quorel-cli: cannot load " << files[0] << ": " << e.what() << "\n";
    return 1;
  }
  // Without "--out-format", the store saves with whatever line-end format it holds after loading.
  if (format) store.SetOutFormat(*format);
  try {
    store.SaveToFile(files[1]);
  } catch (const std::exception& e) {
    err << "quorel-cli: cannot save " << files[1] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}

// A "--scheme" with nothing after it is taken as a file name, which makes two files and so a usage
// error.
int Tokens(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string schemeFile;
  bool withText = false, urls = false;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--scheme" && i + 1 < args.size())
      schemeFile = args[++i];
    else if (args[i] == "--text")
      withText = true;
    else if (args[i] == "--urls")
      urls = true;
    else
      files.push_back(args[i]);
  }
  if (files.size() != 1) {
    err << "quorel-cli: tokens needs one file\n" << kUsage;
    return 2;
  }
  TSyntaxParser parser;
  if (!PrepareParser(parser, schemeFile, err)) return 1;
  TMemoSource store;
  try {
    store.LoadFromFile(files[0]);
  } catch (const std::exception& e) {
    err << "quorel-cli: cannot load " << files[0] << ": " << e.what() << "\n";
    return 1;
  }
  // The store keeps a plain pointer to the parser on the stack. The pointer is cleared once the
  // dump is written.
  store.SetSyntaxParser(&parser);
  store.SetHighlightUrls(urls);
  WriteTokenDump(store, out, withText);
  store.SetSyntaxParser(nullptr);
  // Exits with 1 when writing to `out` failed.
  return out ? 0 : 1;
}

// If both "--html" and "--rtf" are given, the last one wins.
int Export(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  std::string schemeFile, format;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--scheme" && i + 1 < args.size())
      schemeFile = args[++i];
    else if (args[i] == "--html" || args[i] == "--rtf")
      format = args[i];
    else
      files.push_back(args[i]);
  }
  if (format.empty() || files.size() != 2) {
    err << "quorel-cli: export needs --html or --rtf, an input and an output file\n" << kUsage;
    return 2;
  }
  // Parser and store live on the heap so that they can be released to LeftParser and LeftStore
  // below.
  auto ownParser = std::make_unique<TSyntaxParser>();
  TSyntaxParser& parser = *ownParser;
  if (!PrepareParser(parser, schemeFile, err)) return 1;
  auto ownStore = std::make_unique<TMemoSource>();
  TMemoSource& store = *ownStore;
  store.SetName("MemoSource1");
  try {
    store.LoadFromFile(files[0]);
  } catch (const std::exception& e) {
    err << "quorel-cli: cannot load " << files[0] << ": " << e.what() << "\n";
    return 1;
  }
  store.SetSyntaxParser(&parser);
  // The main window's view, syntax colours on.
  TTextStyles named;
  TExportSource source;
  source.Store = &store;
  source.Font = MainViewFont();
  source.Color = clWindow;
  source.TextStyles = &named;
  // The page title is the store's name as read after loading.
  source.Title = store.Name();
  // An export failure only sets the code, so the store and parser still go through the handling
  // below.
  int code = 0;
  try {
    if (format == "--html")
      ExportHtmlFile(source, files[1]);
    else
      ExportRtfFile(source, files[1]);
  } catch (const std::exception& e) {
    err << "quorel-cli: cannot export to " << files[1] << ": " << e.what() << "\n";
    code = 1;
  }
  // The parser is not detached on this path: the store keeps pointing at it, and both stay alive
  // together.
  if (EndsAfterCommand) {
    // Freeing every line and its colours one by one took longer than writing the export; kept
    // where a static can reach them, they go with the process.
    LeftStore = ownStore.release();
    LeftParser = ownParser.release();
    return code;
  }
  // ownStore was declared after ownParser, so it is destroyed first; the parser pointer is cleared
  // before that happens.
  store.SetSyntaxParser(nullptr);
  return code;
}

int Colour(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string schemeFile;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--scheme" && i + 1 < args.size())
      schemeFile = args[++i];
    else
      files.push_back(args[i]);
  }
  if (files.size() != 1) {
    err << "quorel-cli: colour needs one file\n" << kUsage;
    return 2;
  }
  auto ownParser = std::make_unique<TSyntaxParser>();
  if (!PrepareParser(*ownParser, schemeFile, err)) return 1;
  auto ownStore = std::make_unique<TMemoSource>();
  try {
    ownStore->LoadFromFile(files[0]);
  } catch (const std::exception& e) {
    err << "quorel-cli: cannot load " << files[0] << ": " << e.what() << "\n";
    return 1;
  }
  ownStore->SetSyntaxParser(ownParser.get());
  // Each line's colours asked for in turn, as the export walk asks for them.
  size_t styled = 0;
  // Sums the sizes returned by GetLineColors for every line in order. Three lines with sizes 10, 0
  // and 5 print "3 lines, 15 characters coloured".
  for (int y = 0; y < ownStore->LineCount(); ++y) styled += ownStore->GetLineColors(y).size();
  out << ownStore->LineCount() << " lines, " << styled << " characters coloured\n";
  if (EndsAfterCommand) {
    // As after an export: the lines go with the process instead of being freed one by one.
    LeftStore = ownStore.release();
    LeftParser = ownParser.release();
    return 0;
  }
  ownStore->SetSyntaxParser(nullptr);
  return 0;
}

// "--alt" with an empty value still counts as given, so the Alt text is empty instead of the file
// name. "--spaces" turns FileNameSpaces off and sets the replacement text.
int ImgTag(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TImageTagOptions options;
  std::optional<std::string> alt;
  std::vector<std::string> paths;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--alt" && i + 1 < args.size()) {
      alt = args[++i];
    } else if (args[i] == "--spaces" && i + 1 < args.size()) {
      options.FileNameSpaces = false;
      options.SpaceReplacement = args[++i];
    } else {
      paths.push_back(args[i]);
    }
  }
  if (paths.size() != 1) {
    err << "quorel-cli: imgtag needs one picture\n" << kUsage;
    return 2;
  }
  const std::string& path = paths[0];
  // The picture file is measured by MeasurePictureFile before the tag is built.
  out << ImageTag(path, alt.value_or(BareFileName(path)), options, MeasurePictureFile(path))
      << "\n";
  return out ? 0 : 1;
}

// Takes no options: exactly IN and OUT. Load and save share one try block, so a load failure
// writes nothing, and the message printed is e.what() alone.
int Scheme(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  if (args.size() != 2) {
    err << "quorel-cli: scheme needs an input and an output file\n" << kUsage;
    return 2;
  }
  TSyntaxScheme scheme;
  try {
    scheme.LoadFromFile(args[0]);
    scheme.SaveToFile(args[1]);
  } catch (const std::exception& e) {
    err << "quorel-cli: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

// The font Export uses for the main view: Courier New, size 8, black.
TFont MainViewFont() {
  TFont font;
  font.Name = "Courier New";
  font.SetSize(8);
  font.Color = clBlack;
  return font;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  using TCommand =
      std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)>;
  // Built once on the first call. Lookup is by exact name.
  static const std::map<std::string, TCommand> commands = {
      {"resave", Resave}, {"scheme", Scheme}, {"tokens", Tokens},
      {"grep", Grep},     {"export", Export}, {"import", Import},
      {"imgtag", ImgTag}, {"colour", Colour}, {"check", Check}};
  // With no arguments, usage goes to err and the exit code is 2; "--help" or "-h" prints it to out
  // with 0.
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    (args.empty() ? err : out) << kUsage;
    return args.empty() ? 2 : 0;
  }
  if (args[0] == "--version" || args[0] == "-v") {
    out << "quorel-cli " << QUOREL_VERSION << "\n";
    return 0;
  }
  auto it = commands.find(args[0]);
  if (it == commands.end()) {
    // An unknown first argument that starts with "-" is called an option, anything else a command.
    err << "quorel-cli: unknown " << (args[0].starts_with("-") ? "option '" : "command '")
        << args[0] << "'\n"
        << kUsage;
    return 2;
  }
  // The command sees the arguments after its own name.
  return it->second(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
}

}  // namespace quorel::cli
