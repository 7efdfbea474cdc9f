// Loading pictures to draw: every kind at its measured size and with its colours, the empty frame
// for metafiles, the decoding limit, and no picture for files that are damaged.
#include "codecs/qt/picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <chrono>
#include <cstdlib>
#include <string>

#include "codecs/jpegmaker.h"
#include "support/tempdir.h"

namespace quorel {
namespace {

using test::EncodeJpeg;
using test::NoiseSamples;

// Ends in a slash so seed names can be appended directly.
const std::string kSeeds = std::string(QUOREL_TEST_DATA_DIR) + "/pictures/";

::testing::AssertionResult Near(QRgb got, QRgb want, int tolerance) {
  // Red, green and blue are each compared within the tolerance; alpha is not compared.
  if (std::abs(qRed(got) - qRed(want)) <= tolerance &&
      std::abs(qGreen(got) - qGreen(want)) <= tolerance &&
      std::abs(qBlue(got) - qBlue(want)) <= tolerance)
    return ::testing::AssertionSuccess();
  // Both colours are printed in hex.
  return ::testing::AssertionFailure() << std::hex << "got " << got << ", want " << want;
}

// The frame: every border pixel grey, every pixel inside white.
::testing::AssertionResult IsEmptyFrame(const QImage& image, QSize size) {
  // The size is checked first so the pixel loop below stays within the image.
  if (image.size() != size)
    return ::testing::AssertionFailure() << image.width() << " by " << image.height();
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      // A pixel on the first or last row or column is border.
      bool border = x == 0 || y == 0 || x == size.width() - 1 || y == size.height() - 1;
      if (image.pixel(x, y) != (border ? qRgb(128, 128, 128) : qRgb(255, 255, 255)))
        return ::testing::AssertionFailure() << "pixel " << x << "," << y;
    }
  return ::testing::AssertionSuccess();
}

// Encodes the image as PNG into memory through a QBuffer, so tests can write it to a file or
// change its bytes.
std::string PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

TEST(Picture, TheSeedsAreDrawnAtTheirSizeInTheirColour) {
  // Each seed is of one colour all over; the JPEG's is also what Qt's own JPEG reader sees.
  const QRgb qtJpeg = QImage(QString::fromStdString(kSeeds + "seed.jpg")).pixel(0, 0);
  // Whether Qt can read WebP depends on its installed plugins; without them the WebP seed is still
  // measured but drawn as the empty frame.
  const bool webp = QImageReader::supportedImageFormats().contains("webp");
  struct TCase {
    const char* Name;
    QSize Size;
    QRgb Colour;
  };
  // The icon seed is 16 by 16; every other seed is 7 by 5.
  const TCase cases[] = {
      {"seed.jpg", {7, 5}, qRgb(254, 0, 0)},       {"seed.gif", {7, 5}, qRgb(0, 0, 255)},
      {"seed.png", {7, 5}, qRgb(0, 128, 0)},       {"seed.bmp", {7, 5}, qRgb(126, 126, 126)},
      {"seed.ico", {16, 16}, qRgb(255, 255, 255)}, {"seed.webp", {7, 5}, qRgb(255, 0, 2)},
  };
  for (const TCase& c : cases) {
    TPictureSize size;
    QImage image = LoadPicture(kSeeds + c.Name, &size);
    ASSERT_FALSE(image.isNull()) << c.Name;
    // The measured size and the drawn size are both checked before the WebP case branches off, so
    // they hold with or without the reader.
    EXPECT_EQ(QSize(size.Width, size.Height), c.Size) << c.Name;
    EXPECT_EQ(image.size(), c.Size) << c.Name;
    if (std::string(c.Name) == "seed.webp" && !webp) {
      EXPECT_TRUE(IsEmptyFrame(image, c.Size)) << "without Qt's WebP reader";
      continue;
    }
    // The centre pixel is sampled, within 4 per channel.
    EXPECT_TRUE(Near(image.pixel(c.Size.width() / 2, c.Size.height() / 2), c.Colour, 4)) << c.Name;
  }
  // The size argument is optional; the JPEG must match Qt's own reader within 2 at its corner.
  QImage jpeg = LoadPicture(kSeeds + "seed.jpg");
  EXPECT_TRUE(Near(jpeg.pixel(0, 0), qtJpeg, 2));
}

TEST(Picture, MetafilesGiveAnEmptyFrameOfTheirSize) {
  TPictureSize size;
  // The EMF is measured at 100 by 50 and reported as a metafile kind.
  EXPECT_TRUE(IsEmptyFrame(LoadPicture(kSeeds + "seed.emf", &size), {100, 50}));
  EXPECT_EQ(size, (TPictureSize{100, 50, pkEmf}));
  // The WMF is loaded without asking for its size and still gives a 96 by 48 frame.
  EXPECT_TRUE(IsEmptyFrame(LoadPicture(kSeeds + "seed.wmf"), {96, 48}));
}

// Generated 48 by 32 JPEGs in RGB, greyscale, CMYK and progressive RGB are each compared pixel by
// pixel with Qt's reader, within 2 per channel.
TEST(Picture, JpegsOfEveryColourSpaceLookAsQtsOwnReaderDrawsThem) {
  test::TTempDir dir;
  const std::pair<const char*, std::string> cases[] = {
      {"ycbcr.jpg", EncodeJpeg(48, 32, JCS_RGB, NoiseSamples(48, 32, 3))},
      {"grey.jpg", EncodeJpeg(48, 32, JCS_GRAYSCALE, NoiseSamples(48, 32, 1))},
      {"cmyk.jpg", EncodeJpeg(48, 32, JCS_CMYK, NoiseSamples(48, 32, 4))},
      {"progressive.jpg",
       EncodeJpeg(48, 32, JCS_RGB, NoiseSamples(48, 32, 3), test::Progressive())},
  };
  for (const auto& [name, bytes] : cases) {
    test::WriteBytes(dir.File(name), bytes);
    QImage ours = LoadPicture(dir.File(name));
    QImage qts(QString::fromStdString(dir.File(name)));
    // The sizes are asserted so the pixel loop cannot read past either image.
    ASSERT_EQ(ours.size(), QSize(48, 32)) << name;
    ASSERT_EQ(qts.size(), QSize(48, 32)) << name;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 48; ++x)
        ASSERT_TRUE(Near(ours.pixel(x, y), qts.pixel(x, y), 2)) << name << " at " << x << "," << y;
  }
}

TEST(Picture, PicturesUpToTheDecodingLimitOpenThoseBeyondAreRefusedUnread) {
  test::TTempDir dir;
  // 36 million pixels, 144 MB decoded: over Qt's own default limit, within ours.
  QImage big(6000, 6000, QImage::Format_RGB32);
  big.fill(qRgb(10, 200, 30));
  test::WriteBytes(dir.File("big.png"), PngBytes(big));
  TPictureSize size;
  QImage image = LoadPicture(dir.File("big.png"), &size);
  ASSERT_EQ(image.size(), QSize(6000, 6000));
  EXPECT_TRUE(WithinDecodeLimit(size));
  // The far corner having the fill colour shows the whole picture was decoded, not just its
  // header.
  EXPECT_EQ(image.pixel(5999, 5999), qRgb(10, 200, 30));

  // Headers of a few hundred bytes claiming 268 and 121 million pixels.
  const std::string jpeg = EncodeJpeg(16, 16, JCS_RGB, NoiseSamples(16, 16, 3));
  // Only the frame size in the header is rewritten: 11,000 by 11,000 is 121,000,000 pixels.
  test::WriteBytes(dir.File("huge.jpg"), test::WithFrameSize(jpeg, 11000, 11000));
  std::string png = PngBytes(QImage(16, 16, QImage::Format_RGB32));
  // A PNG starts with an 8-byte signature and the IHDR length and type, so width and height are
  // the 4-byte big-endian values at offsets 16 and 20. Their top two bytes are already zero for
  // 16, and writing 0x40 and 0x00 to the low two gives 16,384.
  for (int i : {16, 20}) {  // the header's width and height, 16,384 each
    png[i + 2] = static_cast<char>(16384 >> 8);
    png[i + 3] = static_cast<char>(16384 & 0xFF);
  }
  test::WriteBytes(dir.File("huge.png"), png);
  const std::pair<const char*, int> cases[] = {{"huge.jpg", 11000}, {"huge.png", 16384}};
  for (const auto& [name, side] : cases) {
    // Both pictures must come back null within two seconds, which shows they are refused from
    // their headers, while the size is still reported.
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(LoadPicture(dir.File(name), &size).isNull()) << name;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << name;
    EXPECT_EQ(QSize(size.Width, size.Height), QSize(side, side)) << name;
    EXPECT_FALSE(WithinDecodeLimit(size)) << name;
  }
  // 16,384 squared is 268,435,456 pixels; at 4 bytes each that is 1,073,741,824 bytes, shown as
  // 1,073 MB. The limit of 100,000,000 pixels is likewise 400 MB at 4 bytes a pixel.
  EXPECT_EQ(OverDecodeLimitMessage("/pictures/huge.png", {16384, 16384, pkPng}),
            "The picture /pictures/huge.png is too large to open: it is 16,384 by 16,384 pixels "
            "(268,435,456 pixels, 1,073 MB decoded); pictures of up to 100,000,000 pixels "
            "(400 MB) open.");
  // A side of 10,000 is just within the limit.
  EXPECT_TRUE(WithinDecodeLimit({10000, 10000, pkPng}));
  // 10,000 by 10,000 is exactly 100,000,000 pixels and passes, so the limit is inclusive; one more
  // row puts it over.
  EXPECT_FALSE(WithinDecodeLimit({10000, 10001, pkPng}));
}

// A two-picture icon built by hand: a 6-byte header with reserved 0, type 1 and count 2, then one
// 16-byte entry per picture with width, height, colour count, reserved, planes 1, 32 bits, data
// size and data offset.
TEST(Picture, AnIconIsDrawnFromItsLargestPicture) {
  // Two pictures held as PNG, the small one first.
  QImage small(16, 16, QImage::Format_ARGB32), large(32, 32, QImage::Format_ARGB32);
  small.fill(qRgb(255, 0, 0));
  large.fill(qRgb(0, 0, 255));
  const std::string pngs[] = {PngBytes(small), PngBytes(large)};
  // Little-endian 16-bit and 32-bit values, as the icon format stores them.
  auto le16 = [](int v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
  auto le32 = [&](int v) { return le16(v & 0xFFFF) + le16(v >> 16); };
  // The length is given because the literal holds NULs.
  std::string icon = std::string("\0\0\1\0", 4) + le16(2);
  // The first picture's data starts after the header and both entries: 6 + 2 * 16 = 38; each later
  // offset adds the size of the one before.
  int offset = 6 + 2 * 16;
  for (int i = 0; i < 2; ++i) {
    int side = i == 0 ? 16 : 32;
    icon += std::string{char(side), char(side), 0, 0} + le16(1) + le16(32) +
            le32(static_cast<int>(pngs[i].size())) + le32(offset);
    offset += static_cast<int>(pngs[i].size());
  }
  icon += pngs[0] + pngs[1];
  test::TTempDir dir;
  test::WriteBytes(dir.File("two.ico"), icon);
  QImage image = LoadPicture(dir.File("two.ico"));
  ASSERT_EQ(image.size(), QSize(32, 32));
  // Blue shows the 32 by 32 picture was chosen even though it is listed second.
  EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 255));
}

// Measured says whether the header can still be read for a size even though no picture comes back.
TEST(Picture, DamagedFilesGiveNoPicture) {
  test::TTempDir dir;
  std::string noise(3000, '\0');
  // A fixed byte pattern so the run is repeatable.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919) >> 3);
  std::string png = PngBytes(QImage(64, 64, QImage::Format_RGB32));
  size_t idat = png.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  // find gives the chunk type; data begins 4 bytes later, so 16 bytes from the fifth data byte on
  // are inverted while the IHDR stays whole and the size still reads.
  for (size_t i = idat + 8; i < idat + 24; ++i) png[i] = static_cast<char>(~png[i]);
  const std::string jpeg = test::WithDamagedSecondScan(
      EncodeJpeg(16, 16, JCS_RGB, NoiseSamples(16, 16, 3), test::Progressive()));
  struct TCase {
    const char* Name;
    std::string Bytes;
    bool Measured;
  };
  const TCase cases[] = {
      {"noise.png", noise, false},
      {"empty.jpg", "", false},
      {"damaged.png", png, true},
      {"damaged.jpg", jpeg, true},
  };
  for (const TCase& c : cases) {
    test::WriteBytes(dir.File(c.Name), c.Bytes);
    TPictureSize size;
    EXPECT_TRUE(LoadPicture(dir.File(c.Name), &size).isNull()) << c.Name;
    EXPECT_EQ(size.Width > 0, c.Measured) << c.Name;
  }
  // A file that does not exist also gives a null picture.
  EXPECT_TRUE(LoadPicture(dir.File("missing.gif")).isNull());
}

}  // namespace
}  // namespace quorel
