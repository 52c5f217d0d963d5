// What a player sees and touches on a board: the hint's numbered badge shows over the figure
// on the next node, a press on an enemy or on its number walks the hero there, and in a fight
// the hero's number and the enemy's stand side by side. The pictures are kept in the build's
// artifacts folder for people to look at.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "board/locate.h"
#include "board/map_control.h"
#include "board/player_properties.h"
#include "platform/core/transform.h"
#include "platform/render/text_mesh.h"
#include "support/board_view.h"
#include "support/game_fixture.h"

namespace {

using namespace Zenthar;
using testing_support::GameFixture;
using testing_support::OnScreen;

// Level 7: the hero stands on node 0 under two common enemies, 15 on node 1 and 20 on node 2;
// the hint starts at node 1.
constexpr int kLevel = 7;
constexpr int kEnemyNode = 1;

std::filesystem::path Artifact(const std::string& name) {
    const auto folder = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "board";
    std::filesystem::create_directories(folder);
    return folder / name;
}

std::string Shot(const std::filesystem::path& file) {
    return R"({"cmd":"screenshot","file":")" + file.string() + "\"}";
}

/// The pixels of `box` (a square of `half` around `centre`) that differ between two pictures.
int ChangedPixels(const std::filesystem::path& a, const std::filesystem::path& b,
                  platform::Vector2 centre, int half) {
    SDL_Surface* before = IMG_Load(a.string().c_str());
    SDL_Surface* after = IMG_Load(b.string().c_str());
    int changed = -1;
    if (before && after) {
        SDL_Surface* first = SDL_ConvertSurfaceFormat(before, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_Surface* second = SDL_ConvertSurfaceFormat(after, SDL_PIXELFORMAT_RGBA32, 0);
        changed = 0;
        for (int y = static_cast<int>(centre.y) - half; y < centre.y + half; ++y)
            for (int x = static_cast<int>(centre.x) - half; x < centre.x + half; ++x) {
                const auto at = [x, y](SDL_Surface* s) {
                    return static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
                };
                changed += at(first) != at(second);
            }
        SDL_FreeSurface(first);
        SDL_FreeSurface(second);
    }
    SDL_FreeSurface(before);
    SDL_FreeSurface(after);
    return changed;
}

TEST(BoardReadability, TheHintBadgeShowsOverTheFigureOnTheNextNode) {
    // Two plays of the same frames, one with a press on the hint: only the hint tells them
    // apart, since every frame of a script is the same length.
    const auto before = Artifact("hint_before.png");
    const auto after = Artifact("hint_after.png");
    const std::string start = R"([{"cmd":"load_level","level":7},{"cmd":"frames","n":30},)";
    platform::Vector2 next;
    platform::Vector2 later;
    {
        GameFixture game;
        game.Script(start + R"({"cmd":"frames","n":11},)" + Shot(before) + "]");
    }
    {
        GameFixture game;
        game.Script(start + R"({"cmd":"press","button":"ControlCanvas.On_Click_Hint"},)" +
                    R"({"cmd":"frames","n":10},)" + Shot(after) + "]");
        const auto& hint = MapControl::instance->ListHint();
        ASSERT_GE(hint.size(), 3u);
        next = OnScreen(hint[0]->direction->transform().position());
        later = OnScreen(hint[2]->direction->transform().position());
        EXPECT_TRUE(hint[0]->direction->activeSelf());
        EXPECT_FALSE(hint[2]->direction->activeSelf()) << "the third badge comes a second later";
    }
    constexpr int kHalf = 12;  // inside the badge
    EXPECT_GT(ChangedPixels(before, after, next, kHalf), kHalf * kHalf * 3)
        << "the badge shows over the figure standing on the next node";
    EXPECT_EQ(ChangedPixels(before, after, later, kHalf), 0) << "nothing else differs";
}

TEST(BoardReadability, APressOnTheEnemyOrOnItsNumberWalksTheHeroThere) {
    const struct {
        const char* where;
        float height;  // world units over the node, where the press lands
    } presses[] = {{"figure's chest", 0.8f}, {"figure's head", 1.2f}, {"number", 1.62f}};
    for (const auto& press : presses) {
        GameFixture game;
        // A moment after the start, once the hero's body has met the node he stands on.
        game.Script(R"([{"cmd":"load_level","level":7},{"cmd":"wait","seconds":0.2}])");
        const Locate* enemy = testing_support::BoardNode(kEnemyNode);
        ASSERT_NE(enemy, nullptr);
        const platform::Vector2 at =
            OnScreen(enemy->transform().position() + platform::Vector3{0, press.height, 0});
        const auto states = game.Script(R"([{"cmd":"click","x":)" + std::to_string(at.x) +
                                        R"(,"y":)" + std::to_string(at.y) +
                                        R"(},{"cmd":"dump","keys":["hero"]}])");
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(states[0]["hero"]["node"], kEnemyNode) << press.where;
        EXPECT_EQ(states[0]["hero"]["moving"], true) << press.where;
    }
}

TEST(BoardReadability, InAFightTheTwoNumbersStandSideBySideUntilTheHeroTakesTheEnemys) {
    GameFixture game;
    game.Script(R"([{"cmd":"load_level","level":7},{"cmd":"settle","timeout":5},)"
                R"({"cmd":"tap","node":1},{"cmd":"wait","seconds":0.6},)" +
                Shot(Artifact("fight_numbers.png")) + "]");
    platform::TextMesh* hero = PlayerProperties::instance->txtamount.get();
    const auto labels = testing_support::PowerLabels();
    const platform::Vector3 node = testing_support::BoardNode(kEnemyNode)->transform().position();
    const platform::TextMesh* enemy = nullptr;
    for (const platform::TextMesh* label : labels) {
        const platform::Vector3 feet = label->transform().parent()->position();
        if (label != hero && std::hypot(feet.x - node.x, feet.y - node.y) < 0.05f) enemy = label;
    }
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->text(), "15");
    EXPECT_FALSE(testing_support::LabelRect(*hero).Overlaps(testing_support::LabelRect(*enemy)))
        << hero->text() << " over " << enemy->text();

    game.Script(R"([{"cmd":"wait","seconds":1.2},)" + Shot(Artifact("fight_taken.png")) + "]");
    EXPECT_EQ(hero->text(), "35");
    EXPECT_NEAR(hero->transform().position().x, hero->transform().parent()->position().x, 1e-4)
        << "back over the hero's head";
    EXPECT_FALSE(enemy->gameObject().activeSelf()) << "the taken number is gone";
}

TEST(BoardReadability, APowerThatTakesAwayIsToldApartAtAGlance) {
    GameFixture game;
    game.Script(R"([{"cmd":"load_level","level":7}])");
    std::optional<platform::Color> gain;
    std::optional<platform::Color> loss;
    for (const platform::TextMesh* label : testing_support::PowerLabels()) {
        ASSERT_TRUE(label->plate.has_value()) << label->text();
        (label->text().starts_with('-') ? loss : gain) = label->plate->fill;
    }
    ASSERT_TRUE(gain && loss);
    EXPECT_NE(*gain, *loss);
    for (const platform::TextMesh* label : testing_support::PowerLabels())
        EXPECT_EQ(label->plate->fill, label->text().starts_with('-') ? *loss : *gain)
            << label->text();
}

}  // namespace
