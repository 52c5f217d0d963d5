// A frame that redraws only where it differs from the one before must show exactly the pixels a
// whole redraw shows. Real boards are played while two targets draw every frame side by side,
// one whole and one by changed regions, and compared pixel for pixel.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/render/render_system.h"
#include "support/game_fixture.h"

namespace {

/// A target that draws every frame, whole or by changed regions.
struct Drawn {
    Drawn(int width, int height, bool changesOnly)
        : target(width, height), system(target.renderer()) {
        system.RedrawChangesOnly(changesOnly);
    }
    platform::OffscreenTarget target;
    platform::RenderSystem system;
};

/// The first row where the two surfaces differ, or -1.
int FirstDifferentRow(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const char*>(a.pixels) + y * a.pitch,
                        static_cast<const char*>(b.pixels) + y * b.pitch, a.w * 4) != 0)
            return y;
    return -1;
}

/// The first frames that differ, for people to compare: redraw/whole.png and redraw/changed.png.
void KeepBoth(const Drawn& whole, const Drawn& changed) {
    const auto folder = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "redraw";
    std::filesystem::create_directories(folder);
    whole.system.SavePng((folder / "whole.png").string());
    changed.system.SavePng((folder / "changed.png").string());
}

struct Session {
    const char* name;
    const char* script;
};

constexpr Session kSessions[] = {
    {"home", R"([{"cmd":"start"},{"cmd":"wait","seconds":5}])"},
    {"level 1 fights", R"([{"cmd":"load_level","level":1},{"cmd":"wait","seconds":1},
        {"cmd":"tap","node":1},{"cmd":"wait","seconds":5},{"cmd":"tap","node":2},
        {"cmd":"wait","seconds":5}])"},
    {"level 12 with its card", R"([{"cmd":"set","key":"Level","int":12},
        {"cmd":"load_level","level":12},{"cmd":"wait","seconds":3},
        {"cmd":"click","x":270,"y":500},{"cmd":"wait","seconds":2}])"},
};

TEST(RedrawnRegions, ShowTheSamePixelsAsAWholeRedrawOnEveryFrame) {
    for (const Session& played : kSessions) {
        SCOPED_TRACE(played.name);
        testing_support::GameFixture game;
        for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1000, 1200}}) {
            Drawn whole(width, height, false);
            Drawn changed(width, height, true);
            int frames = 0;
            int partial = 0;
            int failures = 0;
            game.session().SetAfterFrame([&] {
                whole.system.Render();
                changed.system.Render();
                ++frames;
                const auto& regions = changed.system.DrawnRegions();
                if (regions.size() != 1 || regions[0].w != width || regions[0].h != height)
                    ++partial;
                const int row =
                    FirstDifferentRow(*whole.target.surface(), *changed.target.surface());
                if (row >= 0 && failures == 0) KeepBoth(whole, changed);
                if (row >= 0 && failures++ < 3)
                    ADD_FAILURE() << width << "x" << height << " frame " << frames
                                  << ": differs from row " << row;
            });
            game.Script(played.script);
            game.session().SetAfterFrame(nullptr);
            EXPECT_GT(partial, frames / 2) << "most frames redraw only a part";
        }
    }
}

}  // namespace
