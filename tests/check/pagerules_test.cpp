// The check's own rules, each on a page that breaks it and one that keeps it, with the exact
// place reported: alt texts, picture sizes, local files, "#part" links, ids, maps and areas.
#include <gtest/gtest.h>

#include "check/checkpage.h"

namespace quorel {
namespace {

using test::Check;
using test::Find;
using test::Own;
using test::Places;
using test::TPageFolder;
using TPlaces = std::vector<std::string>;

TEST(PictureRules, AltTextIsRequiredEvenIfEmpty) {
  EXPECT_EQ(Places(Check("<p>\n  <img src=\"http://x/a.png\">"), "img-alt"), TPlaces{"2:3"});
  // Upper-case names and an empty alt still keep the rule.
  EXPECT_EQ(Places(Check("<p>\n  <IMG SRC=x.png ALT=\"\">"), "img-alt"), TPlaces{});
  // Said once, not again by the markup checker, also at its strictest.
  TCheckOptions strict;
  // Level 3 brings in the markup checker's accessibility checks, which could report a missing alt
  // of their own.
  strict.AccessibilityLevel = 3;
  const auto problems =
      Check("<img src=\"http://x/a.png\"><map name=m><area href=\"#m\"></map>", strict);
  EXPECT_EQ(Places(problems, "img-alt"), TPlaces{"1:1"});
  // The area's "<" follows the 26 characters of the img and the 12 of "<map name=m>", so it sits
  // at column 39.
  EXPECT_EQ(Places(problems, "area-alt"), TPlaces{"1:39"});
  for (const TCheckProblem& p : problems)
    EXPECT_FALSE(p.Rule != "img-alt" && p.Rule != "area-alt" &&
                 p.Message.find("alt") != std::string::npos)
        << p.Rule << ": " << p.Message;
}

TEST(PictureRules, WidthAndHeightAgainstThePicture) {
  TPageFolder folder;
  folder.WritePng("pic.png", 40, 30);
  const TCheckOptions options = folder.Options();
  auto problems = Check("<p>\n<img src=\"pic.png\" alt=\"\" width=\"40\" height='31'>", options);
  // The place is the height attribute's name: the tag's text before it takes 37 characters, and
  // single quotes are read too.
  EXPECT_EQ(Places(problems, "img-size"), TPlaces{"2:38"});
  EXPECT_EQ(Find(problems, "img-size")->Message,
            "The height 31 differs from the picture's 30 pixels.");
  problems = Check("<img src=\"pic.png\" alt=\"\" width=41 height=30>", options);
  // A wrong width is placed at the width attribute, column 27.
  EXPECT_EQ(Places(problems, "img-size"), TPlaces{"1:27"});
  EXPECT_EQ(Places(Check("<img src=pic.png alt=\"\" width=40 height=30>", options), "img-size"),
            TPlaces{});
  // A percentage scales the picture on purpose.
  EXPECT_EQ(Places(Check("<img src=pic.png alt=\"\" width=50% height=30>", options), "img-size"),
            TPlaces{});

  // With no size given at all, the place is the tag's "<", and the message gives the size read
  // from the PNG header.
  problems = Check("<img alt=\"\" src=\"pic.png\">", options);
  EXPECT_EQ(Places(problems, "img-size-missing"), TPlaces{"1:1"});
  EXPECT_EQ(Find(problems, "img-size-missing")->Message,
            "The picture has no width and height; it is 40 x 30 pixels.");
  problems = Check("<img alt=\"\" src=\"pic.png\" width=40>", options);
  EXPECT_EQ(Places(problems, "img-size-missing"), TPlaces{"1:1"});
  EXPECT_EQ(Find(problems, "img-size-missing")->Message,
            "The picture has no height; it is 30 pixels high.");
}

TEST(PictureRules, PicturePathsAsTheImageTagsWriteThem) {
  TPageFolder folder;
  folder.WritePng("my pics/a b.png", 7, 9);
  TCheckOptions options = folder.Options();
  const std::string sized = " alt=\"\" width=7 height=9>";
  EXPECT_EQ(Own(Check("<img src=\"my%20pics/a%20b.png\"" + sized, options)), TPlaces{});
  EXPECT_EQ(Own(Check("<img src=\"my pics/a b.png\"" + sized, options)), TPlaces{});
  EXPECT_EQ(
      Own(Check("<img src=\"file://" + folder.Path() + "/my%20pics/a b.png\"" + sized, options)),
      TPlaces{});
  // Spaces written as the replacement the options give.
  options.FileNameSpaces = false;
  // With FileNameSpaces off, an underscore in an address stands for a space, so "my_pics/a_b.png"
  // finds "my pics/a b.png".
  options.SpaceReplacement = "_";
  EXPECT_EQ(Own(Check("<img src=\"my_pics/a_b.png\"" + sized, options)), TPlaces{});
  // A size is measured from the file the address finds.
  EXPECT_EQ(
      Places(Check("<img src=\"my_pics/a_b.png\" alt=\"\" width=8 height=9>", options), "img-size"),
      TPlaces{"1:35"});
  // With it back on, the underscores are taken as they stand, no such file exists, and the src
  // attribute at column 6 is reported.
  options.FileNameSpaces = true;
  EXPECT_EQ(Places(Check("<img src=\"my_pics/a_b.png\"" + sized, options), "link-missing"),
            TPlaces{"1:6"});
}

TEST(PictureRules, APictureThatCannotBeRead) {
  TPageFolder folder;
  // A PNG signature with no header behind it, and a folder named like a picture, both cannot give
  // a size.
  folder.Write("broken.png", "\x89PNG\r\n\x1A\n but nothing more");
  folder.Write("folder.png/inside", "");
  const TCheckOptions options = folder.Options();
  auto problems = Check("<img alt=\"\" src=\"broken.png\">", options);
  // The place is the src attribute, after the 12 characters of "<img alt=\"\" ".
  EXPECT_EQ(Places(problems, "img-unreadable"), TPlaces{"1:13"});
  EXPECT_EQ(Find(problems, "img-unreadable")->Message,
            "The picture \"broken.png\" cannot be read.");
  EXPECT_EQ(Places(Check("<img alt=\"\" src=\"folder.png\">", options), "img-unreadable"),
            TPlaces{"1:13"});
}

TEST(LinkRules, LocalFilesThatAreNotThere) {
  TPageFolder folder;
  folder.Write("there.html", "");
  folder.Write("sub/style.css", "");
  const TCheckOptions options = folder.Options();
  auto problems = Check("<a href=\"there.html\">x</a>\n<a\n  href=\"gone.html\">y</a>", options);
  EXPECT_EQ(Places(problems, "link-missing"), TPlaces{"3:3"});
  EXPECT_EQ(Find(problems, "link-missing")->Message, "The file \"gone.html\" does not exist.");
  // A query, a fragment, "&amp;" and ".." do not stop there.html from being found; only the
  // script's sub/x.js, whose src sits at column 49, is missing.
  EXPECT_EQ(Places(Check("<link rel=stylesheet href=sub/style.css><script src=\"sub/x.js\">"
                         "</script><a href='sub/../there.html?x=1&amp;y=2#top'>t</a>",
                         options),
                   "link-missing"),
            TPlaces{"1:49"});
  // Addresses the check cannot look up, or that lead nowhere on this machine.
  const std::string elsewhere =
      "<a href=\"http://example.org/x\">a</a><a href=\"HTTPS://x/y\">b</a>"
      "<a href=\"mailto:a@b\">c</a><a href=\"javascript:void(0)\">d</a>"
      "<img alt=\"\" src=\"data:image/png;base64,AAAA\"><a href=\"//host/x\">e</a>"
      "<a href=\"/from/the/root.html\">f</a><a href=\"tel:123\">g</a>";
  // Other schemes, "//host" addresses and addresses from the root are not looked up as local
  // files.
  EXPECT_EQ(Places(Check(elsewhere, options), "link-missing"), TPlaces{});
  // An unsaved page has no folder to look in.
  EXPECT_EQ(Places(Check("<a href=\"gone.html\">x</a>"), "link-missing"), TPlaces{});
}

TEST(LinkRules, PlacesInThePage) {
  TPageFolder folder;
  folder.Write("other.html", "");
  const TCheckOptions options = folder.Options("page.html");
  auto problems = Check(
      "<h1 id=\"top-part\">x</h1><a name=\"old\"></a>\n"
      "<a href=\"#top-part\">1</a> <a href=\"#old\">2</a> <a href=\"#nope\">3</a>\n"
      "<a href=\"page.html#gone\">4</a> <a href=\"other.html#gone\">5</a> <a href=\"#\">6</a>"
      " <a href=\"#top\">7</a> <a href=\"#Top-Part\">8</a>",
      options);
  // Reported are "#nope", "page.html#gone", which names this very page, and "#Top-Part", since
  // case counts; "other.html#gone", a bare "#" and "#top" are not, and "#old" is found through a
  // name attribute.
  EXPECT_EQ(Places(problems, "fragment-missing"), (TPlaces{"2:51", "3:4", "3:106"}));
  EXPECT_EQ(Find(problems, "fragment-missing")->Message, "No element has the id or name \"nope\".");
  // %-escapes name the same place.
  EXPECT_EQ(Own(Check("<p id=\"a b\">x</p><a href=\"#a%20b\">y</a>", options)), TPlaces{});
}

TEST(LinkRules, DuplicateIdsInPageOrder) {
  // The inner element's tag is met after the outer one ends; the second in the page is reported.
  const auto problems = Check(
      "<div id=\"x\">\n<p id=\"y\">\n<span id=\"x\">a</span></p></div>"
      "<b id=y>c</b>");
  // The first place is the span's id, the second the b's.
  EXPECT_EQ(Places(problems, "duplicate-id"), (TPlaces{"3:7", "3:35"}));
  EXPECT_EQ(Find(problems, "duplicate-id")->Message, "The id \"x\" is already used on line 1.");
  // Ids differ by case, so "a" and "A" are two ids.
  EXPECT_EQ(Places(Check("<p id=a>x</p><p id=A>y</p>"), "duplicate-id"), TPlaces{});
}

TEST(MapRules, ImageMapsAndTheirAreas) {
  auto problems = Check(
      "<img alt=\"\" src=\"http://x/m.png\" usemap=\"#nav\">\n"
      "<map name=\"other\"><area shape=rect coords=\"0,0,9,9\"></map>");
  EXPECT_EQ(Places(problems, "usemap-missing"), TPlaces{"1:34"});
  EXPECT_EQ(Find(problems, "usemap-missing")->Message, "No map named \"nav\" is in the page.");
  EXPECT_EQ(Places(problems, "area-href"), TPlaces{"2:19"});
  EXPECT_EQ(Places(problems, "area-alt"), TPlaces{"2:19"});

  problems = Check(
      "<img alt=\"\" src=\"http://x/m.png\" usemap=\"#nav\">\n"
      "<map name=\"nav\"><area shape=rect coords=\"0,0,9,9\" nohref alt=\"\">"
      "<area href=\"http://x/\" alt=\"Home\"></map><img alt=\"\" src=\"http://x/\""
      " usemap=\"#byid\"><map id=\"byid\"></map>");
  // nohref stands in for an href, and a map may be found by its id.
  EXPECT_EQ(Places(problems, "usemap-missing"), TPlaces{});
  EXPECT_EQ(Places(problems, "area-href"), TPlaces{});
  EXPECT_EQ(Places(problems, "area-alt"), TPlaces{});
}

TEST(CheckOptions, RulesSwitchedOffAreLeftOut) {
  TCheckOptions options;
  options.RulesOff = {"img-alt", "end-tag-stray"};
  const auto problems = Check("<img src=\"http://x/\"></b>", options);
  EXPECT_EQ(Find(problems, "img-alt"), nullptr);
  EXPECT_EQ(Find(problems, "end-tag-stray"), nullptr);
  // Without RulesOff the same page does report end-tag-stray, so the silence above comes from the
  // switch.
  EXPECT_NE(Find(Check("<img src=\"http://x/\"></b>"), "end-tag-stray"), nullptr);
}

}  // namespace
}  // namespace quorel
