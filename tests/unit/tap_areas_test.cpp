// The tap areas of a board's nodes: a node's platform and the column over it, split with a
// neighbour where the two would meet.

#include <gtest/gtest.h>

#include <vector>

#include "board/tap_areas.h"

namespace {

using Zenthar::TapAreas;
using Zenthar::TapRect;

TapRect World(const TapRect& rect, platform::Vector2 node) {
    return {rect.min + node, rect.max + node};
}

bool Overlap(const TapRect& a, const TapRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(TapAreas, AreasThatWouldMeetAreSplitAndOthersKeepTheirWholeShape) {
    const struct {
        const char* board;
        std::vector<platform::Vector2> nodes;
    } cases[] = {
        {"side by side", {{0, 0}, {0.8f, 0}}},
        {"one over the other", {{0, 0}, {0, 2}}},
        {"on a slant", {{-2.2f, -0.5f}, {-1.4f, 1.05f}}},
        {"far apart", {{-2, 0}, {2, 0}}},
    };
    for (const auto& c : cases) {
        const auto areas = TapAreas(c.nodes);
        ASSERT_EQ(areas.size(), c.nodes.size()) << c.board;
        for (const TapRect& mine : areas[0])
            for (const TapRect& theirs : areas[1])
                EXPECT_FALSE(Overlap(World(mine, c.nodes[0]), World(theirs, c.nodes[1])))
                    << c.board;
        // Each keeps its centre and the column over it, where its figure and number stand.
        for (const auto& area : areas) {
            ASSERT_EQ(area.size(), 2u) << c.board;
            EXPECT_TRUE(area[0].min.x < 0 && area[0].max.x > 0 && area[0].min.y < 0 &&
                        area[0].max.y > 0)
                << c.board;
            EXPECT_TRUE(area[1].min.x < 0 && area[1].max.x > 0 && area[1].max.y > 1.6f) << c.board;
        }
    }
    const auto apart = TapAreas({{-2, 0}, {2, 0}});
    EXPECT_NEAR(apart[0][1].max.x - apart[0][1].min.x, 0.88f, 1e-5) << "nothing to split";
}

}  // namespace
