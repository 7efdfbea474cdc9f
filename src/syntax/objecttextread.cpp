// Reading the object text notation into its syntax tree.
#include <cstdint>

#include "engine/vrelerror.h"
#include "platform/translate.h"
#include "syntax/objecttext.h"
#include "syntax/schemevalues.h"

namespace quorel {

namespace {

// Deeper nesting than any scheme needs is refused rather than risking the stack.
constexpr int kMaxDepth = 64;

// lxChar is any single character that starts no other token, such as = [ ] ( ) < > { } , . : or +.
enum TLexToken { lxEnd, lxSymbol, lxString, lxInteger, lxFloat, lxChar };

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
// This must only be called with a hex digit; OR-ing with 0x20 turns A to F into lowercase, so 'B'
// becomes 'b' and gives 11.
int HexValue(char c) { return IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

class TLexer {
 public:
  // The first token is read at once, so the lexer always holds the current token and Kind, Text
  // and Line are valid from the start.
  explicit TLexer(std::string_view text) : text_(text) { Next(); }

  TLexToken Kind() const { return kind_; }
  char Char() const { return char_; }
  const std::string& Text() const { return token_; }
  int Line() const { return tokenLine_; }

  // The line given is that of the current token, not the position the scan has reached.
  [[noreturn]] void Error(const std::string& message) const {
    throw EVrelError(
        Arg(Translate("SyntaxScheme", "%1 on line %2"), {message, std::to_string(tokenLine_)}));
  }

  bool Is(char c) const { return kind_ == lxChar && char_ == c; }
  bool SymbolIs(std::string_view word) const {
    return kind_ == lxSymbol && SameIdent(token_, word);
  }

  // Each case calls Error, which never returns, so no case falls into the next.
  void Check(TLexToken kind) const {
    if (kind_ == kind) return;
    switch (kind) {
      case lxSymbol:
        Error(Translate("SyntaxScheme", "Identifier expected"));
      case lxString:
        Error(Translate("SyntaxScheme", "String expected"));
      case lxInteger:
      case lxFloat:
        Error(Translate("SyntaxScheme", "Number expected"));
      default:
        Error(Translate("SyntaxScheme", "Invalid property value"));
    }
  }
  void CheckChar(char c) const {
    if (!Is(c)) Error(Arg(Translate("SyntaxScheme", "''%1'' expected"), {std::string(1, c)}));
  }
  void CheckSymbol(std::string_view word) const {
    if (!SymbolIs(word)) Error(Arg(Translate("SyntaxScheme", "%1 expected"), {word}));
  }

  void Next() {
    SkipBlanks();
    // The line is taken after the blanks are skipped, so it is the line on which the token itself
    // begins.
    tokenLine_ = line_;
    token_.clear();
    if (pos_ >= text_.size()) {
      kind_ = lxEnd;
      char_ = '\0';
      return;
    }
    char c = text_[pos_];
    // A symbol starts with a letter or underscore and goes on through letters and digits, so
    // "Font2" is one symbol.
    if (IsLetter(c)) {
      size_t start = pos_;
      while (pos_ < text_.size() && (IsLetter(text_[pos_]) || IsDigit(text_[pos_]))) ++pos_;
      token_.assign(text_.substr(start, pos_ - start));
      kind_ = lxSymbol;
    } else if (c == '\'' || c == '#') {
      ReadString();
      kind_ = lxString;
    } else if (c == '$' && pos_ + 1 < text_.size() && IsHexDigit(text_[pos_ + 1])) {
      size_t start = pos_++;
      while (pos_ < text_.size() && IsHexDigit(text_[pos_])) ++pos_;
      token_.assign(text_.substr(start, pos_ - start));
      kind_ = lxInteger;
    } else if (IsDigit(c) || (c == '-' && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1]))) {
      size_t start = pos_++;
      while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
      kind_ = lxInteger;
      while (pos_ < text_.size() &&
             (IsDigit(text_[pos_]) || text_[pos_] == '.' || text_[pos_] == 'e' ||
              text_[pos_] == 'E' || text_[pos_] == '+' || text_[pos_] == '-')) {
        ++pos_;
        kind_ = lxFloat;
      }
      token_.assign(text_.substr(start, pos_ - start));
    } else {
      // Any other character becomes a one-character token, so the parser can test it with Is or
      // CheckChar.
      kind_ = lxChar;
      char_ = c;
      token_.assign(1, c);
      ++pos_;
    }
  }

  // "{" hexadecimal digit pairs "}", read from just after the "{" token.
  std::string ReadBinary() {
    // The caller's current token is the "{", and pos_ already stands just past it; blanks may come
    // between pairs but not inside one, so "{0A ff}" gives the two bytes 10 and 255.
    std::string bytes;
    for (;;) {
      SkipBlanks();
      if (pos_ >= text_.size()) Error(Translate("SyntaxScheme", "Invalid binary value"));
      if (text_[pos_] == '}') {
        ++pos_;
        // Next reads the token after the "}", leaving the lexer one token ahead as every other
        // value does.
        Next();
        return bytes;
      }
      if (pos_ + 1 >= text_.size() || !IsHexDigit(text_[pos_]) || !IsHexDigit(text_[pos_ + 1]))
        Error(Translate("SyntaxScheme", "Invalid binary value"));
      bytes.push_back(static_cast<char>(HexValue(text_[pos_]) * 16 + HexValue(text_[pos_ + 1])));
      pos_ += 2;
    }
  }

 private:
  // A line break counts as one line whether it is LF, CR LF or a lone CR: a CR followed by LF is
  // not counted, and the LF after it is.
  void SkipBlanks() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\n' || (c == '\r' && (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '\n')))
        ++line_;
      // Every control character counts as a blank, as a line break or tab does; a zero byte is
      // not taken for the end of the text.
      if (static_cast<unsigned char>(c) > ' ' || c == '\0') return;
      ++pos_;
    }
  }

  // Quoted pieces and "#" codes side by side.
  void ReadString() {
    // The pieces are joined into one token, so 'ab'#13#$0A'c' gives the bytes a, b, 13, 10 and c.
    for (;;) {
      if (pos_ >= text_.size()) return;
      char c = text_[pos_];
      if (c == '#') {
        ++pos_;
        uint32_t code = 0;
        size_t digits = 0;
        bool hex = pos_ < text_.size() && text_[pos_] == '$';
        if (hex) ++pos_;
        while (pos_ < text_.size() && (hex ? IsHexDigit(text_[pos_]) : IsDigit(text_[pos_]))) {
          code = code * (hex ? 16 : 10) +
                 static_cast<uint32_t>(hex ? HexValue(text_[pos_]) : text_[pos_] - '0');
          ++pos_;
          // A code beyond one byte is no character of an 8-bit text.
          if (++digits > 8 || code > 255)
            Error(Translate("SyntaxScheme", "Invalid string constant"));
        }
        // A '#' with no digits after it is an error.
        if (digits == 0) Error(Translate("SyntaxScheme", "Invalid string constant"));
        token_.push_back(static_cast<char>(code));
      } else if (c == '\'') {
        ++pos_;
        for (;;) {
          // A quoted piece must close on the line where it opened.
          if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r')
            Error(Translate("SyntaxScheme", "Invalid string constant"));
          if (text_[pos_] == '\'') {
            ++pos_;
            // A doubled quote inside a piece stands for one quote, so 'it''s' gives it's; a single
            // quote ends the piece.
            if (pos_ >= text_.size() || text_[pos_] != '\'') break;
          }
          token_.push_back(text_[pos_++]);
        }
      } else {
        // The scan stops at the first character that is neither a quote nor a '#', which the next
        // call to Next then reads.
        return;
      }
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
  int tokenLine_ = 1;
  TLexToken kind_ = lxEnd;
  char char_ = '\0';
  std::string token_;
};

class TTreeReader {
 public:
  explicit TTreeReader(std::string_view text) : lex_(text) {}

  // Depth grows by one for each child object and each value nested in a property, so too deep a
  // text ends in an error rather than in deep recursion.
  TTextObject Object(int depth) {
    if (depth > kMaxDepth) lex_.Error(Translate("SyntaxScheme", "Invalid property value"));
    TTextObject object;
    if (lex_.SymbolIs("inherited"))
      object.Inherited = true;
    else
      lex_.CheckSymbol("object");
    lex_.Next();
    lex_.Check(lxSymbol);
    object.ClassName = lex_.Text();
    lex_.Next();
    // With a colon the first symbol is the object's name and the second its class: "object Main:
    // TPanel" gives ObjectName Main and ClassName TPanel.
    if (lex_.Is(':')) {
      lex_.Next();
      lex_.Check(lxSymbol);
      object.ObjectName = object.ClassName;
      object.ClassName = lex_.Text();
      lex_.Next();
    }
    OrderModifier();
    // Properties come first and children after them, so once a child has begun, anything before
    // "end" must be another object, and a property there is an error.
    while (!lex_.SymbolIs("end") && !lex_.SymbolIs("object") && !lex_.SymbolIs("inherited"))
      object.Properties.push_back(Property(depth));
    while (!lex_.SymbolIs("end")) object.Children.push_back(Object(depth + 1));
    // This consumes "end"; at the end of the text the child loop instead calls Object, which fails
    // on its "object" check, so a missing "end" is reported rather than looped on.
    lex_.Next();
    return object;
  }

 private:
  // "[" integer "]", read and ignored.
  void OrderModifier() {
    // Nothing but an opening bracket starts a modifier, so it is optional.
    if (!lex_.Is('[')) return;
    lex_.Next();
    lex_.Check(lxInteger);
    lex_.Next();
    lex_.CheckChar(']');
    lex_.Next();
  }

  // The property's line is that of its name, and a dotted name such as "Font.Style" is joined into
  // one string.
  TTextProperty Property(int depth) {
    TTextProperty p;
    lex_.Check(lxSymbol);
    p.Line = lex_.Line();
    p.Name = lex_.Text();
    lex_.Next();
    while (lex_.Is('.')) {
      lex_.Next();
      lex_.Check(lxSymbol);
      p.Name += '.';
      p.Name += lex_.Text();
      lex_.Next();
    }
    lex_.CheckChar('=');
    lex_.Next();
    // The value is read one level deeper than the object that holds it.
    p.Value = Value(depth + 1);
    return p;
  }

  TTextValue Value(int depth) {
    if (depth > kMaxDepth) lex_.Error(Translate("SyntaxScheme", "Invalid property value"));
    TTextValue v;
    v.Line = lex_.Line();
    switch (lex_.Kind()) {
      case lxString:
        v.Kind = TTextValue::vkString;
        v.Text = lex_.Text();
        lex_.Next();
        // Strings joined by '+' become one value, so 'ab' + 'cd' gives abcd.
        while (lex_.Is('+')) {
          lex_.Next();
          lex_.Check(lxString);
          v.Text += lex_.Text();
          lex_.Next();
        }
        return v;
      case lxSymbol:
        v.Kind = TTextValue::vkIdent;
        v.Text = lex_.Text();
        lex_.Next();
        // A dotted identifier is joined the same way a dotted property name is.
        while (lex_.Is('.')) {
          lex_.Next();
          lex_.Check(lxSymbol);
          v.Text += '.';
          v.Text += lex_.Text();
          lex_.Next();
        }
        return v;
      case lxInteger:
      case lxFloat:
        // Numbers are kept as their text; nothing here converts them or checks their range.
        v.Kind = lex_.Kind() == lxInteger ? TTextValue::vkInteger : TTextValue::vkFloat;
        v.Text = lex_.Text();
        lex_.Next();
        return v;
      case lxChar:
        break;
      // The text ended where a value was due.
      case lxEnd:
        lex_.Error(Translate("SyntaxScheme", "Invalid property value"));
    }
    switch (lex_.Char()) {
      // A set holds symbols, strings or integers separated by commas, as in [fsBold, fsItalic];
      // "[]" gives an empty set.
      case '[':
        v.Kind = TTextValue::vkSet;
        lex_.Next();
        if (!lex_.Is(']')) {
          for (;;) {
            // Check is reached only for a token that is neither an integer nor a string, so
            // anything but a symbol fails with "Identifier expected".
            if (lex_.Kind() != lxInteger && lex_.Kind() != lxString) lex_.Check(lxSymbol);
            TTextValue member;
            member.Kind = lex_.Kind() == lxSymbol   ? TTextValue::vkIdent
                          : lex_.Kind() == lxString ? TTextValue::vkString
                                                    : TTextValue::vkInteger;
            member.Text = lex_.Text();
            member.Line = lex_.Line();
            v.Items.push_back(std::move(member));
            lex_.Next();
            if (lex_.Is(']')) break;
            lex_.CheckChar(',');
            lex_.Next();
          }
        }
        // This consumes the closing bracket; for an empty set it is the bracket tested just above.
        lex_.Next();
        return v;
      // List items follow one another with no separator; if the text ends first, Value fails on
      // lxEnd, so the loop cannot run on forever.
      case '(':
        v.Kind = TTextValue::vkList;
        lex_.Next();
        while (!lex_.Is(')')) v.Items.push_back(Value(depth + 1));
        lex_.Next();
        return v;
      case '{':
        v.Kind = TTextValue::vkBinary;
        // ReadBinary consumes the closing brace and reads the next token itself, so no Next
        // follows here.
        v.Text = lex_.ReadBinary();
        return v;
      // A collection is "<", then items each made of "item", an optional order modifier,
      // properties and "end", then ">"; Property adds the extra level of depth.
      case '<':
        v.Kind = TTextValue::vkCollection;
        lex_.Next();
        while (!lex_.Is('>')) {
          lex_.CheckSymbol("item");
          lex_.Next();
          OrderModifier();
          std::vector<TTextProperty> item;
          while (!lex_.SymbolIs("end")) item.push_back(Property(depth));
          lex_.Next();
          v.CollectionItems.push_back(std::move(item));
        }
        lex_.Next();
        return v;
      default:
        lex_.Error(Translate("SyntaxScheme", "Invalid property value"));
    }
  }

  TLexer lex_;
};

}  // namespace

// Exactly one top-level object is read, and any text after its "end" is not examined.
TTextObject ParseObjectText(std::string_view text) {
  TTreeReader reader(text);
  return reader.Object(0);
}

}  // namespace quorel
