// Random pages against a plain stack of open elements: every tag the page was written with must
// be found where it stands, nothing in comments, raw text or attribute values may be taken for a
// tag, and every tag's partner and the element around any range must be the ones the stack
// gives, also after edits.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "markup/elementindex.h"
#include "markup/htmlelements.h"
#include "markup/markuptext.h"

namespace quorel {
namespace {

using test::TStringLines;

// A tag as the generator wrote it, by byte offsets into the page.
struct TWrittenTag {
  // Byte offsets into the page. `end` is one past the closing '>', and for a tag that never ends,
  // Join moves it to the page's last byte. `nameStart`..`nameEnd` spans the name as written, case
  // included.
  size_t start = 0, nameStart = 0, nameEnd = 0, end = 0;
  std::string name;
  TTagKind kind = TTagKind::Open;
  bool ended = true;
};

// One call to Piece writes one of these. Its offsets count from the piece's own first byte until
// Join shifts them.
struct TPiece {
  std::string text;
  std::vector<TWrittenTag> tags;  // offsets within the piece
  std::vector<size_t> fakes;      // "<" that start no tag
};

// Names written as ordinary open and close tags. Which of them close others implicitly, or may
// leave out their end tag, is left to the markup helpers that StackModel calls.
const std::vector<std::string> kNames = {
    "div",   "span",  "p",    "li",   "ul",      "ol",      "td",       "tr",     "th", "table",
    "tbody", "thead", "b",    "i",    "a",       "option",  "optgroup", "select", "dd", "dt",
    "dl",    "html",  "body", "head", "section", "caption", "colgroup", "rt",     "rp", "h1"};
// Written only as opening tags; StackModel gives them Empty through IsVoidElement, whether or not
// they end in "/>".
const std::vector<std::string> kVoid = {"br", "img", "hr", "input", "meta"};
// Elements whose content RawElement fills with tag-like text recorded as fakes, which the index
// must not report as tags.
const std::vector<std::string> kRaw = {"script", "style", "textarea", "title", "xmp"};

// Deterministic for a given seed, so a failing seed can be rerun. Each Piece call starts `piece_`
// afresh, and the private writers append to it and record tags and fakes at the current length.
class TPageWriter {
 public:
  explicit TPageWriter(unsigned seed) : rng_(seed) {}

  TPiece Piece(bool last) {
    piece_ = TPiece();
    // Cases 10 and 11 (a comment never closed, a tag never ended) can only come up for the last
    // piece. Either would swallow every piece written after it, so neither may stand in the middle
    // of the page. Pick(12) yields 0..11, and 11 falls to the default.
    switch (Pick(last ? 12 : 10)) {
      case 0:
      case 1:
        Text();
        break;
      case 2:
      case 3:
        OpenTag(kNames[Pick(kNames.size())]);
        break;
      case 4:
      case 5:
        CloseTag(kNames[Pick(kNames.size())]);
        break;
      case 6:
        OpenTag(kVoid[Pick(kVoid.size())]);
        break;
      case 7:
        Comment(true);
        break;
      case 8:
        RawElement();
        break;
      case 9:
        Declaration();
        break;
      case 10:
        Comment(false);
        break;
      default:
        UnendedTag();
        break;
    }
    return piece_;
  }

 private:
  // Uniform over 0..n-1; n must be at least 1.
  size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
  // True when Pick(100) lands in 0..percent-1, e.g. 20 of the 100 outcomes for Chance(20).
  bool Chance(int percent) { return static_cast<int>(Pick(100)) < percent; }
  void Put(std::string_view s) { piece_.text += s; }
  size_t Here() const { return piece_.text.size(); }
  // The offset is taken before writing, so it points at the fake's '<'.
  void Fake(std::string_view s) {
    piece_.fakes.push_back(Here());
    Put(s);
  }
  // Each character is shifted to uppercase with a chance of 20 in 100, so the index and the model
  // must compare names without regard to case.
  std::string Cased(std::string name) {
    for (char& c : name)
      if (Chance(20)) c = static_cast<char>(c - 'a' + 'A');
    return name;
  }
  // Some choices hold newlines, so tags and attributes also span lines.
  std::string Space() {
    static const char* spaces[] = {" ", " ", "\n", "  ", "\t", " \n "};
    return spaces[Pick(6)];
  }

  // Words like "a < b", "<3" and "</>" hold '<' without being recorded as fakes, so they feed the
  // parser but are not checked by TagAt.
  void Text() {
    static const char* words[] = {"one",  "two", "a < b",       "<3",        "&amp;",
                                  ">",    "x>y", "caf\xc3\xa9", "\xe9t\xe9", "\n",
                                  "\n\n", "</>", "-->",         "]]>"};
    const size_t n = 1 + Pick(6);
    for (size_t i = 0; i < n; ++i) {
      Put(words[Pick(14)]);
      Put(" ");
    }
  }

  // Attributes; returns whether the last one has a bare value (then "/>" would belong to it).
  bool Attributes() {
    // Case 0 is a double-quoted value holding '>', a fake "<p>" and a quote of the other kind;
    // case 1 is single-quoted with a fake "</div>"; case 2 is unquoted with '<' inside; case 3 is
    // empty. Fakes written here lie inside the tag and are skipped by the fake check.
    bool bare = false;
    const size_t n = Pick(4);
    for (size_t i = 0; i < n; ++i) {
      Put(Space());
      Put(Cased("attr"));
      // Reset per attribute, so only the last one decides the result.
      bare = false;
      switch (Pick(5)) {
        case 0:
          Put(Chance(30) ? " = \"" : "=\"");
          Put("a>b ");
          Fake("<p>");
          Put(Chance(30) ? "'\n" : "'");
          Put("\"");
          break;
        case 1:
          Put("='x\"");
          Fake("</div>");
          Put("'");
          break;
        case 2:
          Put("=bare<i");
          bare = true;
          break;
        case 3:
          Put("=\"\"");
          break;
        default:
          break;
      }
    }
    return bare;
  }

  // Writes "<" or "</" and the cased name; the caller writes the rest and sets `end`. The returned
  // reference dies on the next push_back, so callers keep the index instead.
  TWrittenTag& Begin(std::string_view name, TTagKind kind) {
    TWrittenTag tag;
    tag.start = Here();
    tag.kind = kind;
    Put(kind == TTagKind::Close ? "</" : "<");
    tag.nameStart = Here();
    tag.name = Cased(std::string(name));
    Put(tag.name);
    tag.nameEnd = Here();
    piece_.tags.push_back(tag);
    return piece_.tags.back();
  }

  void OpenTag(const std::string& name) {
    // Taken before Begin, because Attributes may push fakes but never tags, so this index stays
    // valid.
    const size_t index = piece_.tags.size();
    Begin(name, TTagKind::Open);
    const bool bare = Attributes();
    if (Chance(15)) {
      // After a bare value the space keeps the '/' out of the value.
      Put(bare || Chance(50) ? " />" : "/>");
      piece_.tags[index].kind = TTagKind::SelfClosing;
    } else {
      Put(">");
    }
    piece_.tags[index].end = Here();
  }

  void CloseTag(const std::string& name) {
    const size_t index = piece_.tags.size();
    Begin(name, TTagKind::Close);
    // A space is allowed before the '>' of an end tag.
    if (Chance(20)) Put(Space());
    Put(">");
    piece_.tags[index].end = Here();
  }

  // "-- - ->" and newlines inside must not end the comment; only "-->" does, here also as " --->".
  void Comment(bool closed) {
    Fake("<!--");
    Put(" ");
    const size_t n = 1 + Pick(4);
    for (size_t i = 0; i < n; ++i) {
      switch (Pick(5)) {
        case 0:
          Fake("<div>");
          break;
        case 1:
          Fake("</p>");
          break;
        case 2:
          Put("-- - -> ");
          break;
        case 3:
          Put("\n");
          break;
        default:
          Put("note ");
          break;
      }
    }
    if (closed) Put(Chance(50) ? "-->" : " --->");
  }

  void RawElement() {
    const std::string name = kRaw[Pick(kRaw.size())];
    OpenTag(name);
    // The content below must stay inside the element, so a self-closing form is turned back into
    // an open one.
    if (piece_.tags.back().kind == TTagKind::SelfClosing) piece_.tags.back().kind = TTagKind::Open;
    // (written self-closing, a raw-text element has no content; keep it open here instead)
    if (piece_.text.ends_with("/>")) {
      // Drops " />" or "/>", writes a plain '>', and moves the tag's `end` to follow it.
      piece_.text.resize(piece_.text.size() - (piece_.text.ends_with(" />") ? 3 : 2));
      Put(">");
      piece_.tags.back().end = Here();
    }
    // The content holds near misses of the end tag, such as "</" + name + "x>", or its first two
    // letters, which must not end the raw text.
    const size_t n = Pick(5);
    for (size_t i = 0; i < n; ++i) {
      switch (Pick(5)) {
        case 0:
          Fake("<div class=x>");
          break;
        case 1:
          Fake("</" + name + "x>");
          break;
        case 2:
          Fake("</p>");
          break;
        case 3:
          Put(" if (a<b) x = '>';\n");
          break;
        default:
          Fake("</" + name.substr(0, 2));
          Put(" ");
          break;
      }
    }
    // The end tag is cased anew, so it may differ in case from the opening tag it must still
    // match.
    CloseTag(name);
  }

  // Every form is recorded as a fake. In the CDATA case, the "<b>" inside it and the "]] " that
  // does not close it are both fakes.
  void Declaration() {
    switch (Pick(4)) {
      case 0:
        Fake("<!DOCTYPE html>");
        break;
      case 1:
        Fake("<?xml version='1.0'?>");
        break;
      case 2:
        Fake("<![CDATA[ ");
        Fake("<b> ]] ");
        Put("]]>");
        break;
      default:
        Fake("</ bogus>");
        break;
    }
  }

  // The quote never closes, so everything after the name up to the page's end belongs to this tag;
  // the "<b>" after it is a fake inside that span.
  void UnendedTag() {
    const size_t index = piece_.tags.size();
    Begin(kNames[Pick(kNames.size())], TTagKind::Open);
    Put(" attr='never closed");
    Fake("<b>");
    piece_.tags[index].ended = false;
  }

  std::mt19937 rng_;
  TPiece piece_;
};

struct TPage {
  std::string text;
  std::vector<TWrittenTag> tags;
  std::vector<size_t> fakes;
};

// Shifts each piece's offsets by the length of the text before it: a tag at 3 in a piece joined at
// 40 starts at 43.
TPage Join(const std::vector<TPiece>& pieces) {
  TPage page;
  for (const TPiece& piece : pieces) {
    const size_t base = page.text.size();
    for (TWrittenTag tag : piece.tags) {
      tag.start += base;
      tag.nameStart += base;
      tag.nameEnd += base;
      tag.end += base;
      page.tags.push_back(tag);
    }
    for (size_t fake : piece.fakes) page.fakes.push_back(fake + base);
    page.text += piece.text;
  }
  // A tag that never ended reaches the page's end.
  for (TWrittenTag& tag : page.tags)
    if (!tag.ended) tag.end = page.text.size();
  return page;
}

// Builds the TMarkupTag the index should return, compared field by field with TagAt's answer.
TMarkupTag AsPlaced(const TWrittenTag& written, const TStringLines& lines) {
  TMarkupTag tag;
  tag.Kind = written.kind;
  tag.Start = lines.PlaceOf(written.start);
  tag.End = lines.PlaceOf(written.end);
  tag.NameStart = lines.PlaceOf(written.nameStart);
  tag.NameEnd = lines.PlaceOf(written.nameEnd);
  tag.Ended = written.ended;
  tag.Name = written.name;
  return tag;
}

// What a plain stack of open elements over the tags in order gives: every tag's partner, and
// where each opening tag's element ends.
struct TStackModel {
  std::vector<TPartner> partners;
  std::vector<TMarkupPlace> ends;
};

// Walks the tags in order. An end tag takes the innermost open element of the same name; those
// above it are left open and end at its start. With none it is Stray. An opening tag first pops
// the elements it closes implicitly, then becomes Empty (self-closing or void) or is pushed. What
// remains open ends at `textEnd`.
TStackModel StackModel(const std::vector<TMarkupTag>& tags, TMarkupPlace textEnd) {
  TStackModel model{std::vector<TPartner>(tags.size()), std::vector<TMarkupPlace>(tags.size())};
  std::vector<TPartner>& result = model.partners;
  std::vector<size_t> open;
  auto key = [&](size_t i) { return markup::LowerName(tags[i].Name); };
  auto leftOpen = [&](size_t i, TMarkupPlace end) {
    result[i].Status =
        markup::EndTagOptional(key(i)) ? TPartnerStatus::Implicit : TPartnerStatus::Unclosed;
    model.ends[i] = end;
  };
  for (size_t i = 0; i < tags.size(); ++i) {
    const std::string name = key(i);
    if (tags[i].Kind == TTagKind::Close) {
      // Searched from the top, so with <b><b></b> the second <b> is matched.
      auto it = std::find_if(open.rbegin(), open.rend(), [&](size_t j) { return key(j) == name; });
      if (it == open.rend()) {
        result[i].Status = TPartnerStatus::Stray;
        continue;
      }
      const size_t matched = *it;
      while (open.back() != matched) {
        leftOpen(open.back(), tags[i].Start);
        open.pop_back();
      }
      open.pop_back();
      result[matched] = {TPartnerStatus::Matched, tags[i]};
      result[i] = {TPartnerStatus::Matched, tags[matched]};
      model.ends[matched] = tags[i].End;
      continue;
    }
    while (!open.empty() && markup::ClosesImplicitly(key(open.back()), name)) {
      result[open.back()].Status = TPartnerStatus::Implicit;
      model.ends[open.back()] = tags[i].Start;
      open.pop_back();
    }
    if (tags[i].Kind == TTagKind::SelfClosing || markup::IsVoidElement(name)) {
      result[i].Status = TPartnerStatus::Empty;
      model.ends[i] = tags[i].End;
    } else {
      open.push_back(i);
    }
  }
  for (size_t i : open) leftOpen(i, textEnd);
  return model;
}

// The innermost element holding [from, to) other than the range itself; a caret between two
// elements belongs to the one after it, at the text's end to those left open.
std::optional<size_t> Enclosing(const std::vector<TMarkupTag>& tags, const TStackModel& model,
                                TMarkupPlace from, TMarkupPlace to, TMarkupPlace textEnd) {
  // Candidates are opening tags whose span [start, end] covers the range, except a span equal to
  // it. Among them the latest start, the innermost, wins.
  std::optional<size_t> best;
  for (size_t i = 0; i < tags.size(); ++i) {
    const TMarkupPlace start = tags[i].Start, end = model.ends[i];
    if (tags[i].Kind == TTagKind::Close || from < start || end < to) continue;
    if (start == from && end == to) continue;
    const TPartnerStatus status = model.partners[i].Status;
    // Only a matched element, or an empty one whose tag ended, is closed for certain; others end
    // only because the text ends.
    const bool complete =
        status == TPartnerStatus::Matched || (status == TPartnerStatus::Empty && tags[i].Ended);
    // A caret right at an element's end belongs after it, unless that element is incomplete and
    // reaches the text's end.
    if (from == to && end == from && (complete || end != textEnd)) continue;
    if (!best || tags[*best].Start < start) best = i;
  }
  return best;
}

// Status and partner in one string so a mismatch prints readably. The names must follow the order
// of TPartnerStatus.
std::string Describe(const TPartner& partner) {
  static const char* names[] = {"Matched", "Unclosed", "Stray", "Implicit", "Empty", "TooFar"};
  std::string s = names[static_cast<int>(partner.Status)];
  if (partner.Partner)
    s += " " + partner.Partner->Name + "@" + std::to_string(partner.Partner->Start.Y) + ":" +
         std::to_string(partner.Partner->Start.X);
  return s;
}

// Checks every written tag with TagAt and FindPartner, 30 ranges with FindEnclosing, and every
// fake outside a tag with TagAt, all unbounded.
void ExpectIndexAgrees(TElementIndex& index, const TStringLines& lines, const TPage& page,
                       std::mt19937& rng) {
  constexpr size_t kAll = static_cast<size_t>(-1);
  std::vector<TMarkupTag> tags;
  for (const TWrittenTag& written : page.tags) tags.push_back(AsPlaced(written, lines));
  const TMarkupPlace textEnd = lines.PlaceOf(page.text.size());
  const TStackModel model = StackModel(tags, textEnd);
  const std::vector<TPartner>& expected = model.partners;
  // Asked in a random order, so that checkpoints are laid by every kind of question.
  std::vector<size_t> order(tags.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), rng);
  for (size_t i : order) {
    const TMarkupTag& tag = tags[i];
    SCOPED_TRACE("tag " + std::to_string(i) + " <" + tag.Name + "> at " +
                 std::to_string(tag.Start.Y) + ":" + std::to_string(tag.Start.X));
    // A random byte of the tag: for "<b>" at 10..13 one of 10..12. An unended tag also allows its
    // end, the caret after the text.
    const size_t inside = page.tags[i].start +
                          std::uniform_int_distribution<size_t>(
                              0, page.tags[i].end - page.tags[i].start - (tag.Ended ? 1 : 0))(rng);
    EXPECT_EQ(index.TagAt(lines.PlaceOf(inside), kAll), tag);
    const TPartner partner = index.FindPartner(tag, kAll);
    EXPECT_EQ(Describe(partner), Describe(expected[i]));
  }
  // Every third range is a caret; the rest are ordered pairs of random offsets.
  for (int i = 0; i < 30; ++i) {
    std::uniform_int_distribution<size_t> offset(0, page.text.size());
    // The first is a caret at the text's end, where a tag or comment may still be open.
    size_t a = i == 0 ? page.text.size() : offset(rng), b = i % 3 == 0 ? a : offset(rng);
    if (b < a) std::swap(a, b);
    const TMarkupPlace from = lines.PlaceOf(a), to = lines.PlaceOf(b);
    const std::optional<size_t> want = Enclosing(tags, model, from, to, textEnd);
    const std::optional<TMarkupElement> got = index.FindEnclosing(from, to, kAll);
    SCOPED_TRACE("range " + std::to_string(a) + ".." + std::to_string(b));
    ASSERT_EQ(got.has_value(), want.has_value());
    if (!got) continue;
    EXPECT_EQ(got->Open, tags[*want]);
    EXPECT_EQ(got->OuterEnd(), model.ends[*want]);
  }
  // A fake strictly inside a written tag's span would return that enclosing tag, so only the
  // others must give nothing.
  for (size_t fake : page.fakes) {
    const bool inAttribute = std::any_of(page.tags.begin(), page.tags.end(),
                                         [&](auto& t) { return t.start < fake && fake < t.end; });
    if (inAttribute) continue;
    EXPECT_EQ(index.TagAt(lines.PlaceOf(fake), kAll), std::nullopt)
        << "a tag found at byte " << fake;
  }
}

// Length of the common prefix: "abc" and "abx" give 2.
size_t FirstDifference(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

// Pages of 10 to 99 pieces; the writer has its own seed so the questions' order does not change
// the pages.
TEST(PartnersAgainstAStack, RandomPagesWithEditsAndSmallCheckpoints) {
  for (unsigned seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    TPageWriter writer(seed * 7919u);
    std::vector<TPiece> pieces;
    const size_t count = 10 + seed % 90;
    for (size_t i = 0; i < count; ++i) pieces.push_back(writer.Piece(i + 1 == count));
    TPage page = Join(pieces);
    TStringLines lines(page.text);
    TElementIndex index(lines);
    // The spacing cycles with the seed, from 1 up to 64 * 1024, so checkpoints range from very
    // dense to sparse.
    static const size_t spacings[] = {1, 5, 37, 200, 64 * 1024};
    index.SetCheckpointSpacing(spacings[seed % 5]);
    // Every third seed begins from an index that has already done a small part of its work.
    if (seed % 3 == 0) index.Reach(lines.LineCount() / 2, 100);
    ExpectIndexAgrees(index, lines, page, rng);

    // Stops editing once a check failed, to keep one seed's failures few.
    for (int edit = 0; edit < 3 && !HasFailure(); ++edit) {
      // A piece in the middle is written anew, or the page's tail.
      const size_t at = std::uniform_int_distribution<size_t>(0, pieces.size() - 1)(rng);
      // Edit 1 cuts the page at a random piece and writes five new ones, the last of which may
      // stay open; the others rewrite a single piece.
      if (edit == 1) {
        pieces.resize(at);
        for (size_t i = 0; i < 5; ++i) pieces.push_back(writer.Piece(i == 4));
      } else {
        pieces[at] = writer.Piece(at + 1 == pieces.size());
      }
      TPage edited = Join(pieces);
      // Measured on the old lines before Assign. Both texts agree before that offset, so the place
      // is the same in either.
      const TMarkupPlace changed = lines.PlaceOf(FirstDifference(page.text, edited.text));
      page = std::move(edited);
      lines.Assign(page.text);
      index.Invalidate(changed);
      ExpectIndexAgrees(index, lines, page, rng);
    }
  }
}

}  // namespace
}  // namespace quorel
