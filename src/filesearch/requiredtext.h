// RequiredText: bytes every match of a search holds, so that a folder search passes over the
// lines without them instead of asking the matcher about each.
#pragma once

#include <string>

#include "engine/encoding.h"
#include "filesearch/filesearchoptions.h"

namespace quorel {

// Bytes (in `encoding`) that every match of `options` contains, or empty when none are known.
// Plain text gives itself; a pattern gives its longest run of plain ASCII characters outside
// groups that no repeat or option makes optional. Case-blind searches give nothing, and so
// does any pattern holding a construct the reading here does not follow (alternatives,
// counted repeats, "(?" and "(*" groups, escapes other than \d \w \s \b and punctuation).
// Never wrong, sometimes empty.
std::string RequiredText(const TFileSearchOptions& options, TEncoding encoding);

// The longest required run of a Perl-compatible or classic pattern (see RequiredText).
std::string RequiredInPerlPattern(const std::string& pattern);
std::string RequiredInClassicPattern(const std::string& pattern);

}  // namespace quorel
