// The element index's questions on small hand-written pages: the context for completion, the tag
// at the caret, what "</" completes and the element around a selection.
#include <gtest/gtest.h>

#include <string>

#include "markup/elementindex.h"
#include "markup/htmlelements.h"
#include "markup/markuptext.h"

namespace quorel {
namespace {

using test::TStringLines;
constexpr size_t kAll = static_cast<size_t>(-1);

// The place of the `nth` occurrence of `what` in the page, plus `shift` bytes.
TMarkupPlace Find(const TStringLines& lines, const std::string& page, const std::string& what,
                  int shift = 0, int nth = 0) {
  size_t at = page.find(what);
  for (int i = 0; i < nth; ++i) at = page.find(what, at + 1);
  EXPECT_NE(at, std::string::npos) << what;
  return lines.PlaceOf(at + shift);
}

TEST(ElementQuestions, ContextAtEachKindOfPlace) {
  const std::string page =
      "<!DOCTYPE html>\n<html><head><title>T <b></title>\n"
      "<style>p > a { }</style><script>if (a<b) x = '</p>';</script></head>\n"
      "<body class=\"main <x>\" id='one' lang=en\n  data-x>text <!-- note <p> -->\n"
      "<![CDATA[ <b> ]]> <?php echo 1 ?> <textarea>a <i> b</textarea> after</body>";
  TStringLines lines(page);
  TElementIndex index(lines);
  struct TCase {
    std::string what;
    int shift;
    TMarkupContext context;
  } cases[] = {
      {"DOCTYPE", 0, TMarkupContext::Declaration},
      {"<html>", 0, TMarkupContext::Text},
      {"<html>", 2, TMarkupContext::TagName},
      {"T <b>", 3, TMarkupContext::RawText},
      {"p > a", 2, TMarkupContext::Style},
      {"a<b)", 2, TMarkupContext::Script},
      {"</p>';", 1, TMarkupContext::Script},
      {"</script>", 0, TMarkupContext::Script},
      {"</script>", 3, TMarkupContext::TagName},
      {" class", 1, TMarkupContext::InsideTag},
      {"main <x>", 6, TMarkupContext::AttributeValue},
      {"one'", 1, TMarkupContext::AttributeValue},
      {"lang=en", 6, TMarkupContext::AttributeValue},
      {"data-x>", 0, TMarkupContext::InsideTag},  // the tag goes on over the line's end
      {"text", 2, TMarkupContext::Text},
      {"note <p>", 6, TMarkupContext::Comment},
      {" -->", 4, TMarkupContext::Text},
      {" <b> ]]>", 2, TMarkupContext::CData},
      {"echo", 0, TMarkupContext::Declaration},
      {"a <i> b", 3, TMarkupContext::RawText},
      {"after", 0, TMarkupContext::Text},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(index.ContextAt(Find(lines, page, c.what, c.shift), kAll), c.context)
        << c.what << " + " << c.shift;
}

TEST(ElementQuestions, CommentsEndAsABrowserEndsThem) {
  // "<!-->" and "<!--->" are whole comments; "--" and "- ->" inside one do not end it; one never
  // ended runs to the end of the text.
  const std::string page =
      "<!--><b>one</b><!---><i>two</i><!-- -- - -> <u> --> <s>x\n<!-- <p>\nend";
  TStringLines lines(page);
  TElementIndex index(lines);
  EXPECT_TRUE(index.TagAt(Find(lines, page, "<b>"), kAll).has_value());
  EXPECT_TRUE(index.TagAt(Find(lines, page, "<i>"), kAll).has_value());
  EXPECT_FALSE(index.TagAt(Find(lines, page, "<u>"), kAll).has_value());
  EXPECT_TRUE(index.TagAt(Find(lines, page, "<s>"), kAll).has_value());
  EXPECT_FALSE(index.TagAt(Find(lines, page, "<p>"), kAll).has_value());
  EXPECT_EQ(index.ContextAt(Find(lines, page, "end", 3), kAll), TMarkupContext::Comment);
}

TEST(ElementQuestions, TagAtCoversFromLessToGreaterAcrossLines) {
  const std::string page = "x <a href=\"a>b\"\n   title='<i>'>link</a> <br/> <img\n src=q";
  TStringLines lines(page);
  TElementIndex index(lines);
  const std::optional<TMarkupTag> a = index.TagAt(Find(lines, page, "<a"), kAll);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Name, "a");
  EXPECT_EQ(a->Kind, TTagKind::Open);
  EXPECT_EQ(a->Start, (TMarkupPlace{0, 2}));
  EXPECT_EQ(a->NameStart, (TMarkupPlace{0, 3}));
  EXPECT_EQ(a->NameEnd, (TMarkupPlace{0, 4}));
  EXPECT_EQ(a->End, Find(lines, page, "link"));
  // Its ">", a place inside a quoted value and one on its second line give the same tag.
  EXPECT_EQ(index.TagAt(Find(lines, page, "'>link", 1), kAll), a);
  EXPECT_EQ(index.TagAt(Find(lines, page, "a>b"), kAll), a);
  EXPECT_EQ(index.TagAt(Find(lines, page, "<i>"), kAll), a);
  EXPECT_EQ(index.TagAt(Find(lines, page, "title"), kAll), a);
  // Just after the ">" and between tags there is none.
  EXPECT_FALSE(index.TagAt(Find(lines, page, "link"), kAll));
  EXPECT_FALSE(index.TagAt(Find(lines, page, "x "), kAll));

  const std::optional<TMarkupTag> close = index.TagAt(Find(lines, page, "/a>", 1), kAll);
  ASSERT_TRUE(close);
  EXPECT_EQ(close->Kind, TTagKind::Close);
  EXPECT_EQ(close->NameStart, Find(lines, page, "a> <br"));
  EXPECT_EQ(index.TagAt(Find(lines, page, "<br/>"), kAll)->Kind, TTagKind::SelfClosing);

  // After a ">" that ends a line or the text there is no tag.
  TStringLines ends("<b>\n<i>");
  TElementIndex atEnds(ends);
  EXPECT_FALSE(atEnds.TagAt({0, 3}, kAll));
  EXPECT_FALSE(atEnds.TagAt({1, 3}, kAll));
  EXPECT_TRUE(atEnds.TagAt({1, 2}, kAll));

  // A tag the text ends in: it reaches the text's end.
  const std::optional<TMarkupTag> img = index.TagAt(Find(lines, page, "src"), kAll);
  ASSERT_TRUE(img);
  EXPECT_FALSE(img->Ended);
  EXPECT_EQ(img->Name, "img");
  EXPECT_EQ(img->End, (TMarkupPlace{2, 6}));
  EXPECT_EQ(img->NameEnd, (TMarkupPlace{1, static_cast<int>(lines.Line(1).size())}));
}

TEST(ElementQuestions, PartnersOfEachKind) {
  const std::string page =
      "<UL><li>one<li>two</ul> <div><p>para<div>in</div></div> </span> <br> <x/> <section>";
  TStringLines lines(page);
  TElementIndex index(lines);
  auto partnerOf = [&](const std::string& what, int nth = 0) {
    std::optional<TMarkupTag> tag = index.TagAt(Find(lines, page, what, 0, nth), kAll);
    EXPECT_TRUE(tag) << what;
    return tag ? index.FindPartner(*tag, kAll) : TPartner{};
  };
  const TPartner ul = partnerOf("<UL>");
  EXPECT_EQ(ul.Status, TPartnerStatus::Matched);
  EXPECT_EQ(ul.Partner->Start, Find(lines, page, "</ul>"));
  EXPECT_EQ(partnerOf("</ul>").Partner->Name, "UL");                 // names match in any case
  EXPECT_EQ(partnerOf("<li>").Status, TPartnerStatus::Implicit);     // by the next li
  EXPECT_EQ(partnerOf("<li>", 1).Status, TPartnerStatus::Implicit);  // by its parent's end
  EXPECT_EQ(partnerOf("<p>").Status, TPartnerStatus::Implicit);      // by the div
  EXPECT_EQ(partnerOf("<div>").Partner->Start, Find(lines, page, "</div>", 0, 1));
  EXPECT_EQ(partnerOf("</div>").Partner->Start, Find(lines, page, "<div>in"));
  EXPECT_EQ(partnerOf("</span>").Status, TPartnerStatus::Stray);
  EXPECT_EQ(partnerOf("<br>").Status, TPartnerStatus::Empty);
  EXPECT_EQ(partnerOf("<x/>").Status, TPartnerStatus::Empty);
  EXPECT_EQ(partnerOf("<section>").Status, TPartnerStatus::Unclosed);

  // A tag that is no longer where it was.
  TMarkupTag gone = *index.TagAt(Find(lines, page, "</span>"), kAll);
  gone.Start.X += 1;
  EXPECT_EQ(index.FindPartner(gone, kAll).Status, TPartnerStatus::Stray);
}

TEST(ElementQuestions, ClosingNameIsTheInnermostElementThatMustBeClosed) {
  const std::string page =
      "<html><body><div id=a><ul><li>one<li><b>two</b> \n</ul><p>text <br> \n</div> <script>"
      " x\n</script>";
  TStringLines lines(page);
  TElementIndex index(lines);
  EXPECT_EQ(index.ClosingNameFor(Find(lines, page, "one"), kAll), "ul");
  EXPECT_EQ(index.ClosingNameFor(Find(lines, page, "two"), kAll), "b");
  EXPECT_EQ(index.ClosingNameFor(Find(lines, page, "</b>", 4), kAll), "ul");
  EXPECT_EQ(index.ClosingNameFor(Find(lines, page, "text"), kAll), "div");
  EXPECT_EQ(index.ClosingNameFor(Find(lines, page, "<br> ", 5), kAll), "div");
  EXPECT_EQ(index.ClosingNameFor(Find(lines, page, " x"), kAll), "script");
  // Only html and body are open here, and their end tags may be left out.
  EXPECT_EQ(index.ClosingNameFor(Find(lines, page, "</div> ", 7), kAll), std::nullopt);
  EXPECT_EQ(index.ClosingNameFor({0, 0}, kAll), std::nullopt);
}

TEST(ElementQuestions, EnclosingElementsGrowOutwards) {
  const std::string page = "<div>\n<p>one <b>two</b> three\n<ul><li>a<li>b</ul></div>\ntail";
  TStringLines lines(page);
  TElementIndex index(lines);
  const TMarkupPlace two = Find(lines, page, "two", 1);
  std::optional<TMarkupElement> b = index.FindEnclosing(two, two, kAll);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Open.Name, "b");
  ASSERT_TRUE(b->Close);
  EXPECT_EQ(b->ContentStart(), Find(lines, page, "two"));
  EXPECT_EQ(b->ContentEnd(), Find(lines, page, "</b>"));
  EXPECT_EQ(b->OuterEnd(), Find(lines, page, " three"));

  // The whole b is selected: the p around it. The p has no end tag: it ends where the ul starts.
  std::optional<TMarkupElement> p = index.FindEnclosing(b->Open.Start, b->OuterEnd(), kAll);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Open.Name, "p");
  EXPECT_FALSE(p->Close);
  EXPECT_EQ(p->OuterEnd(), Find(lines, page, "<ul>"));

  std::optional<TMarkupElement> div = index.FindEnclosing(p->Open.Start, p->OuterEnd(), kAll);
  ASSERT_TRUE(div);
  EXPECT_EQ(div->Open.Name, "div");
  EXPECT_FALSE(index.FindEnclosing(div->Open.Start, div->OuterEnd(), kAll));

  // A selection reversed, and one in the first li, which the next li ends.
  const TMarkupPlace a = Find(lines, page, "a<li>");
  std::optional<TMarkupElement> li = index.FindEnclosing(a, a, kAll);
  ASSERT_TRUE(li);
  EXPECT_EQ(li->Open.Start, Find(lines, page, "<li>"));
  EXPECT_EQ(li->OuterEnd(), Find(lines, page, "<li>", 0, 1));
  EXPECT_EQ(
      index.FindEnclosing(Find(lines, page, "b</ul>"), Find(lines, page, "one"), kAll)->Open.Name,
      "div");
  // The caret on a "<": the element that starts there.
  EXPECT_EQ(
      index.FindEnclosing(Find(lines, page, "<ul>"), Find(lines, page, "<ul>"), kAll)->Open.Name,
      "ul");
  EXPECT_FALSE(index.FindEnclosing(Find(lines, page, "tail"), Find(lines, page, "tail"), kAll));
}

TEST(ElementQuestions, EnclosingAtTheEndOfATagNeverEnded) {
  // With a checkpoint at every byte, one stands where the tag is still being read.
  for (const std::string page : {"<div><p>x\n<a href='q", "<div><p>x\n<br\n"}) {
    TStringLines lines(page);
    TElementIndex index(lines);
    index.SetCheckpointSpacing(1);
    index.Reach(lines.LineCount(), kAll);
    const TMarkupPlace end = lines.PlaceOf(page.size());
    std::optional<TMarkupElement> around = index.FindEnclosing(end, end, kAll);
    ASSERT_TRUE(around) << page;
    EXPECT_EQ(around->Open.Start, (TMarkupPlace{1, 0}));
    EXPECT_FALSE(around->Open.Ended);
    EXPECT_EQ(around->OuterEnd(), end);
  }
}

TEST(ElementNames, VoidOptionalAndImplicitlyClosedElements) {
  EXPECT_TRUE(TElementIndex::IsVoid("br"));
  EXPECT_TRUE(TElementIndex::IsVoid("IMG"));
  EXPECT_FALSE(TElementIndex::IsVoid("div"));
  EXPECT_TRUE(markup::ClosesImplicitly("p", "div"));
  EXPECT_TRUE(markup::ClosesImplicitly("p", "ul"));
  EXPECT_FALSE(markup::ClosesImplicitly("p", "span"));
  EXPECT_FALSE(markup::ClosesImplicitly("p", "a"));
  EXPECT_TRUE(markup::ClosesImplicitly("li", "li"));
  EXPECT_FALSE(markup::ClosesImplicitly("li", "ul"));
  EXPECT_TRUE(markup::ClosesImplicitly("td", "tr"));
  EXPECT_TRUE(markup::ClosesImplicitly("tr", "tbody"));
  EXPECT_TRUE(markup::ClosesImplicitly("option", "optgroup"));
  EXPECT_TRUE(markup::ClosesImplicitly("head", "body"));
  EXPECT_FALSE(markup::ClosesImplicitly("body", "div"));
  EXPECT_TRUE(markup::EndTagOptional("colgroup"));
  EXPECT_FALSE(markup::EndTagOptional("div"));
}

}  // namespace
}  // namespace quorel
