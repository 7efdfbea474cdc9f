// Stored window places brought back onto the screens: where a window stays, which screen takes
// it, how its size is held, and numbers at the ends of the integer range.
#include "app/onscreenplace.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace quorel {
namespace {

// Two screens side by side, the right one lower and with a panel at its top.
const std::vector<TScreenRect> kScreens = {{0, 0, 1920, 1050}, {1920, 100, 1280, 900}};

TEST(OnScreenPlace, AWindowInsideAScreenStaysWhereItIs) {
  for (TScreenRect window : {TScreenRect{20, 20, 500, 350}, TScreenRect{2000, 150, 800, 600},
                             TScreenRect{0, 0, 1920, 1050}})
    EXPECT_EQ(OnScreenPlace(window, kScreens), window);
  // Without screens there is nothing to check against.
  EXPECT_EQ(OnScreenPlace({-32767, 5, 10, 10}, {}), (TScreenRect{-32767, 5, 10, 10}));
}

TEST(OnScreenPlace, AWindowOffEveryScreenComesToTheNearestOne) {
  // Far above the left screen.
  EXPECT_EQ(OnScreenPlace({20, -32767, 500, 350}, kScreens), (TScreenRect{20, 0, 500, 350}));
  // Far to the right: the right screen, at its right edge.
  EXPECT_EQ(OnScreenPlace({32767, 20, 180, 300}, kScreens), (TScreenRect{3020, 100, 180, 300}));
  // Far below, under the right screen.
  EXPECT_EQ(OnScreenPlace({2800, 3000, 200, 200}, kScreens), (TScreenRect{2800, 800, 200, 200}));
}

TEST(OnScreenPlace, AWindowAcrossAnEdgeGoesWhollyOntoTheScreenItOverlapsMost) {
  // Mostly on the left screen, sticking out below it.
  EXPECT_EQ(OnScreenPlace({100, 900, 400, 300}, kScreens), (TScreenRect{100, 750, 400, 300}));
  // Mostly on the right screen, reaching over to the left one.
  EXPECT_EQ(OnScreenPlace({1800, 200, 600, 300}, kScreens), (TScreenRect{1920, 200, 600, 300}));
}

TEST(OnScreenPlace, SizesAreHeldToTheScreen) {
  EXPECT_EQ(OnScreenPlace({-50, -50, 30000, 30000}, kScreens), (TScreenRect{0, 0, 1920, 1050}));
  EXPECT_EQ(OnScreenPlace({-10, 10, 0, -5}, kScreens), (TScreenRect{0, 10, 1, 1}));
  // Numbers at the ends of the range overflow nothing.
  EXPECT_EQ(OnScreenPlace({INT_MAX, INT_MIN, INT_MAX, INT_MAX}, kScreens),
            (TScreenRect{1920, 100, 1280, 900}));
  EXPECT_EQ(OnScreenPlace({INT_MIN, INT_MAX, 100, 100}, kScreens), (TScreenRect{0, 950, 100, 100}));
  // A screen without an area takes no window.
  EXPECT_EQ(OnScreenPlace({5000, 5000, 100, 100}, {{0, 0, 0, 0}, {0, 0, 800, 600}}),
            (TScreenRect{700, 500, 100, 100}));
}

}  // namespace
}  // namespace quorel
