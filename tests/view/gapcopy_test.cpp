// A line's copy with a gap: after any run of edits it reads as the same edits made on a plain
// string, byte by byte, in pieces and whole.
#include "view/gapcopy.h"

#include <gtest/gtest.h>

#include <string>

#include "support/testrandom.h"

namespace quorel {
namespace {

TEST(GapCopy, ReadsAsAPlainStringAfterEditsAnywhere) {
  test::TRandom r(21);
  std::string plain;
  for (int i = 0; i < 5000; ++i) plain += static_cast<char>('a' + r.Next(26));
  TGapCopy copy;
  copy.Assign(plain);
  for (int step = 0; step < 2000; ++step) {
    const std::string what = "step " + std::to_string(step);
    // Edits near the last one (typing) and far away, growing the copy past its gap, shrinking it.
    const size_t pos = step % 4 == 0 ? r.Next(static_cast<int>(plain.size()) + 1)
                                     : std::min(plain.size(), plain.size() / 2 + r.Next(40));
    const size_t count = std::min<size_t>(r.Next(step % 50 == 0 ? 3000 : 4), plain.size() - pos);
    const std::string with(r.Next(step % 70 == 0 ? 9000 : 5), static_cast<char>('A' + step % 26));
    plain.replace(pos, count, with);
    copy.Replace(pos, count, with);
    ASSERT_EQ(copy.size(), plain.size()) << what;
    const size_t at = r.Next(static_cast<int>(plain.size()));
    ASSERT_EQ(copy[at], plain[at]) << what << ", byte " << at;
    const size_t from = r.Next(static_cast<int>(plain.size()) + 1);
    const size_t to = from + r.Next(static_cast<int>(plain.size() - from) + 1);
    ASSERT_EQ(copy.Piece(from, to), std::string_view(plain).substr(from, to - from)) << what;
  }
  EXPECT_EQ(copy.Whole(), plain);
  copy.Assign("short");
  EXPECT_EQ(copy.Whole(), "short");
  EXPECT_EQ(copy.size(), 5u);
}

}  // namespace
}  // namespace quorel
