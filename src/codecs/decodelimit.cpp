// The decoding limit and the message that refuses a picture beyond it.
#include "codecs/decodelimit.h"

#include "engine/pathtext.h"
#include "platform/translate.h"

namespace quorel {

namespace {

// 12345678 -> "12,345,678": sizes a person can read at a glance.
std::string Grouped(int64_t n) {
  std::string digits = std::to_string(n);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, ",");
  return digits;
}

}  // namespace

bool WithinDecodeLimit(const TPictureSize& size) {
  return int64_t{size.Width} * size.Height <= kMaxDecodedPixels;
}

std::string OverDecodeLimitMessage(const std::string& path, const TPictureSize& size) {
  const int64_t pixels = int64_t{size.Width} * size.Height;
  return Arg(
      Translate("Pictures",
                "The picture %1 is too large to open: it is %2 by %3 pixels (%4 pixels, %5 MB "
                "decoded); pictures of up to %6 pixels (%7 MB) open."),
      {ShortenedPath(path), Grouped(size.Width), Grouped(size.Height), Grouped(pixels),
       Grouped(pixels * kDecodedBytesPerPixel / 1'000'000), Grouped(kMaxDecodedPixels),
       Grouped(kMaxDecodedBytes / 1'000'000)});
}

}  // namespace quorel
