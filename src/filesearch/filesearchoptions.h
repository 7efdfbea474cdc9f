// TFileSearchOptions: what a search in files looks for and where.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "filesearch/filemask.h"
#include "search/patternmatcher.h"

namespace quorel {

class TSearchOptions;

struct TFileSearchOptions {
  // The text or pattern, in UTF-8 as the dialogs give it; each file is searched in its own
  // encoding. The flags mean what they mean to Find.
  std::string Text;
  bool CaseSensitive = false;
  bool WholeWords = false;
  bool RegularExpr = false;
  TPatternSyntax Syntax = psClassic;
  // The word delimiters of whole-word search; empty takes the editor's current ones.
  std::string Delimiters;

  // Which files: masks as TFileMask reads them, and whether subfolders are searched.
  std::string Masks = TFileMask::Default();
  bool Subfolders = true;
  // Files larger than this are passed over (and counted).
  uint64_t SizeLimit = 50ull << 20;

  // A pattern that matches almost everywhere must not fill the memory: past this many matches
  // a file's result says there are more. 0 keeps every match.
  size_t MaxMatchesPerFile = 100'000;
  // Each match carries its line's text for showing; a caller that only counts or lists places
  // does without.
  bool KeepLineText = true;
  // Worker threads; 0 takes one a processor.
  int Threads = 0;

  // The text, the three flags and the syntax of the editor's shared options, and their mask and
  // subfolder choice when a mask is set.
  static TFileSearchOptions From(const TSearchOptions& options);
};

}  // namespace quorel
