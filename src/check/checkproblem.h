// What the document check reports and what it is told: one problem of a page with its place and
// rule, and the options a check runs with.
#pragma once

#include <set>
#include <string>

namespace quorel {

enum class TCheckSeverity { Error, Warning, Info };

struct TCheckProblem {
  TCheckSeverity Severity = TCheckSeverity::Error;
  int Line = 1;    // from 1
  int Column = 1;  // from 1, in characters of the line (a UTF-8 character is one column)
  std::string Message;
  std::string Rule;  // a short key that stays the same between versions ("img-alt")
  bool operator==(const TCheckProblem&) const = default;
};

enum class TCheckEncoding { Utf8, Windows1252 };

struct TCheckOptions {
  std::set<std::string> RulesOff;  // keys of the rules not to report
  int AccessibilityLevel = 0;      // the markup checker's accessibility checks, 0 (none) to 3
  // The folder the page lies in, for its relative addresses; empty for an unsaved page (then
  // relative addresses are not looked up). DocumentName is the page's own file name in it, so
  // that "page.html#part" is known for a place in this page.
  std::string DocumentFolder;
  std::string DocumentName;
  TCheckEncoding Encoding = TCheckEncoding::Utf8;
  // As the image tags write picture paths: with FileNameSpaces false, a space was written as
  // SpaceReplacement.
  bool FileNameSpaces = true;
  std::string SpaceReplacement = "%20";
};

}  // namespace quorel
