// The HTML elements of a document as the caret needs them: which tag the caret is in, the tag
// that partners it, the element around a place, and what may be completed there. Reads the
// store's lines through TMarkupText, so it is tested on plain strings and runs on the store.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorel {

// The lines the element scanner reads. Line y's text without its line end; x is a byte offset.
class TMarkupText {
 public:
  virtual ~TMarkupText() = default;
  virtual int LineCount() const = 0;
  virtual std::string_view Line(int y) const = 0;
};

// A place in the text: line and byte offset.
struct TMarkupPlace {
  int Y = 0;
  int X = 0;
  auto operator<=>(const TMarkupPlace&) const = default;
};

enum class TTagKind { Open, Close, SelfClosing };

// One tag as written: from its "<" to one past its ">" (or to where the text ends when it is
// never ended), and its name as written (case kept) with where the name stands.
struct TMarkupTag {
  TTagKind Kind = TTagKind::Open;
  TMarkupPlace Start;      // the "<"
  TMarkupPlace End;        // one past the ">"
  TMarkupPlace NameStart;  // first byte of the name (after "<" or "</")
  TMarkupPlace NameEnd;    // one past the name
  bool Ended = true;       // false when the text ends before its ">"
  std::string Name;        // as written
  bool operator==(const TMarkupTag&) const = default;
};

// What a tag's partner search found.
enum class TPartnerStatus {
  Matched,   // Partner holds the other tag of the element
  Unclosed,  // an opening tag that nothing closes (nor may be left open)
  Stray,     // a closing tag that closes nothing
  Implicit,  // an opening tag whose end tag may be left out and is (p, li, td, ...)
  Empty,     // a void element (br, img, ...) or a self-closing tag: no partner by nature
  TooFar,    // the search stopped at its budget before it found an answer
};

struct TPartner {
  TPartnerStatus Status = TPartnerStatus::TooFar;
  std::optional<TMarkupTag> Partner;
};

// Where a place stands in the markup, for what may be completed there.
enum class TMarkupContext {
  Text,            // between tags, in ordinary content
  TagName,         // in a tag's name
  InsideTag,       // in a tag, between attributes
  AttributeValue,  // in a quoted or bare attribute value
  Comment,         // <!-- ... -->
  Script,          // content of <script>
  Style,           // content of <style>
  RawText,         // content of textarea, title, xmp, ...
  CData,           // <![CDATA[ ... ]]>
  Declaration,     // <!DOCTYPE ...>, <? ... ?>
};

// An element: its opening and closing tags (the closing one missing for an element left open by
// the rules, then the element ends where its parent's content ends).
struct TMarkupElement {
  TMarkupTag Open;
  std::optional<TMarkupTag> Close;
  TMarkupPlace ContentStart() const { return Open.End; }
  TMarkupPlace ContentEnd() const;
  TMarkupPlace OuterEnd() const;
  TMarkupPlace EndPlace;  // where the element ends when Close is missing
};

// The element index of one document. Reads lines only when asked; remembers the scanner's state
// at checkpoints so that a question near line y never re-reads the document from its start.
// `budget` arguments count bytes read: a question costs at most about that much, then answers
// TooFar (or nothing); the caller asks again later, e.g. in idle time.
class TElementIndex {
 public:
  explicit TElementIndex(const TMarkupText& text);
  ~TElementIndex();
  TElementIndex(const TElementIndex&) = delete;
  TElementIndex& operator=(const TElementIndex&) = delete;

  // The text changed at `from` or after it (lines inserted or removed below count too): what was
  // learnt from there on is forgotten, what was learnt before it is kept (also within one long
  // line, so that typing in a 10 MB line re-reads only the part after the edit).
  void Invalidate(TMarkupPlace from);
  // Learns the scanner's state up to place p (a place beyond the text stands for its end),
  // reading at most `budget` bytes; true when it has reached p (idle work: call it in slices
  // until it returns true). Once it has, a question at p reads no more than the checkpoint
  // spacing.
  bool Reach(TMarkupPlace p, size_t budget);
  // The same for the start of line y.
  bool Reach(int y, size_t budget) { return Reach(TMarkupPlace{y, 0}, budget); }

  // The context at a place (as the character typed there would see it); Text when the budget
  // does not reach it.
  TMarkupContext ContextAt(TMarkupPlace p, size_t budget);
  // The tag whose "<...>" holds p (p between "<" and ">", both included), if any; never a tag
  // inside a comment, script, style or attribute value.
  std::optional<TMarkupTag> TagAt(TMarkupPlace p, size_t budget);
  // The partner of `tag` (a tag TagAt returned). A tag no longer found where it stood (the text
  // changed) answers Stray when it was a closing tag, else Unclosed, without a partner.
  TPartner FindPartner(const TMarkupTag& tag, size_t budget);
  // The name "</" typed at p should complete: the innermost element open at p (also one whose
  // end tag may be left out); nothing when there is none or it is too far.
  std::optional<std::string> ClosingNameFor(TMarkupPlace p, size_t budget);
  // The smallest element that holds [from, to) strictly larger than that range's own element:
  // the element around a selection, for "select element" growing outwards. Nothing at the top
  // level or when too far.
  std::optional<TMarkupElement> FindEnclosing(TMarkupPlace from, TMarkupPlace to, size_t budget);

  // Every tag of the text in one pass from its start, for checks of the whole document: `visit`
  // gets each tag with what FindPartner answers for it (never TooFar) and the depth of the
  // element it opens (1 at the top level, 0 for a tag that opens none) as soon as that is known:
  // a closing or empty tag when it is read, an opening tag when its element ends. The walk stops
  // when `visit` returns false.
  using TTagVisit = std::function<bool(const TMarkupTag& tag, TPartnerStatus status, size_t depth)>;
  void WalkTags(const TTagVisit& visit);

  // Whether an element of this name has no content and no end tag (br, img, input, ...).
  static bool IsVoid(std::string_view name);

  // What a question asked on a keystroke may read: a few milliseconds of scanning at most.
  static constexpr size_t kKeystrokeBudget = 256 * 1024;
  // Bytes between remembered scanner states (4 KB unless set; tests make it small). Forgets
  // what was learnt.
  void SetCheckpointSpacing(size_t bytes);

 private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};

}  // namespace quorel
