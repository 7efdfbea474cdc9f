// Helpers for the document check's tests: a check with nothing to cancel, a folder of files
// for pages to link to, and problems picked out by rule.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "check/documentcheck.h"

namespace quorel::test {

inline std::vector<TCheckProblem> Check(const std::string& page,
                                        const TCheckOptions& options = {}) {
  const std::atomic<bool> never{false};
  return CheckDocument(page, options, never);
}

// The problems of one rule, as "line:column" strings in page order.
inline std::vector<std::string> Places(const std::vector<TCheckProblem>& problems,
                                       const std::string& rule) {
  std::vector<std::string> places;
  for (const TCheckProblem& p : problems)
    if (p.Rule == rule) places.push_back(std::to_string(p.Line) + ":" + std::to_string(p.Column));
  return places;
}

// The problems of the check's own rules (their keys are lower case, the markup checker's upper
// case), as "line:column rule".
inline std::vector<std::string> Own(const std::vector<TCheckProblem>& problems) {
  std::vector<std::string> own;
  for (const TCheckProblem& p : problems)
    if (p.Rule.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
      own.push_back(std::to_string(p.Line) + ":" + std::to_string(p.Column) + " " + p.Rule);
  return own;
}

inline const TCheckProblem* Find(const std::vector<TCheckProblem>& problems,
                                 const std::string& rule) {
  for (const TCheckProblem& p : problems)
    if (p.Rule == rule) return &p;
  return nullptr;
}

// A fresh folder under the system's temporary folder, removed with the object.
class TPageFolder {
 public:
  TPageFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("quorel-check-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~TPageFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string Path() const { return path_.string(); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  // The header of a PNG picture of that size, all a size needs.
  void WritePng(const std::string& name, int width, int height) const {
    auto be32 = [](int v) {
      std::string s(4, '\0');
      for (int i = 0; i < 4; ++i)
        s[static_cast<size_t>(i)] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
      return s;
    };
    Write(name, "\x89PNG\r\n\x1A\n" + be32(13) + "IHDR" + be32(width) + be32(height) +
                    std::string(5, '\0'));
  }
  TCheckOptions Options(const std::string& pageName = "page.html") const {
    TCheckOptions options;
    options.DocumentFolder = Path();
    options.DocumentName = pageName;
    return options;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace quorel::test
