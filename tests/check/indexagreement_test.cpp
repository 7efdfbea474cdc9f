// On random pages the check's unclosed and stray tags are exactly the tags the element index
// answers Unclosed and Stray for, as the editor asks it tag by tag.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "check/checkpage.h"
#include "markup/elementindex.h"

namespace quorel {
namespace {

// Every random tag takes one of these names, so opening and end tags of the same name meet often
// enough to pair, to be left open and to stray.
const char* const kNames[] = {"div",   "span", "p",  "li",     "ul",     "td",     "tr",
                              "table", "b",    "i",  "a",      "html",   "body",   "dd",
                              "dl",    "h1",   "em", "option", "select", "section"};

std::string RandomPage(std::mt19937& rng) {
  // pick(n) gives an index from 0 to n - 1; each call below passes a positive n, which it needs,
  // since n - 1 would wrap for zero.
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  std::string page;
  // A page has 5 to 124 pieces.
  const size_t pieces = 5 + pick(120);
  for (size_t i = 0; i < pieces; ++i) {
    const std::string name = kNames[pick(std::size(kNames))];
    // Out of ten draws, three give an opening tag, two an end tag, and one each a line end, a
    // comment, a script, a br with an img, and text.
    switch (pick(10)) {
      case 0:
      case 1:
      case 2:
        // One opening tag in three carries a quoted ">" in an attribute, so a tag cannot be taken
        // to end at its first ">".
        page += "<" + name + (pick(3) == 0 ? " class=\"a>b\"" : "") + ">";
        break;
      case 3:
      case 4:
        page += "</" + name + ">";
        break;
      case 5:
        // Both line ends appear, so the check and TLines must number lines alike for the places to
        // match.
        page += pick(2) ? "\n" : "\r\n";
        break;
      case 6:
        // Tag-like text inside a comment or a script must be treated alike by the check and the
        // index for the two sets to match.
        page += "<!-- <b> </i> -->";
        break;
      case 7:
        page += "<script>if (a </b) x = '<i>';</script>";
        break;
      case 8:
        page += "<br><img alt=\"\" src=\"http://x/\">";
        break;
      default:
        // The two-byte "é" pulls byte positions apart from character columns, and "\t< x" puts in
        // a "<" that opens no tag.
        page += pick(2) ? "text \xC3\xA9 " : "\t< x";
        break;
    }
  }
  return page;
}

class TLines : public TMarkupText {
 public:
  // "\r\n", "\r" and "\n" each end one line, and the loop runs to i == size so the last line is
  // kept even when empty: "a\r\nb" gives "a" and "b", "a\n" gives "a" and "".
  explicit TLines(const std::string& text) {
    size_t from = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
      lines_.push_back(text.substr(from, i - from));
      // The "\n" of a "\r\n" pair is skipped so the pair ends only one line.
      if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
      from = i + 1;
    }
  }
  int LineCount() const override { return static_cast<int>(lines_.size()); }
  std::string_view Line(int y) const override { return lines_[static_cast<size_t>(y)]; }

 private:
  std::vector<std::string> lines_;
};

// "line:column rule" of every tag the index answers Unclosed or Stray for, found by asking at
// each "<" of the page.
std::set<std::string> IndexMarks(const std::string& page) {
  constexpr size_t kAll = static_cast<size_t>(-1);
  TLines lines(page);
  TElementIndex index(lines);
  std::set<std::string> marks;
  for (int y = 0; y < lines.LineCount(); ++y) {
    const std::string_view line = lines.Line(y);
    for (size_t x = 0; x < line.size(); ++x) {
      if (line[x] != '<') continue;
      const std::optional<TMarkupTag> tag = index.TagAt({y, static_cast<int>(x)}, kAll);
      // Only a tag that starts at this very "<" counts, so a "<" that begins no tag or lies inside
      // another tag is passed over and each tag is asked about once.
      if (!tag || tag->Start != TMarkupPlace{y, static_cast<int>(x)}) continue;
      const TPartnerStatus status = index.FindPartner(*tag, kAll).Status;
      if (status != TPartnerStatus::Unclosed && status != TPartnerStatus::Stray) continue;
      int column = 1;  // characters before the "<"
      // Columns count characters: every byte except a UTF-8 continuation byte (10xxxxxx) adds one.
      // Before the "<" in "text \xC3\xA9 <b>" are eight bytes, of which A9 is a continuation, so
      // the column is 8.
      for (size_t i = 0; i < x; ++i) column += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
      marks.insert(std::to_string(y + 1) + ":" + std::to_string(column) +
                   (status == TPartnerStatus::Unclosed ? " element-unclosed" : " end-tag-stray"));
    }
  }
  return marks;
}

TEST(IndexAgreement, UnclosedAndStrayTagsAreTheIndexsOnRandomPages) {
  size_t marked = 0;
  // Fixed seeds make a failing page repeat, and the seed and the page are printed with it.
  for (unsigned seed = 1; seed <= 150; ++seed) {
    std::mt19937 rng(seed);
    const std::string page = RandomPage(rng);
    const std::set<std::string> expected = IndexMarks(page);
    std::set<std::string> got;
    for (const TCheckProblem& p : test::Check(page))
      if (p.Rule == "element-unclosed" || p.Rule == "end-tag-stray")
        got.insert(std::to_string(p.Line) + ":" + std::to_string(p.Column) + " " + p.Rule);
    EXPECT_EQ(got, expected) << "seed " << seed << "\n" << page;
    marked += expected.size();
  }
  // This guards against random pages too tame for the comparison to prove anything.
  EXPECT_GT(marked, 300u) << "the pages hardly have unclosed or stray tags";
}

}  // namespace
}  // namespace quorel
