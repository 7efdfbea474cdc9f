// Where an address written in a page (href, src, usemap) leads on this machine: to a place in
// the page itself, to a local file, or somewhere the check cannot look (the web, mail, scripts,
// a site's root folder).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check/checkproblem.h"

namespace quorel::check {

enum class TAddressKind {
  ThisPage,   // "#part", or the page's own file name with or without "#part"
  LocalFile,  // a path relative to the page's folder, or a "file:" address
  Elsewhere,  // http:, mailto:, javascript:, data:, "//host/...", "/from/the/site/root", ...
};

struct TLocalAddress {
  TAddressKind Kind = TAddressKind::Elsewhere;
  // For LocalFile: the file's path; more than one when a written space replacement may stand
  // for a space or for itself. The first is the path as written.
  std::vector<std::string> Paths;
  bool HasFragment = false;
  std::string Fragment;  // after "#", %-escapes decoded
};

// `address` as written in the attribute (character references already decoded), in the page's
// encoding; paths come out in UTF-8.
TLocalAddress ResolveAddress(std::string_view address, const TCheckOptions& options);

// "%20" and the other %-escapes decoded; a "%" not followed by two hex digits stays.
std::string DecodePercent(std::string_view text);

}  // namespace quorel::check
