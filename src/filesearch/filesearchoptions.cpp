// TFileSearchOptions from the editor's shared find options.
#include "filesearch/filesearchoptions.h"

#include "search/searchoptions.h"

namespace quorel {

TFileSearchOptions TFileSearchOptions::From(const TSearchOptions& options) {
  TFileSearchOptions out;
  out.Text = options.TextToFind();
  out.CaseSensitive = options.CaseSensitive();
  out.WholeWords = options.WholeWordsOnly();
  out.RegularExpr = options.RegularExpr();
  // Any syntax other than Perl-compatible falls back to the classic one.
  out.Syntax = options.PerlRegExpr() ? psPerl : psClassic;
  // With no mask set, the shared subfolder choice is ignored as well, so the defaults stay:
  // TFileMask::Default() and searching subfolders.
  if (!options.FileMask().empty()) {
    out.Masks = options.FileMask();
    out.Subfolders = options.IncludeSubDirs();
  }
  return out;
}

}  // namespace quorel
