// The refusal of a picture beyond the decoding limit is one text, so a translation may order
// its file and figures as its language needs.
#include "codecs/decodelimit.h"

#include <gtest/gtest.h>

#include "platform/translate.h"

namespace quorel {
namespace {

TEST(DecodeLimit, ARefusalGivesEachFigureToItsPlaceholderInTheTranslation) {
  SetTextLookup([](const char* context, const char* text) {
    return std::string(context) == "Pictures" ? "%7 MB, %6 px max; %1: %2x%3 = %4 px = %5 MB"
                                              : std::string(text);
  });
  const std::string message = OverDecodeLimitMessage("/pictures/huge.png", {16384, 12000, pkPng});
  SetTextLookup(nullptr);
  EXPECT_EQ(message,
            "400 MB, 100,000,000 px max; /pictures/huge.png: 16,384x12,000 = 196,608,000 px = "
            "786 MB");
  // Without a catalogue the English text is whole.
  EXPECT_EQ(OverDecodeLimitMessage("/p.png", {20000, 20000, pkPng}),
            "The picture /p.png is too large to open: it is 20,000 by 20,000 pixels (400,000,000 "
            "pixels, 1,600 MB decoded); pictures of up to 100,000,000 pixels (400 MB) open.");
}

}  // namespace
}  // namespace quorel
