// Whether a compiled class can be started by the `java` launcher, read from class files javac
// made from the sources beside them.
#include "app/javaclass.h"

#include <gtest/gtest.h>

#include "support/tempdir.h"

namespace quorel {
namespace {

std::string ClassFile(const std::string& name) {
  return test::ReadBytes(std::string(QUOREL_TEST_DATA_DIR) + "/java/" + name + ".class");
}

TEST(JavaClass, OnlyAPublicStaticMainTakingStringsStartsAProgram) {
  EXPECT_TRUE(HasMainMethod(ClassFile("Hello")));
  // Instance, non-public and other-argument mains, and the words in a string, do not count;
  // the class also holds long and double constants, which take two pool entries each.
  EXPECT_FALSE(HasMainMethod(ClassFile("Applet")));
  EXPECT_TRUE(HasMainMethod(ClassFile("Applet$Inner")));
}

TEST(JavaClass, FilesThatAreNoClassOrAreCutShortHaveNoMain) {
  std::string hello = ClassFile("Hello");
  EXPECT_FALSE(HasMainMethod(""));
  EXPECT_FALSE(HasMainMethod("class"));
  EXPECT_FALSE(HasMainMethod("XXXX" + hello.substr(4)));
  // Cut anywhere, the reader stays inside the bytes (each prefix is a copy of its own, so a
  // read past it is caught) and finds the main method only once its entry is whole.
  bool seen = false;
  for (size_t length = 0; length < hello.size(); ++length) {
    bool found = HasMainMethod(hello.substr(0, length));
    EXPECT_FALSE(seen && !found) << "at " << length;
    seen = seen || found;
  }
  EXPECT_FALSE(HasMainMethod(hello.substr(0, hello.size() / 2)));
}

}  // namespace
}  // namespace quorel
