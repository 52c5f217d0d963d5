// The 540×960 screen letterboxed into outputs of any size: where it lands, at what scale, and
// the mouse mapped back onto the screen.

#include <gtest/gtest.h>

#include <string>

#include "platform/render/screen.h"

namespace {

using platform::GameArea;
using platform::Vector2;

struct Fit {
    int outputWidth;
    int outputHeight;
    GameArea expected;
};

const Fit kFits[] = {
    {540, 960, {0, 0, 540, 960, 1}},             // the screen's own size
    {1080, 1920, {0, 0, 1080, 1920, 2}},         // twice as large, no bars
    {1000, 1200, {162, 0, 675, 1200, 1.25f}},    // a wider window: bars left and right
    {1920, 1080, {656, 0, 607, 1080, 1.125f}},   // a landscape display at full screen
    {720, 1600, {0, 160, 720, 1280, 4.0f / 3}},  // a taller phone: bars above and below
    {541, 961, {0, 0, 540, 961, 961.0f / 960}},  // one pixel more: whole pixels, covered
    {270, 480, {0, 0, 270, 480, 0.5f}},          // the smallest window
};

std::string Name(const Fit& fit) {
    return std::to_string(fit.outputWidth) + "x" + std::to_string(fit.outputHeight);
}

TEST(GameArea, IsTheLargestPortraitAreaThatFitsCentredBetweenBars) {
    for (const Fit& fit : kFits) {
        SCOPED_TRACE(Name(fit));
        const GameArea area = GameArea::Fit(fit.outputWidth, fit.outputHeight);
        EXPECT_EQ(area.x, fit.expected.x);
        EXPECT_EQ(area.y, fit.expected.y);
        EXPECT_EQ(area.width, fit.expected.width);
        EXPECT_EQ(area.height, fit.expected.height);
        EXPECT_NEAR(area.scale, fit.expected.scale, 1e-5);
        // The bars on the two sides differ by a pixel at most.
        EXPECT_LE(fit.outputWidth - area.width - 2 * area.x, 1);
        EXPECT_LE(fit.outputHeight - area.height - 2 * area.y, 1);
    }
}

TEST(GameArea, MapsTheMouseOntoTheScreenAndBack) {
    for (const Fit& fit : kFits) {
        SCOPED_TRACE(Name(fit));
        const GameArea area = GameArea::Fit(fit.outputWidth, fit.outputHeight);
        const auto x = static_cast<float>(area.x);
        const auto y = static_cast<float>(area.y);
        const Vector2 topLeft = area.ToScreen({x, y});
        EXPECT_NEAR(topLeft.x, 0, 1e-3);
        EXPECT_NEAR(topLeft.y, 0, 1e-3);
        const Vector2 bottomRight = area.ToScreen({x + area.width, y + area.height});
        EXPECT_NEAR(bottomRight.x, 540, 1);
        EXPECT_NEAR(bottomRight.y, 960, 1);
        for (const Vector2 point : {Vector2{270, 480}, Vector2{12.5f, 900}, Vector2{539, 1}}) {
            const Vector2 back = area.ToScreen(area.ToOutput(point));
            EXPECT_NEAR(back.x, point.x, 1e-3);
            EXPECT_NEAR(back.y, point.y, 1e-3);
        }
        // A press on a bar lands off the screen, where nothing takes it.
        if (area.x > 0) {
            EXPECT_LT(area.ToScreen({x / 2, y + 10}).x, 0);
        }
        if (area.y > 0) {
            EXPECT_GT(area.ToScreen({x + 10, y + area.height + 5}).y, 960);
        }
    }
}

TEST(GameArea, AnOutputOfNoSizeHoldsNoArea) {
    const GameArea area = GameArea::Fit(0, 0);
    EXPECT_EQ(area.width, 0);
    EXPECT_EQ(area.height, 0);
    EXPECT_EQ(area.scale, 0);
    EXPECT_EQ(area.ToScreen({10, 10}), (Vector2{}));
}

}  // namespace
