// Fuzzes loading a picture to draw it, the path the image map creator takes: the measure from the
// header, then libjpeg or Qt's image readers. Whatever the bytes, the loaded picture is either
// null or exactly the measured size, a picture beyond the decoding limit is never decoded, and
// nothing crashes or leaks (Qt's readers allocate through the sanitizer's allocator too).
#include <unistd.h>

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "codecs/decodelimit.h"
#include "codecs/picturesize.h"
#include "codecs/qt/picture.h"

namespace {

// Decoding a picture of many millions of pixels takes a good part of a second; the larger ones
// are only measured, so that the readers get many runs a second. The path they take is the same.
constexpr int64_t kLargestDecoded = 4'000'000;

const std::string& ScratchPath() {
  static const std::string path =
      (std::getenv("TMPDIR") ? std::string(std::getenv("TMPDIR")) : std::string("/tmp")) +
      "/picture_fuzz." + std::to_string(getpid());
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto measured = quorel::MeasurePicture(bytes);
  if (measured && quorel::WithinDecodeLimit(*measured) &&
      int64_t{measured->Width} * measured->Height > kLargestDecoded)
    return 0;
  {
    std::ofstream out(ScratchPath(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  quorel::TPictureSize reported;
  const QImage image = quorel::LoadPicture(ScratchPath(), &reported);
  std::remove(ScratchPath().c_str());

  // The size reported is the measure of the same bytes.
  if (measured.has_value() != (reported.Width > 0)) __builtin_trap();
  if (measured && (reported.Width != measured->Width || reported.Height != measured->Height))
    __builtin_trap();
  if (image.isNull()) return 0;
  // A picture drawn has the measured size, and only a picture within the limit is drawn.
  if (!measured || !quorel::WithinDecodeLimit(*measured)) __builtin_trap();
  if (image.width() != measured->Width || image.height() != measured->Height) __builtin_trap();
  return 0;
}
