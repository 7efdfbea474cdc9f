// The element scanner's tokenizer steps, one state at a time.
#include "markup/tagscanner.h"

#include <algorithm>
#include <cstring>

namespace quorel::markup {

namespace {

// The HTML space bytes; with At's line break past the end, a line's end also ends a name or a bare
// value.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// The byte after the line reads as its line break.
char At(std::string_view line, int x) { return x < static_cast<int>(line.size()) ? line[x] : '\n'; }

int FindByte(std::string_view line, int x, int limit, char c) {
  if (x >= limit) return -1;
  const void* found = std::memchr(line.data() + x, c, static_cast<size_t>(limit - x));
  return found ? static_cast<int>(static_cast<const char*>(found) - line.data()) : -1;
}

// Folds only the text side, so key must be lower case: "SCRIPT" matches "script".
bool SameNoCase(std::string_view text, std::string_view key) {
  if (text.size() != key.size()) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != key[i]) return false;
  }
  return true;
}

void StartTag(TLexState& s, TTagKind kind, int y, int start, int nameStart) {
  s.Mode = TScanMode::TagName;
  s.Kind = kind;
  s.Slash = false;
  s.Start = {y, start};
  s.NameStart = {y, nameStart};
}

// The name runs from NameStart on this same line to x. Up to 32 bytes it goes into ShortName, a
// longer one into LongName, which EndTag prefers.
void EndName(TLexState& s, std::string_view line, int y, int x) {
  const std::string_view name = line.substr(s.NameStart.X, x - s.NameStart.X);
  if (name.size() <= 32)
    s.ShortName.assign(name);
  else
    s.LongName = std::make_shared<const std::string>(name);
  s.NameEnd = {y, x};
  s.Mode = TScanMode::BeforeAttr;
}

// Builds the tag and puts the lexer back to text before the sink sees it. An opening tag counts as
// self-closing only when the last byte before its '>' was '/', as in "<br/>".
void EndTag(TLexState& s, TMarkupPlace end, bool ended, TTagSink& sink) {
  TMarkupTag tag;
  tag.Kind = s.Kind == TTagKind::Open && s.Slash ? TTagKind::SelfClosing : s.Kind;
  tag.Start = s.Start;
  tag.End = end;
  tag.NameStart = s.NameStart;
  tag.NameEnd = s.NameEnd;
  tag.Ended = ended;
  tag.Name = s.LongName ? *s.LongName : s.ShortName;
  s.Mode = TScanMode::Text;
  s.Slash = false;
  s.Raw = TRawKind::None;
  s.RawName.clear();
  // Dropped so that a later short name is not taken for this one.
  s.LongName.reset();
  std::string key = LowerName(tag.Name);
  const TElementKind kind = KindOf(key);
  // A raw-text element written self-closing is taken as its author meant it: without content.
  if (tag.Kind == TTagKind::Open && kind.Raw != TRawKind::None) {
    s.Mode = TScanMode::RawText;
    s.Raw = kind.Raw;
    s.RawName = key;
  }
  sink.OnTagEnded(tag, std::move(key), kind);
}

// What a "<" at i starts; returns where scanning goes on.
int AfterLess(TLexState& s, std::string_view line, int y, int i) {
  const char next = At(line, i + 1);
  if (IsAsciiLetter(next)) {
    StartTag(s, TTagKind::Open, y, i, i + 1);
    return i + 1;
  }
  if (next == '/') {
    const char first = At(line, i + 2);
    if (IsAsciiLetter(first)) {
      StartTag(s, TTagKind::Close, y, i, i + 2);
      return i + 2;
    }
    if (first == '>') return i + 3;  // "</>" is nothing at all
    s.Mode = TScanMode::BogusComment;
    return i + 2;
  }
  if (next == '!') {
    if (line.substr(i + 2, 2) == "--") {
      s.Mode = TScanMode::Comment;
      s.Run = 2;  // so that "<!-->" and "<!--->" end at once, as in a browser
      return i + 4;
    }
    if (line.substr(i + 2, 7) == "[CDATA[") {
      s.Mode = TScanMode::CData;
      s.Run = 0;
      return i + 9;
    }
    s.Mode = TScanMode::Declaration;
    return i + 2;
  }
  if (next == '?') {
    s.Mode = TScanMode::Declaration;
    return i + 2;
  }
  return i + 1;  // a "<" that starts nothing
}

// Jumps from '<' to '<' with memchr and returns as soon as the state leaves text, so that Scan
// hands the rest to the new state.
int ScanText(TLexState& s, std::string_view line, int y, int x, int limit) {
  while (x < limit) {
    const int i = FindByte(line, x, limit, '<');
    if (i < 0) return limit;
    x = AfterLess(s, line, y, i);
    if (s.Mode != TScanMode::Text) return x;
  }
  return x;
}

// True at "</" plus key in any case, followed by a space, '/', '>' or the line's end: "</SCRIPT>"
// ends a script, "</scripts>" does not.
bool IsRawEnd(std::string_view line, int i, std::string_view key) {
  const size_t nameAt = static_cast<size_t>(i) + 2;
  if (At(line, i + 1) != '/' || nameAt + key.size() > line.size()) return false;
  if (!SameNoCase(line.substr(nameAt, key.size()), key)) return false;
  const char after = At(line, static_cast<int>(nameAt + key.size()));
  return IsSpace(after) || after == '/' || after == '>';
}

// Every other '<' is content. At the matching end tag, it starts an ordinary closing tag whose
// name and '>' the tag steps then read.
int ScanRawText(TLexState& s, std::string_view line, int y, int x, int limit) {
  while (x < limit) {
    const int i = FindByte(line, x, limit, '<');
    if (i < 0) return limit;
    if (IsRawEnd(line, i, s.RawName)) {
      StartTag(s, TTagKind::Close, y, i, i + 2);
      return i + 2;
    }
    x = i + 1;
  }
  return x;
}

// A comment ends at "-->", CDATA at "]]>": `mark` is "-" or "]".
int ScanToMarks(TLexState& s, std::string_view line, int x, int limit, char mark) {
  // Run counts the marks just read, capped at 2, and lives in the state, so a split at the limit
  // keeps it. "--->" ends on its '>' because the third '-' leaves Run at 2; "-- >" does not end.
  while (x < limit) {
    const char c = line[x];
    if (c == mark) {
      s.Run = static_cast<uint8_t>(std::min(2, s.Run + 1));
      ++x;
      continue;
    }
    if (c == '>' && s.Run == 2) {
      s.Mode = TScanMode::Text;
      s.Run = 0;
      return x + 1;
    }
    s.Run = 0;
    const int i = FindByte(line, x + 1, limit, mark);
    if (i < 0) return limit;
    x = i;
  }
  return x;
}

int ScanToGreater(TLexState& s, std::string_view line, int x, int limit) {
  const int i = FindByte(line, x, limit, '>');
  if (i < 0) return limit;
  s.Mode = TScanMode::Text;
  return i + 1;
}

// One step inside a tag; returns the new x, or -1 - x when the tag ended at x.
int TagStep(TLexState& s, std::string_view line, int y, int x, int limit, TTagSink& sink) {
  const char c = line[x];
  switch (s.Mode) {
    // When the name reaches the limit, the state stays TagName and the next call reads on; the
    // name is cut from NameStart, so it comes out whole.
    case TScanMode::TagName: {
      int e = x;
      while (e < limit && !IsSpace(line[e]) && line[e] != '/' && line[e] != '>') ++e;
      if (e == limit) return limit;
      EndName(s, line, y, e);
      return e;
    }
    // Any byte but '/' clears the slash, so only a '/' right before '>' makes a tag self-closing:
    // "<a/ b>" stays an opening tag. A '=' before any attribute name is read as a name byte.
    case TScanMode::BeforeAttr:
    case TScanMode::AttrName:
      if (c == '>') {
        EndTag(s, {y, x + 1}, true, sink);
        return -1 - (x + 1);
      }
      if (c == '/') {
        s.Mode = TScanMode::BeforeAttr;
        s.Slash = true;
      } else if (c == '=' && s.Mode == TScanMode::AttrName) {
        s.Mode = TScanMode::BeforeValue;
        s.Slash = false;
      } else {
        if (!IsSpace(c)) s.Mode = TScanMode::AttrName;
        s.Slash = false;
      }
      return x + 1;
    // Spaces after '=' are skipped; a '>' here ends the tag with an empty value, as in "<a
    // href=>".
    case TScanMode::BeforeValue:
      if (c == '>') {
        EndTag(s, {y, x + 1}, true, sink);
        return -1 - (x + 1);
      }
      if (c == '"')
        s.Mode = TScanMode::ValueDouble;
      else if (c == '\'')
        s.Mode = TScanMode::ValueSingle;
      else if (!IsSpace(c))
        s.Mode = TScanMode::ValueBare;
      return x + 1;
    // A '>' inside quotes does not end the tag; without the closing quote in range, the value goes
    // on, over lines too.
    case TScanMode::ValueDouble:
    case TScanMode::ValueSingle: {
      const int i = FindByte(line, x, limit, s.Mode == TScanMode::ValueDouble ? '"' : '\'');
      if (i < 0) return limit;
      s.Mode = TScanMode::BeforeAttr;
      return i + 1;
    }
    // A bare value ends at a space or '>'. Its '/' does not set the slash, so "<a href=x/>" is an
    // opening tag.
    default: {  // ValueBare
      int e = x;
      while (e < limit && !IsSpace(line[e]) && line[e] != '>') ++e;
      if (e == limit) return limit;
      if (line[e] == '>') {
        EndTag(s, {y, e + 1}, true, sink);
        return -1 - (e + 1);
      }
      s.Mode = TScanMode::BeforeAttr;
      return e + 1;
    }
  }
}

}  // namespace

// Returns how far it read. It returns early when a tag ends, so the session's next step starts in
// the state that tag left, text or raw text.
int TTagScanner::Scan(TLexState& s, std::string_view line, int y, int x, int limit,
                      TTagSink& sink) {
  switch (s.Mode) {
    case TScanMode::Text:
      return ScanText(s, line, y, x, limit);
    case TScanMode::RawText:
      return ScanRawText(s, line, y, x, limit);
    case TScanMode::Comment:
      return ScanToMarks(s, line, x, limit, '-');
    case TScanMode::CData:
      return ScanToMarks(s, line, x, limit, ']');
    case TScanMode::Declaration:
    case TScanMode::BogusComment:
      return ScanToGreater(s, line, x, limit);
    default:
      while (x < limit) {
        const int next = TagStep(s, line, y, x, limit, sink);
        if (next < 0) return -1 - next;
        x = next;
      }
      return x;
  }
}

// A name ends at the line's end and a bare value at the break. Run and Slash are cleared, so "--"
// at one line's end with ">" on the next does not end a comment, and a '/' before the break does
// not make a tag self-closing.
void TTagScanner::EndLine(TLexState& s, std::string_view line, int y) {
  switch (s.Mode) {
    case TScanMode::TagName:
      EndName(s, line, y, static_cast<int>(line.size()));
      break;
    case TScanMode::ValueBare:
      s.Mode = TScanMode::BeforeAttr;
      break;
    case TScanMode::Comment:
    case TScanMode::CData:
      s.Run = 0;
      break;
    default:
      break;
  }
  s.Slash = false;
}

// Reports a tag only when the lexer is inside one: Ended is false, and its end is at the last
// line's end. A comment or raw text left open reports nothing.
void TTagScanner::Finish(TLexState& s, std::string_view line, int y, TTagSink& sink) {
  if (!s.InTag()) return;
  if (s.Mode == TScanMode::TagName) EndName(s, line, y, static_cast<int>(line.size()));
  EndTag(s, {y, static_cast<int>(line.size())}, false, sink);
}

// BogusComment reads as Comment; raw text reads as Script, Style or RawText by its kind.
TMarkupContext ContextOf(const TLexState& s) {
  switch (s.Mode) {
    case TScanMode::Text:
      return TMarkupContext::Text;
    case TScanMode::RawText:
      return s.Raw == TRawKind::Script  ? TMarkupContext::Script
             : s.Raw == TRawKind::Style ? TMarkupContext::Style
                                        : TMarkupContext::RawText;
    case TScanMode::TagName:
      return TMarkupContext::TagName;
    case TScanMode::BeforeAttr:
    case TScanMode::AttrName:
    case TScanMode::BeforeValue:
      return TMarkupContext::InsideTag;
    case TScanMode::ValueDouble:
    case TScanMode::ValueSingle:
    case TScanMode::ValueBare:
      return TMarkupContext::AttributeValue;
    case TScanMode::Comment:
    case TScanMode::BogusComment:
      return TMarkupContext::Comment;
    case TScanMode::CData:
      return TMarkupContext::CData;
    case TScanMode::Declaration:
      return TMarkupContext::Declaration;
  }
  return TMarkupContext::Text;
}

}  // namespace quorel::markup
