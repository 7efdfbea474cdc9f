// TFileReplace: replacing in files through the one safe write, with backups for taking it back.
#include "filesearch/filereplace.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "engine/utf8.h"
#include "engine/vrelerror.h"
#include "platform/fileerror.h"
#include "platform/filesystem.h"
#include "platform/safewrite.h"
#include "platform/translate.h"
#include "search/regexpr.h"
#include "search/replacement.h"

namespace quorel {

namespace {

// The list of backups: one line a file, "size hash backup-name path" (the path last, as it may
// hold blanks).
constexpr const char* kManifest = "replaced.txt";

// An EFileError's Reason is preferred when it is not empty; otherwise what() is used.
std::string ReasonOf(const std::exception& e) {
  if (const auto* file = dynamic_cast<const platform::EFileError*>(&e))
    if (!file->Reason().empty()) return file->Reason();
  return e.what();
}

// The size and the modified time are compared before the hash, so the hash is computed only when
// both match. A failed ModifiedTime reads as a changed file.
bool SameAsStamp(const std::string& path, std::string_view bytes, const TFileStamp& stamp) {
  int64_t modified = 0;
  return bytes.size() == stamp.Size && ModifiedTime(path, modified) && modified == stamp.Modified &&
         TextHash(bytes) == stamp.Hash;
}

// The lambda holds search by reference, so search must outlive the returned expander.
std::unique_ptr<TReplacement> ReplacementFor(const TTextSearch& search, const std::string& text) {
  return std::make_unique<TReplacement>(
      text, search.GroupCount(),
      [&search](const std::string& name) { return search.GroupNumber(name); });
}

}  // namespace

TReplacePlan TReplacePlan::From(const TFileSearchOptions& search, const std::string& replaceWith,
                                const std::vector<TFileResult>& results) {
  TReplacePlan plan{search, replaceWith, {}};
  for (const TFileResult& result : results) {
    // Results that have only an error, or no matches, get no planned file.
    if (result.Matches.empty()) continue;
    TPlannedFile file{result.Path, result.Stamp, {}};
    for (const TFileMatch& match : result.Matches) file.Matches.push_back({match, true});
    plan.Files.push_back(std::move(file));
  }
  return plan;
}

std::string ReplacedContent(TTextSearch& search, std::string_view bytes,
                            const std::vector<std::pair<size_t, size_t>>& kept,
                            const std::string& replaceWith, size_t& replacements) {
  // The pairs are sorted so that binary_search can test each found match by (Offset, Bytes).
  std::vector<std::pair<size_t, size_t>> wanted = kept;
  std::sort(wanted.begin(), wanted.end());
  std::string out;
  out.reserve(bytes.size());
  size_t copied = 0;
  // The last replacement's column after it and the blanks of a tab it left after it.
  int afterLast = 0, trailLast = 0;
  replacements = 0;
  std::string text;  // the replacement in the file's encoding
  std::unique_ptr<TReplacement> expander;
  bool first = true;
  search.Run(bytes, [&](const TFoundMatch& found) {
    const TFileMatch& match = found.Match;
    // A match the user did not keep is passed over, but the walk goes on to the later matches.
    if (!std::binary_search(wanted.begin(), wanted.end(),
                            std::make_pair(match.Offset, match.Bytes)))
      return true;
    // A file with no kept match never converts the replacement or builds an expander.
    if (first) {
      first = false;
      text = FromUtf8(replaceWith, search.Encoding() == enUtf8);
      if (search.IsPerl()) expander = ReplacementFor(search, text);
    }
    // Example: a tab spans columns 4 to 7. A match at column 5 of length 1 leaves LeadBlanks 1 and
    // TrailBlanks 2, so afterLast is 6 and trailLast is 2. A later match at column 7 gives keep =
    // 1, the output loses one trailing blank, and the next replacement follows.
    if (match.Offset < copied) {
      // A second match in the blanks of one tab: of the blanks the last replacement left after
      // it, only those before this match stay.
      const int keep = match.Column - afterLast;
      out.resize(out.size() - static_cast<size_t>(trailLast - keep));
    } else {
      out.append(bytes.substr(copied, match.Offset - copied));
      out.append(static_cast<size_t>(found.LeadBlanks), ' ');
    }
    out += expander ? expander->Expand(found.Group) : text;
    out.append(static_cast<size_t>(found.TrailBlanks), ' ');
    copied = match.Offset + match.Bytes;
    afterLast = match.Column + match.Length;
    trailLast = found.TrailBlanks;
    ++replacements;
    return true;
  });
  // The bytes after the last replacement, or the whole file when nothing was replaced.
  out.append(bytes.substr(copied));
  return out;
}

TFileReplace::TFileReplace(platform::IFileSystem& files, std::string backupFolder)
    : files_(files), backupFolder_(std::move(backupFolder)) {}

std::string TFileReplace::InBackups(const std::string& name) const {
  return backupFolder_ + "/" + name;
}

TReplaceReport TFileReplace::Replace(const TReplacePlan& plan) {
  // The pattern and the replacement are read before anything is touched.
  TFileSearchOptions options = plan.Search;
  options.KeepLineText = false;
  TTextSearch search(options, DelimiterSet(options.Delimiters));
  // The expander is built and dropped here, only so that building it happens before ClearBackups
  // and any write.
  if (search.IsPerl()) ReplacementFor(search, plan.ReplaceWith);
  // The backups of the previous Replace are removed, so only this one can be taken back.
  ClearBackups();
  if (!files_.CreateFolders(backupFolder_))
    throw EVrelError(
        Arg(Translate("FileSearch", "Cannot keep the old contents in %1"), {backupFolder_}));
  TReplaceReport report;
  std::vector<TBackup> backups;
  for (const TPlannedFile& file : plan.Files) {
    std::vector<std::pair<size_t, size_t>> kept;
    for (const TPlannedMatch& planned : file.Matches)
      if (planned.Keep) kept.emplace_back(planned.Match.Offset, planned.Match.Bytes);
    // A file whose matches were all unticked is never read.
    if (kept.empty()) continue;
    try {
      const std::string bytes = files_.ReadWholeFile(file.Path);
      // The file differs from what the search saw, so the planned offsets cannot be trusted. It is
      // reported and left alone.
      if (!SameAsStamp(file.Path, bytes, file.Stamp)) {
        report.Changed.push_back(file.Path);
        continue;
      }
      size_t count = 0;
      const std::string content = ReplacedContent(search, bytes, kept, plan.ReplaceWith, count);
      // When nothing changes, no write is made and no backup is kept.
      if (count == 0 || content == bytes) continue;
      // Names come from the backup count, "0.old", "1.old" and so on, so each is unique within one
      // Replace. Size and Hash describe the new content, which lets Undo see later edits.
      TBackup backup{file.Path, std::to_string(backups.size()) + ".old", content.size(),
                     TextHash(content)};
      // The old bytes are stored before the file is overwritten. If either write throws,
      // backups.push_back is skipped, so the manifest never lists this file.
      platform::SafeWriteFile(files_, InBackups(backup.BackupName), bytes);
      platform::SafeWriteFile(files_, file.Path, content);
      backups.push_back(backup);
      report.Written.push_back(file.Path);
      report.Replacements += count;
    } catch (const std::exception& e) {
      // One file's failure is recorded, and the loop goes on to the next file.
      report.Failed.emplace_back(file.Path, ReasonOf(e));
    }
  }
  try {
    // The manifest is written once, after every file.
    WriteManifest(backups);
  } catch (const std::exception& e) {
    // The files are written; only taking them back is lost, and the user is told.
    report.Failed.emplace_back(InBackups(kManifest), ReasonOf(e));
  }
  return report;
}

TReplaceReport TFileReplace::Undo() {
  TReplaceReport report;
  for (const TBackup& backup : ReadManifest()) {
    try {
      const std::string now = files_.ReadWholeFile(backup.Path);
      // The file is compared with the content Replace wrote. Any edit since then counts as a
      // change, and the file is kept as it is.
      if (now.size() != backup.Size || TextHash(now) != backup.Hash) {
        report.Changed.push_back(backup.Path);
        continue;
      }
      platform::SafeWriteFile(files_, backup.Path,
                              files_.ReadWholeFile(InBackups(backup.BackupName)));
      report.Written.push_back(backup.Path);
    } catch (const std::exception& e) {
      report.Failed.emplace_back(backup.Path, ReasonOf(e));
    }
  }
  // A file that failed keeps its backup, so that nothing of it is lost.
  if (report.Failed.empty()) ClearBackups();
  return report;
}

bool TFileReplace::CanUndo() { return !ReadManifest().empty(); }

std::vector<TFileReplace::TBackup> TFileReplace::ReadManifest() {
  std::vector<TBackup> backups;
  // With no manifest there is nothing to undo. An unreadable manifest is treated the same way.
  if (!files_.IsFile(InBackups(kManifest))) return backups;
  std::string text;
  try {
    text = files_.ReadWholeFile(InBackups(kManifest));
  } catch (const std::exception&) {
    return backups;
  }
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    TBackup backup;
    // Lines that do not start with the three fields are skipped.
    if (!(fields >> backup.Size >> backup.Hash >> backup.BackupName)) continue;
    // Only one blank is taken, so a path that starts with blanks keeps them.
    fields.get();  // the blank before the path
    std::getline(fields, backup.Path);
    if (!backup.Path.empty()) backups.push_back(backup);
  }
  return backups;
}

void TFileReplace::WriteManifest(const std::vector<TBackup>& backups) {
  // No backups means no manifest. Since ClearBackups already removed the old manifest, CanUndo is
  // then false.
  if (backups.empty()) return;
  std::string text;
  for (const TBackup& backup : backups)
    text += std::to_string(backup.Size) + " " + std::to_string(backup.Hash) + " " +
            backup.BackupName + " " + backup.Path + "\n";
  platform::SafeWriteFile(files_, InBackups(kManifest), text);
}

void TFileReplace::ClearBackups() {
  // Only the backups the manifest lists are removed; the manifest goes last.
  for (const TBackup& backup : ReadManifest()) files_.Remove(InBackups(backup.BackupName));
  files_.Remove(InBackups(kManifest));
}

}  // namespace quorel
