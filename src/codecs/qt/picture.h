// Loading a picture file to draw it (the image map creator shows the picture its areas lie on).
//
// The file is measured from its header first, and the picture drawn has that size:
//   - a JPEG is decoded by DecodeJpeg (a JPEG cut off after its header comes out grey where its
//     data is missing, as browsers show it);
//   - a GIF (its first frame), BMP, ICO (its largest picture), PNG or WebP is read by Qt's image
//     readers;
//   - an EMF or WMF, which Qt cannot draw, and a WebP when Qt's WebP reader is not installed give
//     the empty frame, so that there is still an area of the picture's size to work on;
//   - a picture beyond the decoding limit (codecs/decodelimit.h) gives a null image before
//     anything is decoded, its measured size telling the caller why (WithinDecodeLimit);
//   - a file that cannot be measured, or whose pixels are damaged or of another size than its
//     header says (a JPEG file larger than kMaxDecodedBytes included), gives a null image.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>

#include "codecs/decodelimit.h"
#include "codecs/picturesize.h"

namespace quorel {

// The picture at `path` to draw, as above. `size`, when given, receives the measured size (a
// Width of 0 when the file could not be measured).
QImage LoadPicture(const std::string& path, TPictureSize* size = nullptr);

// Sets Qt's own allocation limit for its image readers from the decoding limit, so that what our
// measure lets through Qt decodes too (its default of 128 MB refuses a 6,000 by 6,000 picture).
void ApplyDecodeLimitToQt();

// The stand-in for a picture that cannot be drawn: white with a 1-pixel grey border. It has 1
// bit a pixel (Format_Mono), so that even the largest picture measured takes 32 MB; draw it,
// or convert it before painting into it.
QImage EmptyFrame(int width, int height);

}  // namespace quorel
