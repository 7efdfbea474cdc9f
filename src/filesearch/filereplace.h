// TFileReplace: Replace in Files. Writes the replacements the user kept into each file, keeping
// its encoding, line ends and byte-order mark, and keeps the old contents so that the whole
// replacement can be taken back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "filesearch/filesearch.h"

namespace quorel {

namespace platform {
class IFileSystem;
}

struct TPlannedMatch {
  TFileMatch Match;
  bool Keep = true;
};

struct TPlannedFile {
  std::string Path;
  TFileStamp Stamp;  // the file as the search read it
  std::vector<TPlannedMatch> Matches;
};

// What to replace: the search that found the matches, the replacement (UTF-8; with a
// Perl-compatible pattern $1, ${name} and the like stand for the groups), and per file the
// matches with the user's choice.
struct TReplacePlan {
  TFileSearchOptions Search;
  std::string ReplaceWith;
  std::vector<TPlannedFile> Files;

  // Every match of every result kept.
  static TReplacePlan From(const TFileSearchOptions& search, const std::string& replaceWith,
                           const std::vector<TFileResult>& results);
};

struct TReplaceReport {
  std::vector<std::string> Written;  // files replaced in (or, by Undo, put back)
  size_t Replacements = 0;
  // Files left alone because they changed since they were searched (by Undo: since they were
  // replaced in).
  std::vector<std::string> Changed;
  // Files that could not be read or written, with the reason; the others go on.
  std::vector<std::pair<std::string, std::string>> Failed;
};

// The content `bytes` (a file as the search read it) has after replacing the kept matches.
// `kept` holds the Offset and Bytes of each match to replace. Matches are found again as the
// search found them, so that the groups of a Perl-compatible pattern are at hand.
// `replacements` counts the replacements made.
std::string ReplacedContent(TTextSearch& search, std::string_view bytes,
                            const std::vector<std::pair<size_t, size_t>>& kept,
                            const std::string& replaceWith, size_t& replacements);

class TFileReplace {
 public:
  // `backupFolder` holds the old contents of the last replacement (made when needed); each
  // Replace empties it first.
  TFileReplace(platform::IFileSystem& files, std::string backupFolder);

  // Writes each file of the plan through the one safe write. A file whose size, time or
  // content differ from its stamp is left alone. A bad pattern or replacement raises
  // EVrelError before any file is touched.
  TReplaceReport Replace(const TReplacePlan& plan);
  // Puts every file of the last Replace back as it was, byte for byte, unless it has changed
  // since; then the backups go.
  TReplaceReport Undo();
  // There is a replacement to take back (also one made by an earlier TFileReplace on the same
  // folder).
  bool CanUndo();

 private:
  struct TBackup {
    std::string Path;
    std::string BackupName;
    uint64_t Size = 0;  // of the content written
    uint64_t Hash = 0;
  };
  std::vector<TBackup> ReadManifest();
  void WriteManifest(const std::vector<TBackup>& backups);
  void ClearBackups();
  std::string InBackups(const std::string& name) const;

  platform::IFileSystem& files_;
  std::string backupFolder_;
};

}  // namespace quorel
