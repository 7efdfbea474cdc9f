// Fuzz target for the RTF and HTML writers: any text, coloured by the built-in HTML scheme, is
// exported both ways, and the program's own importers read each export back to the text that
// was exported: the stored lines for RTF (tabs as tabs), the lines as shown for HTML. So every
// byte of the text is escaped where the format needs it, and the output is of the one
// character set the reader takes it for.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/memosource.h"
#include "engine/utf8.h"
#include "richtext/exportwalk.h"
#include "richtext/htmlimporter.h"
#include "richtext/rtfimporter.h"
#include "syntax/htmlscheme.h"
#include "syntax/syntaxparser.h"

namespace {

using namespace quorel;

// The text the importer hands over, lines joined by LF.
std::string ReadBack(TVrelImporter& importer, std::string_view exported, bool utf8) {
  std::string text;
  importer.Utf8 = utf8;
  importer.OnPiece = [&](TImportPieceKind kind, std::string_view piece, const TImportAttributes&) {
    if (kind == ipText) text.append(piece);
    if (kind == ipLineBreak) text += '\n';
    if (kind == ipTab) text += '\t';
  };
  importer.Import(exported);
  return text;
}

// The lines joined by LF, without the control characters other than tab, which the readers
// take for no text; in a UTF-8 document a stray byte (one that begins no character) is read
// back as the character it stands for in Windows-1252.
template <typename Line>
std::string Joined(const TMemoSource& store, Line line) {
  std::string text;
  for (int y = 0; y < store.LineCount(); ++y) {
    if (y > 0) text += '\n';
    for (char c : store.IsUtf8() ? MakeValidUtf8(line(y)) : line(y))
      if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') text += c;
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  TSyntaxParser parser;
  BuildHtmlScheme(parser.SyntaxScheme());
  parser.SetDefaultAttr(HtmlDefaultAttr());
  TMemoSource store;
  store.LoadFromBuffer(input);
  store.SetSyntaxParser(&parser);
  TTextStyles named;
  TExportSource source;
  source.Store = &store;
  source.TextStyles = &named;
  source.Font.Name = "Courier New";
  source.Font.SetSize(10);
  source.Title = "Fuzz";
  const bool utf8 = store.IsUtf8();

  TVrelRtfImporter rtf;
  const std::string rtfText = ReadBack(rtf, ExportRtf(source), utf8);
  if (rtfText != Joined(store, [&](int y) { return store.RawLine(y); })) __builtin_trap();

  TVrelHTMLImporter html;
  const std::string htmlText = ReadBack(html, ExportHtml(source), utf8);
  if (htmlText != Joined(store, [&](int y) { return store.Line(y); })) __builtin_trap();
  store.SetSyntaxParser(nullptr);
  return 0;
}
