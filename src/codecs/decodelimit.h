// The one limit on the pictures the program decodes, whatever their kind: at most
// kMaxDecodedPixels pixels, kMaxDecodedBytes at 4 bytes a pixel. A picture beyond it is refused
// from its header, before anything is decoded or allocated.
#pragma once

#include <cstdint>
#include <string>

#include "codecs/picturesize.h"

namespace quorel {

// 100 million pixels: a 10,000 by 10,000 picture, beyond the largest photograph a camera takes
// (about 50 million), and 400 MB once decoded at 4 bytes a pixel.
inline constexpr int64_t kMaxDecodedPixels = 100'000'000;
inline constexpr int64_t kDecodedBytesPerPixel = 4;
inline constexpr int64_t kMaxDecodedBytes = kMaxDecodedPixels * kDecodedBytesPerPixel;

// Whether a picture of this size may be decoded.
bool WithinDecodeLimit(const TPictureSize& size);

// Why the picture at `path` of `size` is refused: its size, the limit and the file.
std::string OverDecodeLimitMessage(const std::string& path, const TPictureSize& size);

}  // namespace quorel
