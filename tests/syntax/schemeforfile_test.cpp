// The scheme a loaded file is coloured with, by its extension.
#include "syntax/schemeforfile.h"

#include <gtest/gtest.h>

namespace quorel {
namespace {

TEST(SchemeForFile, TheExtensionNamesTheSchemeFileWhateverItsCase) {
  EXPECT_EQ(SchemeFileFor("/site/style.css"), "CSS.sch");
  EXPECT_EQ(SchemeFileFor("/site/STYLE.CSS"), "CSS.sch");
  EXPECT_EQ(SchemeFileFor("/site/menu.Js"), "JavaScript.sch");
  EXPECT_EQ(SchemeFileFor("/src/Hello.java"), "Java.sch");
  EXPECT_EQ(SchemeFileFor("/src/unit1.PAS"), "Pascal.sch");
  EXPECT_EQ(SchemeFileFor("/etc/app.ini"), "INI.sch");
  // Pages and everything else take the built-in HTML scheme, also a folder named like a script.
  for (const char* page : {"/site/index.html", "/site/a.HTM", "/site/b.php", "/site/notes.txt",
                           "/site/README", "/site/x.js/page", "/site/.js", "/site/a.json"})
    EXPECT_EQ(SchemeFileFor(page), "") << page;
}

}  // namespace
}  // namespace quorel
