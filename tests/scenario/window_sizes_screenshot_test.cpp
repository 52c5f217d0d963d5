// The home screen with its quit question and a board, drawn as windows of several sizes and
// shapes show them: letterboxed, at each window's own pixel size. The pictures are kept in the
// build's artifacts folder (desktop/) for people to look at.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/render/render_system.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"
#include "support/temp_dir.h"

namespace {

struct WindowSize {
    int width;
    int height;
};

constexpr WindowSize kSizes[] = {{540, 960}, {1080, 1920}, {1000, 1200}, {1920, 1080}};

std::string Name(WindowSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

/// Draws the game's current frame into an output of `size` and keeps it as `file`.
void Shoot(WindowSize size, const std::filesystem::path& file) {
    platform::OffscreenTarget target(size.width, size.height);
    platform::RenderSystem renderer(target.renderer());
    renderer.Render();
    renderer.SavePng(file.string());
    const platform::GameArea area = renderer.OutputArea();
    const SDL_Surface& pixels = *target.surface();
    const auto at = [&](int x, int y) {
        return static_cast<const Uint32*>(pixels.pixels)[y * pixels.pitch / 4 + x] & 0xffffff;
    };
    EXPECT_NE(at(area.x + area.width / 2, area.y + area.height / 3), 0u);
    if (area.x > 0) {
        EXPECT_EQ(at(area.x / 2, size.height / 2), 0u);
    }
}

TEST(WindowSizes, HomeWithTheQuitQuestionAndABoardAreLetterboxedAtEverySize) {
    testing_support::TempDir overlay;
    testing_support::WriteLevels(overlay, 5);
    testing_support::GameFixture game(overlay.path());
    const auto folder = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "desktop";
    std::filesystem::create_directories(folder);

    game.Script(R"([{"cmd":"set","key":"Level","int":5},{"cmd":"load_level","level":5},
        {"cmd":"wait","seconds":1}])");
    for (const WindowSize size : kSizes) {
        SCOPED_TRACE(Name(size));
        Shoot(size, folder / ("board_" + Name(size) + ".png"));
    }
    game.Script(R"([{"cmd":"press","button":"ControlCanvas.OnClick_HomeUI"},
        {"cmd":"wait","seconds":1},{"cmd":"key","name":"Escape"},{"cmd":"wait","seconds":1}])");
    for (const WindowSize size : kSizes) {
        SCOPED_TRACE(Name(size));
        Shoot(size, folder / ("quit_question_" + Name(size) + ".png"));
    }
}

}  // namespace
