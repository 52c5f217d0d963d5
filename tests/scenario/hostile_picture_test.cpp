// A picture from outside that would keep the rasteriser busy for minutes: the game refuses it,
// says so once in the log, and goes on drawing its frames without it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/base/log.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace {

/// The start screen's background, with a dash array of 0.00001 on a frame: billions of dashes.
const std::string kDashedBackground =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920">)"
    R"(<rect x="10" y="10" width="1060" height="1900" fill="none" stroke="#000" stroke-width="4" )"
    R"(stroke-dasharray="0.00001 0.00001"/></svg>)";

TEST(HostilePicture, AnOverlaysDashedBackgroundIsRefusedOnceAndTheFramesAreDrawnWithoutIt) {
    testing_support::TempDir overlay;
    const auto file = overlay.Write("art/backgrounds/start.svg", kDashedBackground);
    platform::Log::StartCapture();
    testing_support::GameFixture game(overlay.path());
    game.session().Start();
    const std::string screenshot = (overlay.path() / "start.png").string();
    // The test finishes only if the frames do: rasterising this background would take minutes.
    game.Script(R"([{"cmd":"frames","n":2},{"cmd":"screenshot","file":")" + screenshot +
                R"("},{"cmd":"frames","n":2},{"cmd":"screenshot","file":")" + screenshot + R"("}])");
    const auto lines = platform::Log::Captured();
    const auto refusals = std::ranges::count_if(lines, [&](const std::string& line) {
        return line.find(file.string() + ": picture refused") != std::string::npos &&
               line.find("stroke-dasharray") != std::string::npos;
    });
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(game.Scene(), "StartScene");
}

}  // namespace
