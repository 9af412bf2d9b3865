/*
 * Checks the rectangle helpers against worked numbers, with no engine or scene. Column and Row
 * hand out strips from both ends of an area, so each result depends on the calls before it. Grid
 * and LayoutRect work a rect out from their arguments alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/Column.h"
#include "ui/Grid.h"
#include "ui/LayoutRect.h"
#include "ui/Row.h"

using namespace engine;

namespace {

void ExpectRect(RectF got, RectF want, const std::string& what) {
    EXPECT_FLOAT_EQ(got.x, want.x) << what;
    EXPECT_FLOAT_EQ(got.y, want.y) << what;
    EXPECT_FLOAT_EQ(got.w, want.w) << what;
    EXPECT_FLOAT_EQ(got.h, want.h) << what;
}

TEST(LayoutHelpersTest, AColumnStacksStripsFromTheTopAndTheFootAGapApart) {
    // A panel's inside: x 48, y 100, 792 x 600.
    Column column({48, 100, 792, 600}, 24);
    ExpectRect(column.Take(120), {48, 100, 792, 120}, "first strip at the top");
    ExpectRect(column.Take(96), {48, 244, 792, 96}, "the next one a gap below");
    column.Skip(36);
    // The strip before ended at 340; the gap of 24 and the 36 skipped bring the next one to 400.
    ExpectRect(column.Take(48), {48, 400, 792, 48}, "after extra space");
    ExpectRect(column.TakeBottom(144), {48, 556, 792, 144}, "a button on the foot");
    ExpectRect(column.TakeBottom(40), {48, 492, 792, 40}, "the next one a gap above it");
    // The top has reached 448 + 24 = 472 and the foot 492 - 24 = 468. That would be -4 high, so
    // the height is held at 0.
    ExpectRect(column.Rest(), {48, 472, 792, 0}, "what is left between them, the gaps kept");
    column.Take(200);
    EXPECT_FLOAT_EQ(column.Rest().h, 0) << "an overfull column has nothing left, never less";
}

TEST(LayoutHelpersTest, ARowPlacesBoxesFromTheLeftAndTheRightAGapApart) {
    Row row({48, 48, 984, 120}, 12);
    ExpectRect(row.Take(216), {48, 48, 216, 120}, "first box on the left");
    ExpectRect(row.TakeRight(216), {816, 48, 216, 120}, "first box on the right");
    ExpectRect(row.Take(100), {276, 48, 100, 120}, "the next one a gap right of the first");
    row.Skip(8);
    // From 376 + 12 + 8 = 396 on the left to 816 - 12 = 804 on the right, so 408 wide.
    ExpectRect(row.Rest(), {396, 48, 408, 120}, "the middle that is left");
}

TEST(LayoutHelpersTest, GridCellsFillTheAreaOrSitCentredAtAFixedSize) {
    // Two by two buttons in a 984 x 276 panel inset by 12, 12 apart: each 474 x 120.
    const Grid fill(LayoutRect::Inset(LayoutRect::Sized(984, 276), 12), 2, 2, 12);
    // The inset area is 960 x 252, so a cell is (960 - 12) / 2 = 474 by (252 - 12) / 2 = 120.
    ExpectRect(fill.Cell(0, 0), {12, 12, 474, 120}, "top-left");
    ExpectRect(fill.Cell(1, 1), {498, 144, 474, 120}, "bottom-right ends on the inset edge");

    // Three 52-unit gauges 36 apart, centred in a 474-wide strip at y 62.
    const Grid centred = Grid::Centred({0, 62, 474, 52}, 3, 1, {52, 52}, 36);
    // Three gauges and two gaps take 3 * 52 + 2 * 36 = 228, which leaves (474 - 228) / 2 = 123 on
    // each side.
    ExpectRect(centred.Cell(0, 0), {123, 62, 52, 52}, "first gauge");
    ExpectRect(centred.Cell(2, 0), {299, 62, 52, 52}, "last gauge, as far from the right edge");
}

TEST(LayoutHelpersTest, RectsOnTheCanvasInsetAndCentre) {
    ExpectRect(LayoutRect::Safe(), {48, 48, 984, 1824}, "the canvas inside the safe margin");
    ExpectRect(LayoutRect::Centred(LayoutRect::Canvas(), 888, 648), {96, 636, 888, 648}, "a modal frame");
    ExpectRect(LayoutRect::CentredAcross({48, 1152, 984, 144}, 696), {192, 1152, 696, 144}, "a centred strip");
    // Margins go left, top, right, bottom: the width loses 5 + 7 and the height 6 + 8.
    ExpectRect(LayoutRect::Inset({10, 20, 100, 50}, {5, 6, 7, 8}), {15, 26, 88, 36}, "uneven margins");
    ExpectRect(LayoutRect::Inset({10, 20, 100, 50}, -4), {6, 16, 108, 58}, "a negative margin grows the rect");
}

}  // namespace
