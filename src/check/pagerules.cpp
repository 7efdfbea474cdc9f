// The check's own rules.
#include "check/pagerules.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "check/localaddress.h"
#include "engine/utf8.h"
#include "markup/htmlelements.h"
#include "platform/translate.h"

namespace quorel::check {

namespace {

// The pixels a width or height attribute gives: its leading digits; nothing for a percentage or
// a value without digits.
std::optional<int> Pixels(const std::string& value) {
  // Leading whitespace is skipped, so " 120px" gives 120 (the "px" is ignored), while "50%",
  // "12.5" and "px" give nothing.
  size_t i = value.find_first_not_of(" \t\r\n\f");
  if (i == std::string::npos) return std::nullopt;
  int pixels = 0, digits = 0;
  // At most seven digits are read, so the value stays below 10,000,000 and cannot overflow.
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9' && digits < 7; ++i, ++digits)
    pixels = pixels * 10 + (value[i] - '0');
  if (digits == 0 || (i < value.size() && (value[i] == '%' || value[i] == '.')))
    return std::nullopt;
  return pixels;
}

// Attributes whose value is an address the page loads or links to.
bool IsAddressAttribute(const std::string& tag, const std::string& name) {
  // The tag name is already lower case, and attribute names come lower case from TTagAttributes.
  if (name == "href" || name == "src") return true;
  return (name == "data" && tag == "object") || (name == "poster" && tag == "video") ||
         (name == "background" && (tag == "body" || tag == "td" || tag == "table"));
}

}  // namespace

TPageRules::TPageRules(const TPageLines& lines, const TCheckOptions& options,
                       std::vector<TPlacedProblem>& problems)
    : lines_(lines), options_(options), problems_(problems) {}

void TPageRules::Add(TCheckSeverity severity, TMarkupPlace place, const char* rule,
                     std::string message) {
  // A rule switched off in the options never reaches the list. Line and column stay 0 until
  // TPageLines::Resolve fills them from the place.
  if (options_.RulesOff.count(rule)) return;
  problems_.push_back({place, {severity, 0, 0, std::move(message), rule}});
}

bool TPageRules::Exists(const std::string& path) {
  // The entry is made before the system is asked. With the error_code overload, a path the system
  // cannot check counts as missing rather than throwing.
  auto [it, added] = exists_.try_emplace(path, false);
  if (added) {
    std::error_code error;
    it->second = std::filesystem::exists(std::filesystem::path(path), error);
  }
  return it->second;
}

std::string TPageRules::Shown(const std::string& value) const {
  return ToUtf8(value, options_.Encoding == TCheckEncoding::Utf8);
}

void TPageRules::OnTag(const TMarkupTag& tag) {
  if (tag.Kind == TTagKind::Close) return;
  // Close tags carry no attributes to check.
  const std::string name = markup::LowerName(tag.Name);
  const TTagAttributes attributes(lines_, tag);
  for (const TTagAttribute& attribute : attributes.All()) {
    // Ids keep their places so Finish can sort them into page order and name the line of the first
    // use.
    if (attribute.Name == "id" && attribute.HasValue)
      ids_.push_back({Shown(attribute.Value), attribute.Place});
    else if (IsAddressAttribute(name, attribute.Name) && attribute.HasValue)
      CheckAddress(attribute);
  }
  // Both <a name> and <map name> are read with Find, so only the first "name" attribute counts.
  if (name == "a" || name == "map") {
    if (const TTagAttribute* anchor = attributes.Find("name"))
      (name == "a" ? anchorNames_ : mapNames_).push_back(Shown(anchor->Value));
  }
  // A map can be named by id as well as by name, and usemap accepts either.
  if (name == "map") {
    if (const TTagAttribute* id = attributes.Find("id")) mapNames_.push_back(Shown(id->Value));
  }
  // A usemap is collected from any tag, not only <img>.
  if (const TTagAttribute* usemap = attributes.Find("usemap"); usemap && usemap->HasValue)
    usemaps_.push_back({Shown(usemap->Value), usemap->Place});
  if (name == "img") CheckPicture(tag, attributes);
  if (name == "area") CheckArea(tag, attributes);
}

void TPageRules::CheckAddress(const TTagAttribute& attribute) {
  const TLocalAddress address = ResolveAddress(attribute.Value, options_);
  // Only the case-folded copy is compared with "top", so "#Top" is skipped as well. The fragment
  // is stored in its original case, because Finish matches it case-sensitively.
  if (address.Kind == TAddressKind::ThisPage) {
    // "#" and "#top" lead to the page's top without any element.
    std::string fragment = address.Fragment;
    for (char& c : fragment) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "#" alone has an empty fragment and leads to the page's top, so it is not recorded.
    if (address.HasFragment && !address.Fragment.empty() && fragment != "top")
      fragments_.push_back({address.Fragment, attribute.Place});
    return;
  }
  // Addresses on the web, mail addresses and scripts are not checked.
  if (address.Kind != TAddressKind::LocalFile) return;
  // The link counts as present when any spelling of the path exists, for example with a written
  // space replacement read either way.
  if (std::any_of(address.Paths.begin(), address.Paths.end(),
                  [&](const std::string& path) { return Exists(path); }))
    return;
  // The message shows the address as written, not the resolved path.
  Add(TCheckSeverity::Error, attribute.Place, "link-missing",
      Arg(Translate("DocumentCheck", "The file \"%1\" does not exist."), {Shown(attribute.Value)}));
}

// Only the first existing path is measured. The cache is keyed by that path, so an unreadable file
// is stored as 0 x 0 and reported again without being read again.
std::optional<TPictureSize> TPageRules::Measure(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    if (!Exists(path)) continue;
    auto [it, added] = pictures_.try_emplace(path);
    if (added) it->second = MeasurePictureFile(path).value_or(TPictureSize{});
    return it->second;
  }
  return std::nullopt;
}

void TPageRules::CheckPicture(const TMarkupTag& tag, const TTagAttributes& attributes) {
  // Only the presence of alt is checked, so alt="" passes.
  if (!attributes.Find("alt"))
    Add(TCheckSeverity::Warning, tag.Start, "img-alt",
        Translate("DocumentCheck", "The picture has no alt text."));
  const TTagAttribute* source = attributes.Find("src");
  if (!source || !source->HasValue) return;
  const TLocalAddress address = ResolveAddress(source->Value, options_);
  if (address.Kind != TAddressKind::LocalFile) return;
  const std::optional<TPictureSize> size = Measure(address.Paths);
  // No file at any path; CheckAddress has already reported the src as a missing file.
  if (!size) return;  // reported as a missing file
  if (size->Width <= 0 || size->Height <= 0) {
    Add(TCheckSeverity::Warning, source->Place, "img-unreadable",
        Arg(Translate("DocumentCheck", "The picture \"%1\" cannot be read."),
            {Shown(source->Value)}));
    return;
  }
  CheckPictureSize(tag, attributes, *size);
}

void TPageRules::CheckPictureSize(const TMarkupTag& tag, const TTagAttributes& attributes,
                                  const TPictureSize& size) {
  const std::string width = std::to_string(size.Width), height = std::to_string(size.Height);
  const TTagAttribute* w = attributes.Find("width");
  const TTagAttribute* h = attributes.Find("height");
  // With both attributes missing, one warning names both sizes instead of two warnings.
  if (!w && !h) {
    Add(TCheckSeverity::Warning, tag.Start, "img-size-missing",
        Arg(Translate("DocumentCheck",
                      "The picture has no width and height; it is %1 x %2 pixels."),
            {width, height}));
    return;
  }
  if (!w)
    Add(TCheckSeverity::Warning, tag.Start, "img-size-missing",
        Arg(Translate("DocumentCheck", "The picture has no width; it is %1 pixels wide."),
            {width}));
  if (!h)
    Add(TCheckSeverity::Warning, tag.Start, "img-size-missing",
        Arg(Translate("DocumentCheck", "The picture has no height; it is %1 pixels high."),
            {height}));
  if (w) {
    // A value Pixels cannot read, such as "100%", is not compared. For example, width="200" on a
    // picture 300 pixels wide gives "The width 200 differs from the picture's 300 pixels."
    const std::optional<int> pixels = Pixels(w->Value);
    if (pixels && *pixels != size.Width)
      Add(TCheckSeverity::Warning, w->Place, "img-size",
          Arg(Translate("DocumentCheck", "The width %1 differs from the picture's %2 pixels."),
              {std::to_string(*pixels), width}));
  }
  if (h) {
    const std::optional<int> pixels = Pixels(h->Value);
    if (pixels && *pixels != size.Height)
      Add(TCheckSeverity::Warning, h->Place, "img-size",
          Arg(Translate("DocumentCheck", "The height %1 differs from the picture's %2 pixels."),
              {std::to_string(*pixels), height}));
  }
}

void TPageRules::CheckArea(const TMarkupTag& tag, const TTagAttributes& attributes) {
  // Only the presence of the attributes is checked, so nohref or an empty alt satisfies it.
  if (!attributes.Find("href") && !attributes.Find("nohref"))
    Add(TCheckSeverity::Warning, tag.Start, "area-href",
        Translate("DocumentCheck", "The area has no href (and no nohref)."));
  if (!attributes.Find("alt"))
    Add(TCheckSeverity::Warning, tag.Start, "area-alt",
        Translate("DocumentCheck", "The area has no alt text."));
}

void TPageRules::Finish() {
  // Ids in page order: the first of each is the one the others repeat.
  std::stable_sort(ids_.begin(), ids_.end(),
                   [](const TReference& a, const TReference& b) { return a.Place < b.Place; });
  std::unordered_map<std::string, TMarkupPlace> firstId;
  for (const TReference& id : ids_) {
    // The first id of each name is the one later ids are reported against, with its line shown
    // from 1 (Y + 1).
    auto [it, added] = firstId.try_emplace(id.Name, id.Place);
    if (!added)
      Add(TCheckSeverity::Error, id.Place, "duplicate-id",
          Arg(Translate("DocumentCheck", "The id \"%1\" is already used on line %2."),
              {id.Name, std::to_string(it->second.Y + 1)}));
  }
  // A fragment may name an <a name> or any id. The match is case-sensitive, so "#Intro" does not
  // find id="intro".
  std::unordered_set<std::string> targets(anchorNames_.begin(), anchorNames_.end());
  for (const auto& [id, place] : firstId) targets.insert(id);
  for (const TReference& fragment : fragments_)
    if (!targets.count(fragment.Name))
      Add(TCheckSeverity::Error, fragment.Place, "fragment-missing",
          Arg(Translate("DocumentCheck", "No element has the id or name \"%1\"."),
              {fragment.Name}));
  const std::unordered_set<std::string> maps(mapNames_.begin(), mapNames_.end());
  for (const TReference& usemap : usemaps_) {
    // "#name"; a name without "#" is taken as meant the same.
    const std::string name = usemap.Name.rfind('#', 0) == 0 ? usemap.Name.substr(1) : usemap.Name;
    if (!maps.count(name))
      Add(TCheckSeverity::Error, usemap.Place, "usemap-missing",
          Arg(Translate("DocumentCheck", "No map named \"%1\" is in the page."), {name}));
  }
}

}  // namespace quorel::check
