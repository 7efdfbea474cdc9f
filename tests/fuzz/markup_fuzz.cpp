// Fuzz target for the element index: random text cut into lines, random questions. An index
// with checkpoints a few bytes apart, edited and asked with small budgets, must answer as one
// with the usual spacing asked with no limit; a tag found holds its place; a matched partner
// matches back; a question with a budget answers as without one, or TooFar (or nothing).
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "markup/elementindex.h"
#include "markup/markuptext.h"  // the tests' plain lines

namespace {

using namespace quorel;

using TLines = test::TStringLines;

constexpr size_t kAll = static_cast<size_t>(-1);

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  TLines lines(text);
  TElementIndex small(lines), plain(lines);
  small.SetCheckpointSpacing(1 + data[0] % 48);
  std::minstd_rand rng(static_cast<unsigned>(size * 2654435761u + data[0]));
  auto place = [&]() {
    const int y = static_cast<int>(rng() % static_cast<unsigned>(lines.LineCount()));
    const int length = static_cast<int>(lines.Line(y).size());
    return TMarkupPlace{y, static_cast<int>(rng() % static_cast<unsigned>(length + 1))};
  };
  auto budget = [&]() { return rng() % 4 == 0 ? kAll : static_cast<size_t>(rng() % 200); };

  for (int i = 0; i < 24; ++i) {
    if (rng() % 5 == 0) small.Invalidate(place());
    if (rng() % 7 == 0) small.Reach(place().Y, budget());
    const TMarkupPlace p = place(), q = place();
    const size_t b = budget();

    const std::optional<TMarkupTag> tag = plain.TagAt(p, kAll);
    const std::optional<TMarkupTag> limited = small.TagAt(p, b);
    Check(limited == tag || (!limited && b != kAll));
    if (tag) Check(!(p < tag->Start) && !(tag->End < p) && tag->NameStart < tag->NameEnd);

    const TMarkupContext context = plain.ContextAt(p, kAll);
    Check(small.ContextAt(p, kAll) == context);
    // Inside a tag before p: p is at most at its ">".
    if (context == TMarkupContext::TagName || context == TMarkupContext::InsideTag ||
        context == TMarkupContext::AttributeValue)
      Check(tag.has_value());

    Check(small.ClosingNameFor(p, kAll) == plain.ClosingNameFor(p, kAll));
    const std::optional<TMarkupElement> around = plain.FindEnclosing(p, q, kAll);
    const std::optional<TMarkupElement> aroundSmall = small.FindEnclosing(p, q, b);
    Check(aroundSmall.has_value() == around.has_value() || (!aroundSmall && b != kAll));
    if (around && aroundSmall)
      Check(around->Open == aroundSmall->Open && around->OuterEnd() == aroundSmall->OuterEnd());

    if (!tag) continue;
    const TPartner partner = plain.FindPartner(*tag, kAll);
    const TPartner partnerSmall = small.FindPartner(*tag, b);
    Check(partner.Status != TPartnerStatus::TooFar);
    Check((partnerSmall.Status == partner.Status && partnerSmall.Partner == partner.Partner) ||
          (partnerSmall.Status == TPartnerStatus::TooFar && b != kAll));
    if (partner.Status == TPartnerStatus::Matched) {
      const TPartner back = plain.FindPartner(*partner.Partner, kAll);
      Check(back.Status == TPartnerStatus::Matched && back.Partner == tag);
    }
  }
  return 0;
}
