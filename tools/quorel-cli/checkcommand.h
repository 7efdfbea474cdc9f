// quorel-cli check: the document check of pages, as a list of problems for people or programs.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quorel::cli {

// check [--format text|json] [--access LEVEL] [--off RULE]... FILE...
// Exits 1 when a page has an error, 2 when a file cannot be read (or the arguments are wrong).
int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quorel::cli
