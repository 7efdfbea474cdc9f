// The image map creator's model: drawing, moving and stretching areas with the mouse, pointing at
// them, deleting them, and the map code they make.
#include "imagemap/mapmodel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <tuple>

#include "support/tempdir.h"

namespace quorel {
namespace {

// An area put in place by hand, as the window's dialogs and tests do.
TMapShape Area(const std::string& name, int left, int top, int width, int height) {
  TMapShape shape;
  shape.Name = name;
  shape.Left = left;
  shape.Top = top;
  shape.Width = width;
  shape.Height = height;
  return shape;
}

// Every test starts from a 200 by 100 picture, because a model without one draws nothing, as
// NothingIsDrawnBeforeThereIsAPicture shows. The fixture's shared model is the only state the
// helpers touch.
class MapModelTest : public ::testing::Test {
 protected:
  void SetUp() override { model.SetPicture(200, 100); }

  // A whole left-button gesture on the picture: press, one move, release.
  void Draw(int x0, int y0, int x1, int y1) {
    // With a single move, the area is the rectangle between the press point and the release point.
    // The tests that care about the moves in between call MouseMove themselves.
    model.MouseDown(x0, y0, mbtnLeft);
    model.MouseMove(x1, y1, true);
    model.MouseUp(x1, y1, mbtnLeft);
  }

  // Hovers over (x, y) first, as a real mouse does, so the press sees the cursor that point sets.
  void PressAt(int x, int y, TMapButton button = mbtnLeft) {
    // Without this hover, the press would act on the cursor left by the last gesture. For example,
    // the split cursor a stretch leaves behind would start another stretch instead of a move.
    model.MouseMove(x, y, false);
    model.MouseDown(x, y, button);
  }

  // at() throws on an index past the end, so a missing area fails the test instead of reading out
  // of range.
  const TMapShape& Shape(size_t i) const { return model.Shapes().at(i); }

  TImageMapModel model;
};

// Left 20, top 30, width 40, height 20 on the 200 by 100 picture.
constexpr int kLeft = 20, kTop = 30, kWidth = 40, kHeight = 20;

// A bare click shows a 1 by 1 read-out while pressed, yet the release leaves a 3 by 3 area.
// Numbering starts at MyShape0.
TEST_F(MapModelTest, AClickLeavesASmallAreaAndAMoveBackLeavesAnEmptyOne) {
  model.MouseDown(5, 6, mbtnLeft);
  EXPECT_TRUE(model.Drawing());
  EXPECT_EQ(model.Readouts(), (TMapReadouts{5, 6, 1, 1}));
  model.MouseUp(5, 6, mbtnLeft);
  ASSERT_EQ(model.Shapes().size(), 1u);
  EXPECT_EQ(Shape(0).Name, "MyShape0");
  EXPECT_EQ((std::tuple{Shape(0).Left, Shape(0).Top, Shape(0).Width, Shape(0).Height}),
            (std::tuple{5, 6, 3, 3}));
  EXPECT_TRUE(model.HasShapes());
  EXPECT_FALSE(model.Drawing());

  // This gesture goes out to (80, 90) and back to the press point. The area then takes the size of
  // the last move, 0 by 0, and the release does not grow it the way it grows a bare click.
  model.MouseDown(50, 60, mbtnLeft);
  model.MouseMove(80, 90, true);
  model.MouseMove(50, 60, true);
  model.MouseUp(50, 60, mbtnLeft);
  ASSERT_EQ(model.Shapes().size(), 2u);
  EXPECT_EQ((std::tuple{Shape(1).Left, Shape(1).Top, Shape(1).Width, Shape(1).Height}),
            (std::tuple{50, 60, 0, 0}));
  EXPECT_EQ(model.Readouts(), (TMapReadouts{50, 60, 0, 0}));
  // An empty area is never under the mouse.
  EXPECT_EQ(model.ShapeAt(50, 60), std::nullopt);
}

// Both gestures span the same two corners, so both give left 10, top 10, width 50 - 10 = 40 and
// height 40 - 10 = 30.
TEST_F(MapModelTest, DrawingIsTheSameInEitherDirectionAndNotClipped) {
  Draw(10, 10, 50, 40);
  Draw(50, 40, 10, 10);
  for (size_t i : {0u, 1u})
    EXPECT_EQ((std::tuple{Shape(i).Left, Shape(i).Top, Shape(i).Width, Shape(i).Height}),
              (std::tuple{10, 10, 40, 30}))
        << i;
  EXPECT_EQ(model.Readouts(), (TMapReadouts{10, 10, 40, 30}));

  // Areas may run past the picture. (190, 90) to (260, 130) gives 70 by 40 past the right and
  // bottom edges, and (100, 60) to (-20, -5) keeps a negative corner with width 120 and height 65.
  Draw(190, 90, 260, 130);
  EXPECT_EQ((std::tuple{Shape(2).Left, Shape(2).Top, Shape(2).Width, Shape(2).Height}),
            (std::tuple{190, 90, 70, 40}));
  Draw(100, 60, -20, -5);
  EXPECT_EQ((std::tuple{Shape(3).Left, Shape(3).Top, Shape(3).Width, Shape(3).Height}),
            (std::tuple{-20, -5, 120, 65}));
}

TEST_F(MapModelTest, NothingIsDrawnBeforeThereIsAPicture) {
  TImageMapModel bare;
  // MouseDown returns false when no picture is set, and the following move and release add
  // nothing.
  EXPECT_FALSE(bare.MouseDown(5, 5, mbtnLeft));
  bare.MouseMove(20, 20, true);
  bare.MouseUp(20, 20, mbtnLeft);
  EXPECT_TRUE(bare.Shapes().empty());
  EXPECT_FALSE(bare.HasShapes());
  EXPECT_EQ(bare.ShapeCount(), 0);
}

// Moving grabs the area 5 pixels right of and below its corner, at (25, 35).
TEST_F(MapModelTest, MovingFollowsTheMouseAndStopsAtTheEdges) {
  // The grab point (25, 35) lies 5 right of and 5 below the corner, so the new left is toX - 5 and
  // the new top is toY - 5, then held between 1 and picture size - area size + 1. Example: toX 250
  // gives 245, which is cut to 200 - 40 + 1 = 161.
  struct Case {
    int toX, toY, left, top;
  };
  const Case cases[] = {
      {35, 47, 30, 42},    // by the mouse's delta
      {-50, 35, 1, 30},    // past the left edge
      {250, 35, 161, 30},  // past the right edge: 200 - 40 + 1
      {25, -10, 20, 1},    // past the top
      {25, 150, 20, 81},   // past the bottom: 100 - 20 + 1
      {-50, -50, 1, 1},    // past the corner
  };
  for (const Case& c : cases) {
    // Reset gives each case one fresh area in the same place, so the cases cannot affect each
    // other.
    model.Reset();
    Draw(kLeft, kTop, kLeft + kWidth, kTop + kHeight);
    PressAt(25, 35);
    ASSERT_TRUE(model.Moving());
    // On the press, the position read-outs show the area's corner, not the mouse point.
    EXPECT_EQ(model.Readouts().X, kLeft);
    EXPECT_EQ(model.Readouts().Y, kTop);
    model.MouseMove(c.toX, c.toY, true);
    EXPECT_EQ(Shape(0).Left, c.left) << c.toX << "," << c.toY;
    EXPECT_EQ(Shape(0).Top, c.top) << c.toX << "," << c.toY;
    EXPECT_EQ(model.Readouts().X, c.left);
    EXPECT_EQ(model.Readouts().Y, c.top);
    // A move never changes the size, even when the edge rules push the area back.
    EXPECT_EQ(Shape(0).Width, kWidth);
    EXPECT_EQ(Shape(0).Height, kHeight);
    model.MouseUp(c.toX, c.toY, mbtnLeft);
    EXPECT_FALSE(model.Moving());
  }
}

// Each move shifts the area by the mouse's delta from the same grab point. 25 to 35 to 45 gives
// lefts 30 and 40, and 35 to 47 to 57 gives tops 42 and 52.
TEST_F(MapModelTest, SuccessiveMovesKeepTheGrabPoint) {
  Draw(kLeft, kTop, kLeft + kWidth, kTop + kHeight);
  PressAt(25, 35);
  model.MouseMove(35, 47, true);
  model.MouseMove(45, 57, true);
  EXPECT_EQ(Shape(0).Left, 40);
  EXPECT_EQ(Shape(0).Top, 52);
  // Without the left button the area stays put, and so do the read-outs of its place.
  model.MouseMove(90, 70, false);
  EXPECT_EQ(Shape(0).Left, 40);
  EXPECT_EQ(Shape(0).Top, 52);
  EXPECT_EQ(model.Readouts().X, 40);
  EXPECT_EQ(model.Readouts().Y, 52);
  model.MouseUp(90, 70, mbtnLeft);
  // The next press grabs afresh.
  PressAt(41, 53);
  model.MouseMove(51, 53, true);
  EXPECT_EQ(Shape(0).Left, 50);
}

TEST_F(MapModelTest, AnAreaTallerThanThePictureIsPushedToTheTop) {
  // The bottom rule puts the top at 100 - 120 + 1 = -19, then the top rule, read with that top,
  // puts it at 1.
  Draw(kLeft, kTop, kLeft + kWidth, kTop + 120);
  PressAt(25, 35);
  model.MouseMove(25, 40, true);
  EXPECT_EQ(Shape(0).Top, 1);
  model.MouseUp(25, 40, mbtnLeft);
  // Wider than the picture: the left rule gives 1, then the right rule 200 - 250 + 1.
  model.Reset();
  Draw(kLeft, kTop, kLeft + 250, kTop + kHeight);
  PressAt(25, 35);
  // The mouse at x 0 gives a left of 0 - 5 = -5. The left rule raises that to 1, and then the
  // right rule, applied last, sets the left to -49.
  model.MouseMove(0, 35, true);
  EXPECT_EQ(Shape(0).Left, -49);
}

// The area's last row is y 30 + 20 - 1 = 49 and its last column is x 20 + 40 - 1 = 59. One pixel
// further in, only the default cursor shows.
TEST_F(MapModelTest, TheEdgesUnderTheMouseOfferStretching) {
  Draw(kLeft, kTop, kLeft + kWidth, kTop + kHeight);
  struct Case {
    int x, y;
    TMapCursor cursor;
  };
  const Case cases[] = {
      {25, kTop + kHeight - 1, mcVerticalSplit},                  // the last row
      {kLeft + kWidth - 1, 35, mcHorizontalSplit},                // the last column
      {kLeft + kWidth - 1, kTop + kHeight - 1, mcVerticalSplit},  // the bottom wins the corner
      {25, kTop + kHeight - 2, mcDefault},
      {kLeft + kWidth - 2, 35, mcDefault},
      {25, 35, mcDefault},
      {150, 80, mcDefault},  // the picture
  };
  for (const Case& c : cases) {
    // With no button held, a move only sets the cursor and the highlight, so each case reads its
    // cursor alone.
    model.MouseMove(c.x, c.y, false);
    EXPECT_EQ(model.Cursor(), c.cursor) << c.x << "," << c.y;
  }
}

TEST_F(MapModelTest, StretchingTheBottomEdge) {
  Draw(kLeft, kTop, kLeft + kWidth, kTop + kHeight);
  PressAt(25, kTop + kHeight - 1);
  EXPECT_TRUE(model.Resizing());
  EXPECT_FALSE(model.Moving());
  EXPECT_EQ(Shape(0).Height, kHeight + 1);  // 2 * 20 - 19
  EXPECT_EQ(model.Readouts().Height, kHeight + 1);

  // While stretching, the height is the mouse row minus the top.
  model.MouseMove(25, 70, true);
  EXPECT_EQ(Shape(0).Height, 40);  // 70 - the top at 30
  EXPECT_EQ(model.Readouts().Height, 40);
  // Stretching changes nothing else: the place, the width, the position read-outs.
  EXPECT_EQ(Shape(0).Top, kTop);
  EXPECT_EQ(Shape(0).Width, kWidth);
  EXPECT_EQ(model.Readouts().X, 25);
  EXPECT_EQ(model.Readouts().Y, kTop + kHeight - 1);

  model.MouseMove(25, kTop + 2, true);
  EXPECT_EQ(Shape(0).Height, 40);  // two pixels are too few
  // A height of 3 is the least a stretch accepts, the same size a bare click leaves.
  model.MouseMove(25, kTop + 3, true);
  EXPECT_EQ(Shape(0).Height, 3);

  // Releasing after a bottom stretch puts the default cursor back and ends the stretch.
  model.MouseUp(25, kTop + 3, mbtnLeft);
  EXPECT_EQ(model.Cursor(), mcDefault);
  EXPECT_FALSE(model.Resizing());
}

TEST_F(MapModelTest, StretchingTheRightEdge) {
  Draw(kLeft, kTop, kLeft + kWidth, kTop + kHeight);
  PressAt(kLeft + kWidth - 1, 35);
  EXPECT_TRUE(model.Resizing());
  // The press alone adds a column, as it adds a row on the bottom edge.
  EXPECT_EQ(Shape(0).Width, kWidth + 1);
  EXPECT_EQ(model.Readouts().Width, kWidth + 1);
  // The width follows the mouse: 120 - 20 = 100. A mouse at kLeft + 1 would make it 1, too few, so
  // the width stays 100.
  model.MouseMove(120, 35, true);
  EXPECT_EQ(Shape(0).Width, 100);
  EXPECT_EQ(model.Readouts().Width, 100);
  EXPECT_EQ(Shape(0).Height, kHeight);
  model.MouseMove(kLeft + 1, 35, true);
  EXPECT_EQ(Shape(0).Width, 100);
  model.MouseUp(kLeft + 1, 35, mbtnLeft);
  // Only the vertical split cursor is put back by the release.
  EXPECT_EQ(model.Cursor(), mcHorizontalSplit);
  EXPECT_FALSE(model.Resizing());
}

TEST_F(MapModelTest, ARightPressOnAnAreaAsksForThePopUpMenu) {
  // An area put in place by hand, before anything was drawn: the press grabs it instead.
  model.Shapes().push_back(Area("MyShape0", 20, 30, 40, 20));
  // The return value tells the window whether to show the pop-up menu. Here it is false, and the
  // right button starts a move of the area instead.
  EXPECT_FALSE(model.MouseDown(25, 35, mbtnRight));
  EXPECT_TRUE(model.Moving());
  model.MouseUp(25, 35, mbtnRight);
  model.Reset();

  Draw(kLeft, kTop, kLeft + kWidth, kTop + kHeight);
  // The shapes and read-outs are copied after a move over the bare picture. The comparisons below
  // then show that the right press itself changed nothing, highlights included.
  model.MouseMove(150, 80, false);
  const std::vector<TMapShape> shapes = model.Shapes();
  const TMapReadouts readouts = model.Readouts();
  // On an area that was drawn, the right press returns true and starts no gesture.
  EXPECT_TRUE(model.MouseDown(25, 35, mbtnRight));
  EXPECT_FALSE(model.Moving());
  EXPECT_FALSE(model.Drawing());
  EXPECT_EQ(model.Shapes(), shapes);
  EXPECT_EQ(model.Readouts(), readouts);
  model.MouseUp(25, 35, mbtnRight);

  // On the bare picture, neither the right nor the middle button asks for the menu or starts
  // drawing.
  EXPECT_FALSE(model.MouseDown(150, 80, mbtnRight));
  EXPECT_FALSE(model.MouseDown(150, 80, mbtnMiddle));
  EXPECT_FALSE(model.Drawing());
  EXPECT_EQ(model.Shapes(), shapes);
  EXPECT_EQ(model.ShapeCount(), 1);
  EXPECT_EQ(model.Readouts(), readouts);
}

TEST_F(MapModelTest, DeletedNamesAreNotUsedAgainUntilReset) {
  Draw(10, 10, 30, 30);
  Draw(40, 10, 60, 30);
  Draw(70, 10, 90, 30);
  model.HighlightOnly("MyShape1");
  model.DeleteHighlighted();
  Draw(100, 10, 120, 30);
  // ShapeCount counts areas drawn since the last reset, 4 here, though only 3 remain. The next
  // name is therefore MyShape3, not the freed MyShape1.
  EXPECT_EQ(model.ShapeCount(), 4);

  std::vector<std::string> names;
  for (const TMapListRow& row : model.ListRows()) names.push_back(row.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"MyShape0", "MyShape2", "MyShape3"}));
  EXPECT_EQ(MapCode(model.Shapes(), "M", "", {}, 200, 100),
            (std::vector<std::string>{
                "<MAP NAME=\"M\">",
                "<AREA SHAPE=\"RECT\" COORDS=\"10,10,30,30\" HREF=\"\">",
                "<AREA SHAPE=\"RECT\" COORDS=\"70,10,90,30\" HREF=\"\">",
                "<AREA SHAPE=\"RECT\" COORDS=\"100,10,120,30\" HREF=\"\">",
                "</MAP>",
                "<img src=\"file:///\" alt=\"\" width=\"200\" height=\"100\" Border=\"0\" "
                "usemap=\"#M\">",
            }));

  // Reset clears the areas and the counter, so numbering starts again at MyShape0.
  model.Reset();
  EXPECT_TRUE(model.Shapes().empty());
  EXPECT_EQ(model.ShapeCount(), 0);
  EXPECT_FALSE(model.HasShapes());
  Draw(10, 10, 30, 30);
  EXPECT_EQ(Shape(0).Name, "MyShape0");
}

TEST_F(MapModelTest, OnlyNumberedAreasAreDeleted) {
  Draw(10, 10, 30, 30);  // MyShape0; the counter is at 1
  for (const char* name : {"Logo", "MyShape01", "MyShape2", "MyShape1"})
    model.Shapes().push_back(Area(name, 0, 0, 5, 5));
  // Every area is highlighted, yet only MyShape0 and MyShape1 are removed, while Logo, MyShape01
  // and MyShape2 stay. The name therefore also decides what a delete removes, with the counter at
  // 1 as noted above.
  for (TMapShape& s : model.Shapes()) s.Highlighted = true;
  model.DeleteHighlighted();
  std::vector<std::string> names;
  for (const TMapShape& s : model.Shapes()) names.push_back(s.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Logo", "MyShape01", "MyShape2"}));
}

TEST_F(MapModelTest, DeletingAMovedAreaEndsTheGesture) {
  Draw(kLeft, kTop, kLeft + kWidth, kTop + kHeight);
  PressAt(25, 35);
  ASSERT_TRUE(model.Moving());
  // The press has highlighted the grabbed area, so the delete removes it and the move ends with
  // it.
  model.DeleteHighlighted();
  EXPECT_TRUE(model.Shapes().empty());
  EXPECT_FALSE(model.Moving());
}

TEST_F(MapModelTest, LookingUpAreas) {
  Draw(10, 10, 30, 30);
  Draw(40, 10, 60, 30);
  Draw(70, 10, 90, 30);
  EXPECT_EQ(model.HighlightedShape(), nullptr);
  model.Shapes()[0].Highlighted = model.Shapes()[2].Highlighted = true;
  // When several areas are highlighted, HighlightedShape returns the last one, index 2.
  EXPECT_EQ(model.HighlightedShape(), &model.Shapes()[2]);
  // HighlightOnly clears every other highlight, and a name no area has leaves none highlighted.
  model.HighlightOnly("MyShape1");
  EXPECT_EQ(model.HighlightedShape(), &model.Shapes()[1]);
  EXPECT_FALSE(Shape(0).Highlighted || Shape(2).Highlighted);
  model.HighlightOnly("Nothing");
  EXPECT_EQ(model.HighlightedShape(), nullptr);
  // ShapeNamed returns a pointer into the model's own vector, or nullptr when no area has the
  // name.
  EXPECT_EQ(model.ShapeNamed("MyShape2"), &model.Shapes()[2]);
  EXPECT_EQ(model.ShapeNamed("MyShape3"), nullptr);
}

TEST_F(MapModelTest, ListRowsShowEachAreasFields) {
  Draw(10, 20, 40, 60);
  model.Shapes()[0].Hint = "page.htm";
  model.Shapes()[0].Text = "Home";
  // A row holds the hyperlink, the left, the top, the width, the height and the name. The Text
  // field has no column.
  EXPECT_EQ(model.ListRows(), (std::vector<TMapListRow>{{"page.htm", 10, 20, 30, 40, "MyShape0"}}));
}

TEST_F(MapModelTest, TheLaterAreaIsInFront) {
  // Placed by hand: a press on the first area would grab it rather than draw the second.
  model.Shapes().push_back(Area("MyShape0", kLeft, kTop, kWidth, kHeight));
  model.Shapes().push_back(Area("MyShape1", 50, 40, 40, 30));
  // (55, 45) lies in both areas, which overlap over x 50 to 59 and y 40 to 49, and the later one,
  // index 1, wins.
  EXPECT_EQ(model.ShapeAt(55, 45), 1u);
  EXPECT_EQ(model.ShapeAt(kLeft, kTop), 0u);
  // The left column and the top row belong to the area, as do the last column and row. kLeft +
  // kWidth is one past the last column.
  EXPECT_EQ(model.ShapeAt(kLeft + kWidth, kTop), std::nullopt);  // right of the last column
  EXPECT_EQ(model.ShapeAt(kLeft, kTop + kHeight - 1), 0u);
  EXPECT_EQ(model.ShapeAt(kLeft - 1, kTop), std::nullopt);
}

TEST_F(MapModelTest, PointingHighlightsOneAreaAndSelectsItsRow) {
  Draw(kLeft, kTop, kLeft + kWidth, kTop + kHeight);
  Draw(100, 30, 140, 50);
  // Drawing reports a selected row, so this call drains it before pointing is checked.
  model.TakeSelectedRow();
  model.HighlightOnly("MyShape1");

  model.MouseMove(25, 35, false);
  EXPECT_TRUE(Shape(0).Highlighted);
  EXPECT_FALSE(Shape(1).Highlighted);
  // A row is reported by only one TakeSelectedRow call, so the second call gets nothing.
  EXPECT_EQ(model.TakeSelectedRow(), 0u);
  EXPECT_EQ(model.TakeSelectedRow(), std::nullopt);  // reported once
  // The read-outs show the picture point, not the point within the area.
  EXPECT_EQ(model.Readouts().X, 25);
  EXPECT_EQ(model.Readouts().Y, 35);

  model.MouseMove(110, 40, false);
  EXPECT_FALSE(Shape(0).Highlighted);
  EXPECT_TRUE(Shape(1).Highlighted);
  EXPECT_EQ(model.TakeSelectedRow(), 1u);

  model.MouseMove(150, 80, false);
  EXPECT_FALSE(Shape(0).Highlighted || Shape(1).Highlighted);
  EXPECT_EQ(model.TakeSelectedRow(), std::nullopt);
  EXPECT_EQ(model.Readouts().X, 150);
  EXPECT_EQ(model.Readouts().Y, 80);
}

TEST_F(MapModelTest, TheReleaseUnhighlightsOnlyTheAreaJustDrawn) {
  model.MouseDown(5, 6, mbtnLeft);
  // The press that starts drawing highlights the new area, and its release clears that highlight.
  EXPECT_TRUE(Shape(0).Highlighted);
  model.MouseUp(5, 6, mbtnLeft);
  EXPECT_FALSE(Shape(0).Highlighted);

  // A moved area keeps its highlight, even the one just drawn.
  PressAt(6, 7);
  ASSERT_TRUE(model.Moving());
  model.MouseUp(6, 7, mbtnLeft);
  EXPECT_TRUE(Shape(0).Highlighted);
}

TEST_F(MapModelTest, AnAreaBeingMovedKeepsTheMouse) {
  Draw(kLeft, kTop, kLeft + kWidth, kTop + kHeight);
  Draw(100, 30, 140, 50);
  // The grab point is 5 right of and 5 below the corner, so the mouse at (110, 35) puts the left
  // at 105, and at (30, 75) puts it at (25, 70).
  PressAt(25, 35);
  model.TakeSelectedRow();
  // Over the other area: the first still gets the mouse and follows it.
  model.MouseMove(110, 35, true);
  EXPECT_EQ(Shape(0).Left, 105);
  EXPECT_TRUE(Shape(0).Highlighted);
  EXPECT_FALSE(Shape(1).Highlighted);
  EXPECT_EQ(model.TakeSelectedRow(), 0u);
  // Out over the bare picture, still the first.
  model.MouseMove(30, 75, true);
  EXPECT_EQ(Shape(0).Left, 25);
  EXPECT_EQ(Shape(0).Top, 70);
  EXPECT_TRUE(Shape(0).Highlighted);
  model.MouseUp(30, 75, mbtnLeft);
  // Without a held button the mouse goes to what is under it again.
  model.MouseMove(110, 35, false);
  EXPECT_TRUE(Shape(1).Highlighted);
  EXPECT_FALSE(Shape(0).Highlighted);
}

TEST_F(MapModelTest, DrawingKeepsGoingOverOtherAreas) {
  Draw(kLeft, kTop, kLeft + kWidth, kTop + kHeight);
  model.MouseMove(150, 80, false);
  model.TakeSelectedRow();
  model.MouseDown(5, 5, mbtnLeft);
  // The drawn area runs from (5, 5) to A's corner at (59, 49), giving 54 by 44. A is not
  // highlighted and offers no split cursor while the drawing lasts.
  model.MouseMove(kLeft + kWidth - 1, kTop + kHeight - 1, true);  // A's stretching corner
  ASSERT_EQ(model.Shapes().size(), 2u);
  EXPECT_EQ((std::tuple{Shape(1).Left, Shape(1).Top, Shape(1).Width, Shape(1).Height}),
            (std::tuple{5, 5, 54, 44}));
  EXPECT_FALSE(Shape(0).Highlighted);
  EXPECT_EQ(model.Cursor(), mcDefault);
  EXPECT_EQ(model.TakeSelectedRow(), std::nullopt);
  model.MouseMove(100, 80, true);
  // A further move redraws from the press point: 100 - 5 = 95 wide and 80 - 5 = 75 high.
  EXPECT_EQ(Shape(1).Width, 95);
  EXPECT_EQ(Shape(1).Height, 75);
  EXPECT_EQ(model.Readouts(), (TMapReadouts{100, 80, 95, 75}));
  model.MouseUp(100, 80, mbtnLeft);
  EXPECT_EQ(Shape(0).Width, kWidth);  // A was neither moved nor stretched
  EXPECT_EQ(Shape(0).Left, kLeft);
}

TEST_F(MapModelTest, ResetKeepsThePictureAndTheReadouts) {
  Draw(10, 20, 40, 60);
  PressAt(15, 25);
  // Reset in the middle of a move ends the move and puts the default cursor back. The picture
  // stays, and so do the read-outs, 10, 20, 30 by 40 from the last area drawn.
  model.Reset();
  EXPECT_FALSE(model.Moving());
  EXPECT_EQ(model.Cursor(), mcDefault);
  EXPECT_TRUE(model.HasPicture());
  EXPECT_EQ(model.PictureWidth(), 200);
  EXPECT_EQ(model.PictureHeight(), 100);
  EXPECT_EQ(model.Readouts(), (TMapReadouts{10, 20, 30, 40}));
  Draw(50, 50, 60, 60);
  EXPECT_EQ(Shape(0).Name, "MyShape0");
}

TEST(MapCode, TheWorkedExample) {
  TMapShape shape = Area("MyShape0", 10, 20, 30, 40);
  shape.Hint = "page.htm";
  shape.Text = "Home";
  const std::string path = "C:\\My Pictures\\nav bar.gif";

  EXPECT_EQ(MapCode({shape}, "Nav", path, {false, "%20", ""}, 200, 50),
            (std::vector<std::string>{
                "<MAP NAME=\"Nav\">",
                "<AREA SHAPE=\"RECT\" COORDS=\"10,20,40,60\" HREF=\"page.htm\" Alt=\"Home\">",
                "</MAP>",
                "<img src=\"file:///C:/My%20Pictures/nav%20bar.gif\" alt=\"nav bar.gif\" "
                "width=\"200\" height=\"50\" Border=\"0\" usemap=\"#Nav\">",
            }));
  // With the first option true, the spaces in the path are kept as they are.
  EXPECT_EQ(MapCode({shape}, "Nav", path, {true, "%20", ""}, 200, 50).back(),
            "<img src=\"file:///C:/My Pictures/nav bar.gif\" alt=\"nav bar.gif\" width=\"200\" "
            "height=\"50\" Border=\"0\" usemap=\"#Nav\">");
  EXPECT_EQ(MapCode({shape}, "Nav", "/home/me/nav bar.gif", {true, "%20", ""}, 200, 50).back(),
            "<img src=\"file:///home/me/nav bar.gif\" alt=\"nav bar.gif\" width=\"200\" "
            "height=\"50\" Border=\"0\" usemap=\"#Nav\">");
}

TEST(MapCode, TypedTextIsEscapedInEveryValue) {
  TMapShape shape = Area("MyShape0", 1, 2, 3, 4);
  shape.Hint = "find.php?q=\"a\"&page=<2>";
  shape.Text = "Tom's \"About\" & <team>";
  const std::vector<std::string> lines =
      MapCode({shape}, "Tom & \"Jerry\"", "/site/a&b <c>.gif", {true, "%20", ""}, 5, 6);
  // &, double quotes, < and > are escaped in the map name, the hyperlink, the text and the picture
  // path, while the apostrophe stays as typed.
  EXPECT_EQ(lines[0], "<MAP NAME=\"Tom &amp; &quot;Jerry&quot;\">");
  EXPECT_EQ(lines[1],
            "<AREA SHAPE=\"RECT\" COORDS=\"1,2,4,6\" "
            "HREF=\"find.php?q=&quot;a&quot;&amp;page=&lt;2&gt;\" "
            "Alt=\"Tom's &quot;About&quot; &amp; &lt;team&gt;\">");
  EXPECT_EQ(lines[3],
            "<img src=\"file:///site/a&amp;b &lt;c&gt;.gif\" alt=\"a&amp;b &lt;c&gt;.gif\" "
            "width=\"5\" height=\"6\" Border=\"0\" usemap=\"#Tom &amp; &quot;Jerry&quot;\">");
}

// What an HTML checker says about a page holding `lines`; nothing when all is well.
std::string CheckerComplaints(const std::vector<std::string>& lines) {
  test::TTempDir dir;
  const std::string page = dir.File("map.html");
  {
    std::ofstream out(page);
    out << "<!DOCTYPE html>\n<html><head><title>Map</title></head><body>\n";
    for (const std::string& line : lines) out << line << "\n";
    out << "</body></html>\n";
  }
  std::string said;
  // -q and -e make tidy print only its warnings and errors, and 2>&1 sends them into the pipe as
  // well. The output is then read in 512-byte pieces.
  if (FILE* checker = popen(("tidy -q -e '" + page + "' 2>&1").c_str(), "r")) {
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, checker)) said.append(buffer, n);
    pclose(checker);
  }
  return said;
}

TEST(MapCode, AnHtmlCheckerFindsNothingWrong) {
  // The test is skipped where no tidy command can be found.
  if (std::system("command -v tidy >/dev/null 2>&1") != 0) GTEST_SKIP() << "no tidy installed";
  TMapShape shape = Area("MyShape0", 10, 20, 30, 40);
  shape.Hint = "a.php?x=1&y=2";
  shape.Text = "Tom's \"About\" & <team>";
  const std::vector<std::string> lines = MapCode({shape}, "Nav", "/home/me/site/images/nav bar.gif",
                                                 {false, "%20", "/home/me/site/"}, 200, 50);
  EXPECT_EQ(CheckerComplaints(lines), "");
}

TEST(MapCode, PicturesInsideTheDocumentsFolderAreRelative) {
  const TImageTagOptions web{false, "%20", "/home/me/site/"};
  // Under the documents folder, the source is the path relative to that folder, with spaces still
  // replaced as the first option asks.
  EXPECT_EQ(MapCode({}, "M", "/home/me/site/images/nav bar.gif", web, 1, 1).back(),
            "<img src=\"images/nav%20bar.gif\" alt=\"nav bar.gif\" width=\"1\" height=\"1\" "
            "Border=\"0\" usemap=\"#M\">");
  // Outside the folder, the file address.
  EXPECT_EQ(MapCode({}, "M", "/home/me/other/a.gif", web, 1, 1).back(),
            "<img src=\"file:///home/me/other/a.gif\" alt=\"a.gif\" width=\"1\" height=\"1\" "
            "Border=\"0\" usemap=\"#M\">");
}

TEST(MapCode, AreasWithoutTextOrHyperlink) {
  TMapShape linked = Area("MyShape0", 1, 2, 3, 4);
  linked.Hint = "page.htm";
  const TMapShape blank = Area("MyShape1", 0, 0, 5, 5);
  const std::vector<std::string> lines = MapCode({linked, blank}, "Nav", "", {}, 0, 0);
  ASSERT_EQ(lines.size(), 5u);
  // Alt is left out when an area has no text. HREF is always written, even when empty.
  EXPECT_EQ(lines[1], "<AREA SHAPE=\"RECT\" COORDS=\"1,2,4,6\" HREF=\"page.htm\">");
  EXPECT_EQ(lines[2], "<AREA SHAPE=\"RECT\" COORDS=\"0,0,5,5\" HREF=\"\">");
}

TEST(MapCode, BeforeAnyPicture) {
  EXPECT_EQ(MapCode({}, "Map", "", {false, "%20", "/site/"}, 0, 0),
            (std::vector<std::string>{
                "<MAP NAME=\"Map\">",
                "</MAP>",
                "<img src=\"file:///\" alt=\"\" width=\"0\" height=\"0\" Border=\"0\" "
                "usemap=\"#Map\">",
            }));
}

TEST(MapCode, SeparatorsAndSpacesInThePicturePath) {
  auto source = [](const std::string& path, const TImageTagOptions& options) {
    std::string img = MapCode({}, "M", path, options, 0, 0).back();
    // Only the source is compared: the part of the tag before the alt attribute.
    return img.substr(0, img.find("\" alt="));
  };
  EXPECT_EQ(source("\\\\server\\share\\a.gif", {true, "%20", ""}),
            "<img src=\"file:////server/share/a.gif");
  EXPECT_EQ(source("C:\\a  b\\c.gif", {false, "_", ""}), "<img src=\"file:///C:/a_b/c.gif");
  EXPECT_EQ(source("C:\\a b\\c.gif", {true, "_", ""}), "<img src=\"file:///C:/a b/c.gif");
}

}  // namespace
}  // namespace quorel
