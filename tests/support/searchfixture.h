// A store searched through TMemoSearch with options a test sets, its questions answered by the
// scripted dialogs: find, replace all and read what was said.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/memosource.h"
#include "search/memosearch.h"
#include "search/searchoptions.h"
#include "support/scripteddialogs.h"

namespace quorel::test {

struct TSearchFixture : testing::Test {
  TMemoSource store;
  TSearchOptions options;
  TScriptedDialogs dialogs;
  TMemoSearch search{store, options, &dialogs};

  TSearchFixture() { store.SetDelimeters("/{}+-*():=,;><$.#[]^@&~|%'"); }

  void Find(const std::string& text) {
    options.SetTextToFind(text);
    search.StartSearch();
  }
  void ReplaceAll(const std::string& text, const std::string& with) {
    options.SetTextToFind(text);
    options.SetReplaceWith(with);
    options.SetReplaceAll(true);
    search.StartReplace();
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : dialogs.Messages()) texts.push_back(m.Text);
    return texts;
  }
};

}  // namespace quorel::test
