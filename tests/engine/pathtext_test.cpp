// A file's name as messages show it: short names whole, long ones cut in the middle, never in the
// middle of a character.
#include "engine/pathtext.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/encoding.h"

namespace quorel {
namespace {

TEST(ShortenedPath, ShortNamesStayWholeLongOnesKeepTheirStartAndEnd) {
  EXPECT_EQ(ShortenedPath("/home/ann/page.html"), "/home/ann/page.html");
  const std::string exact(kMessagePathLength, 'a');
  EXPECT_EQ(ShortenedPath(exact), exact);
  EXPECT_EQ(ShortenedPath("/home/ann/a-very-long-folder/page.html", 20), "/home/an...page.html");
  // A journal named with 100,000 characters.
  const std::string huge = "/state/" + std::string(100000, 'j') + ".journal";
  const std::string shown = ShortenedPath(huge);
  EXPECT_EQ(shown.size(), kMessagePathLength);
  EXPECT_EQ(shown.rfind("/state/jjj", 0), 0u) << shown;
  EXPECT_EQ(shown.substr(shown.size() - 8), ".journal");
  EXPECT_NE(shown.find("..."), std::string::npos);
}

TEST(ShortenedPath, NeverSplitsAUtf8Character) {
  std::string name;
  for (int i = 0; i < 200; ++i) name += "\xC3\xA9\xE2\x82\xAC";  // é€, 2 and 3 bytes
  for (size_t most : {10u, 11u, 12u, 13u, 50u, 121u}) {
    const std::string shown = ShortenedPath(name, most);
    EXPECT_TRUE(IsValidUtf8(shown)) << most;
    EXPECT_LE(shown.size(), most) << most;
    EXPECT_GE(shown.size(), most - 6) << most;
  }
}

}  // namespace
}  // namespace quorel
