/*
 * Tests keep_apart in two ways: on small hand-made sets of boxes, where the exact resulting places
 * are known, and on the real station labels, where only general properties are checked. Since
 * keep_apart changes the boxes in place, both tests keep the original places apart from the ones
 * they pass in.
 */
#include "shared/map/label_places.h"
#include "shared/map/station_map_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using shared::map::Box;
using shared::map::covers;
using shared::map::keep_apart;

namespace {

struct Case {
    const char* what;
    std::vector<Box> boxes;
    // May be shorter than boxes, or empty: a label without an entry is not fixed.
    std::vector<bool> fixed;
    Box area;
    std::vector<Box> want;
};

} // namespace

TEST(KeepApart, TheLaterLabelMovesTheLeastDistance) {
    // Each expected place is the cheapest way out. In the second case moving down costs 240 - 200
    // = 40 and moving right 450 - 100 = 350, so the top becomes 240. Where the area rules out
    // going up, down costs 290 and right 450, so down wins.
    const Case cases[] = {
        {"apart already: nothing moves",
         {{0, 0, 450, 240}, {450, 0, 450, 240}},
         {},
         {},
         {{0, 0, 450, 240}, {450, 0, 450, 240}}},
        {"a little lower: down by the overlap",
         {{0, 0, 450, 240}, {100, 200, 450, 240}},
         {},
         {},
         {{0, 0, 450, 240}, {100, 240, 450, 240}}},
        {"a little to the right: right by the overlap",
         {{0, 0, 450, 240}, {400, 100, 450, 240}},
         {},
         {},
         {{0, 0, 450, 240}, {450, 100, 450, 240}}},
        {"a little higher: up",
         {{0, 1000, 450, 240}, {0, 900, 450, 240}},
         {},
         {},
         {{0, 1000, 450, 240}, {0, 760, 450, 240}}},
        {"the area keeps it from going up: down instead",
         {{0, 100, 450, 240}, {0, 50, 450, 240}},
         {},
         {0, 0, 2000, 2000},
         {{0, 100, 450, 240}, {0, 340, 450, 240}}},
        {"the nearest gap between two earlier ones",
         {{0, 0, 450, 240}, {0, 480, 450, 240}, {0, 250, 450, 240}},
         {},
         {},
         {{0, 0, 450, 240}, {0, 480, 450, 240}, {0, 240, 450, 240}}},
        {"a fixed later label stays; the earlier one gives way",
         {{0, 0, 450, 240}, {100, 100, 450, 240}},
         {false, true},
         {},
         {{0, -140, 450, 240}, {100, 100, 450, 240}}},
    };
    for (const Case& c : cases) {
        std::vector<Box> b = c.boxes;
        keep_apart(b, c.fixed, c.area);
        ASSERT_EQ(b.size(), c.want.size()) << c.what;
        for (std::size_t i = 0; i < b.size(); ++i) {
            // Only the corner is compared, since a move keeps width and height.
            EXPECT_EQ(b[i].left, c.want[i].left) << c.what << " label " << i;
            EXPECT_EQ(b[i].top, c.want[i].top) << c.what << " label " << i;
        }
    }
}

TEST(KeepApart, TheSurfaceMapHasNoLabelOverAnotherAfterwardsAndMovesFew) {
    std::vector<Box> boxes;
    // Labels kept off the map are out of sight below it and would only add false neighbours.
    for (const auto& l : shared::map::station_labels())
        if (l.on_map)
            boxes.push_back({l.left, l.top, l.width, l.height});
    const std::vector<Box> before = boxes;
    keep_apart(boxes, {}, {0, 0, shared::map::kPictureWidth, shared::map::kPictureHeight});
    int moved = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // covers gives the same answer both ways round, so checking j below i takes in every pair.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(covers(boxes[i], boxes[j])) << i << " covers " << j;
        if (boxes[i].left != before[i].left || boxes[i].top != before[i].top) {
            ++moved;
            // A label gives way to its neighbour, it does not wander off.
            EXPECT_LT(std::hypot(boxes[i].left - before[i].left, boxes[i].top - before[i].top), 500.0) << i;
        }
    }
    EXPECT_LT(moved, static_cast<int>(boxes.size()) / 4);
}
