// Every rule the document check knows, so that the preferences can list them to switch off:
// the page rules of our own first, then the markup checker's, each with its key and what it
// finds.
#pragma once

#include <string>
#include <vector>

namespace quorel {

struct TCheckRule {
  std::string Key;          // as TCheckProblem::Rule names it
  std::string Description;  // in the user's language
  bool Ours = false;        // one of the page rules, not the markup checker's
};

// Our rules in a fixed order, then the markup checker's in the order of their keys.
const std::vector<TCheckRule>& CheckRules();

}  // namespace quorel
