// The decoding limit and the message that refuses a picture beyond it.
#include "codecs/decodelimit.h"

#include "engine/pathtext.h"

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
  return "The picture " + ShortenedPath(path) + " is too large to open: it is " +
         Grouped(size.Width) + " by " + Grouped(size.Height) + " pixels (" + Grouped(pixels) +
         " pixels, " + Grouped(pixels * kDecodedBytesPerPixel / 1'000'000) +
         " MB decoded); pictures of up to " + Grouped(kMaxDecodedPixels) + " pixels (" +
         Grouped(kMaxDecodedBytes / 1'000'000) + " MB) open.";
}

}  // namespace quorel
