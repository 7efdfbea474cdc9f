// Content types by name, and where the live script goes in a page.
#include "preview/previewcontent.h"

#include <gtest/gtest.h>

namespace quorel::preview {
namespace {

// LiveScriptPlace gives the index of the last body end tag, matched in any letter case and with a
// space or tab allowed before the closing bracket, so the expected value is simply where "</BODY"
// or "</body" starts.
TEST(LiveScript, GoesBeforeTheLastBodyEndTagInAnyCase) {
  const QByteArray page = "<html><body><p>a</p></BODY >\n</html>\n";
  EXPECT_EQ(LiveScriptPlace(page), page.indexOf("</BODY"));
  const QByteArray tabbed = "<body>a</body\t>";
  EXPECT_EQ(LiveScriptPlace(tabbed), tabbed.indexOf("</body"));
  // A body end tag quoted earlier in the page does not count; the last one does.
  const QByteArray twice = "<body><pre>&lt;/body&gt; </body></pre></body></html>";
  // The page holds two real "</body>" tags, one inside the pre element and one after it;
  // lastIndexOf names the second, and that is the place expected.
  EXPECT_EQ(LiveScriptPlace(twice), twice.lastIndexOf("</body>"));
}

TEST(LiveScript, GoesAtTheEndOfAPageWithoutBodyEndTag) {
  for (const QByteArray& page :
       {QByteArray("<p>no end tags"), QByteArray("<bodyx></bodyx>"), QByteArray(""),
        QByteArray("</body"), QByteArray("</body></html>").mid(1), QByteArray("<</bod>")}) {
    // None of these holds a whole body end tag: "<bodyx>" is another element, "</body" lacks its
    // bracket, mid(1) drops the leading '<', and "</bod>" is short; so the place is page.size(),
    // which is 0 for the empty page.
    EXPECT_EQ(LiveScriptPlace(page), page.size()) << page.constData();
  }
}

TEST(LiveScript, FitsAnyEncodingAndXhtml) {
  const QByteArray& script = LiveScript();
  ASSERT_TRUE(script.startsWith("<script>") && script.trimmed().endsWith("</script>"));
  // Cuts the 8 bytes of "<script>" and the 9 of "</script>", measured on the trimmed script so a
  // trailing newline does not move the end; a trimmed size of 60 gives 43 bytes of code from
  // offset 8.
  const QByteArray code = script.mid(8, script.trimmed().size() - 8 - 9);
  // With no '<' and no '&', the code needs no escaping whether the page is read as HTML or as
  // XHTML.
  EXPECT_FALSE(code.contains('<'));
  EXPECT_FALSE(code.contains('&'));
  // Bytes below 0x80 read the same in any ASCII-based charset the page may declare.
  for (char c : script) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
  // It listens on the page's own address and reloads.
  EXPECT_TRUE(code.contains("new WebSocket("));
  EXPECT_TRUE(code.contains("location.reload()"));
}

TEST(ContentTypes, FollowTheExtensionInAnyCase) {
  const std::pair<const char*, const char*> expected[] = {
      {"index.html", "text/html"},
      {"OLD.HTM", "text/html"},
      {"page.xhtml", "application/xhtml+xml"},
      {"site.css", "text/css"},
      {"app.js", "text/javascript"},
      {"pic.png", "image/png"},
      {"photo.JPG", "image/jpeg"},
      {"photo.jpeg", "image/jpeg"},
      {"anim.gif", "image/gif"},
      {"logo.svg", "image/svg+xml"},
      {"shot.webp", "image/webp"},
      {"favicon.ico", "image/x-icon"},
      {"data.json", "application/json"},
      {"notes.txt", "text/plain"},
      {"font.woff2", "font/woff2"},
      {"archive.tar.gz", "application/octet-stream"},
      {"Makefile", "application/octet-stream"},
      {"html", "application/octet-stream"},
  };
  // The last three rows show that only the final extension counts, that a name with no dot gets
  // the fallback, and that "html" alone is a name, not an extension.
  for (const auto& [name, type] : expected)
    EXPECT_EQ(ContentTypeFor(name), QByteArray(type)) << name;
  EXPECT_TRUE(IsHtmlPage("a.htm"));
  EXPECT_TRUE(IsHtmlPage("a.XHTML"));
  EXPECT_FALSE(IsHtmlPage("a.css"));
  EXPECT_FALSE(IsHtmlPage("a.html.txt"));
  EXPECT_TRUE(IsTextType("text/css"));
  // An SVG image is text even though its type sits under "image/".
  EXPECT_TRUE(IsTextType("image/svg+xml"));
  EXPECT_FALSE(IsTextType("image/png"));
  EXPECT_FALSE(IsTextType("application/octet-stream"));
}

}  // namespace
}  // namespace quorel::preview
