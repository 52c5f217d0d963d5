// Every shipped board as a new player first sees it: each power number stands close above its
// own figure, clear of the other numbers and of the mission banner; a press on a figure or on
// its number reaches the node it stands on, and no two nodes claim the same spot. A picture of
// each board is kept in the build's artifacts folder for people to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/locate.h"
#include "board/map_control.h"
#include "encounters/buyon_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/rect_transform.h"
#include "support/board_view.h"
#include "support/game_fixture.h"

namespace {

using namespace Zenthar;
using testing_support::LabelRect;
using testing_support::OnScreen;
using testing_support::ScreenRect;

// Close above the figure: the number's centre between the figure's head and a little over it,
// in world units over the feet. The giant stands taller than every other figure.
struct LabelBand {
    float lowest;
    float highest;
};
constexpr LabelBand kFigureLabel{1.4f, 2.0f};
constexpr LabelBand kGiantLabel{2.4f, 2.8f};
// How far into a figure a press may land, from its feet: its chest.
constexpr float kChest = 0.8f;

std::vector<int> ShippedLevels() {
    std::ifstream in(std::filesystem::path(POWERPATH_ASSET_DIR) / "Data" / "Levels.json");
    std::vector<int> levels(nlohmann::json::parse(in)["configs"].size());
    std::iota(levels.begin(), levels.end(), 1);
    return levels;
}

/// The mission banner's rectangle on the screen.
ScreenRect BannerRect() {
    for (platform::GameObject* object : platform::Engine::Current().Objects())
        if (object->name() == "PanelMission" && object->activeInHierarchy())
            if (auto* rect = object->GetComponent<platform::RectTransform>()) {
                const auto area = rect->ScreenArea();
                return {area.min, area.size};
            }
    return {};
}

/// The node the figure carrying `label` stands on.
Locate* NodeUnder(const platform::TextMesh& label) {
    const platform::Vector3 feet = label.transform().parent()->position();
    for (const auto& node : MapControl::instance->arrayLocate_) {
        const platform::Vector3 at = node->transform().position();
        if (std::hypot(at.x - feet.x, at.y - feet.y) < 0.05f) return node.get();
    }
    return nullptr;
}

class ShippedBoardLayout : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const auto folder = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "board";
        std::filesystem::create_directories(folder);
        const std::string shot = (folder / ("Map" + std::to_string(GetParam()) + ".png")).string();
        game_.Script(R"([{"cmd":"load_level","level":)" + std::to_string(GetParam()) + "}]");
        testing_support::CloseTutorialPanel(game_.session());
        game_.Script(R"([{"cmd":"screenshot","file":")" + shot + "\"}]");
        ASSERT_NE(MapControl::instance.get(), nullptr);
    }

    testing_support::GameFixture game_;
};

TEST_P(ShippedBoardLayout, NumbersStandCloseAboveTheirFiguresClearOfEachOtherAndTheBanner) {
    const std::vector<platform::TextMesh*> labels = testing_support::PowerLabels();
    ASSERT_FALSE(labels.empty());
    const ScreenRect banner = BannerRect();
    ASSERT_GT(banner.size.x, 0) << "the mission banner is shown";
    for (size_t i = 0; i < labels.size(); ++i) {
        const platform::TextMesh& label = *labels[i];
        const float height =
            label.transform().position().y - label.transform().parent()->position().y;
        const LabelBand band = label.transform().parent()->gameObject().GetComponent<BuyonManager>()
                                   ? kGiantLabel
                                   : kFigureLabel;
        EXPECT_TRUE(height >= band.lowest && height <= band.highest)
            << label.text() << " stands " << height << " over its figure's feet";
        EXPECT_FALSE(LabelRect(label).Overlaps(banner)) << label.text() << " under the banner";
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(LabelRect(label).Overlaps(LabelRect(*labels[j])))
                << label.text() << " and " << labels[j]->text() << " overlap";
    }
}

TEST_P(ShippedBoardLayout, APressOnAFigureOrItsNumberReachesTheNodeItStandsOn) {
    for (const platform::TextMesh* label : testing_support::PowerLabels()) {
        Locate* node = NodeUnder(*label);
        ASSERT_NE(node, nullptr) << label->text() << " stands on no node";
        const platform::Vector3 feet = node->transform().position();
        const ScreenRect plate = LabelRect(*label);
        const struct {
            const char* where;
            platform::Vector2 point;
        } presses[] = {
            {"platform", OnScreen(feet)},
            {"chest", OnScreen(feet + platform::Vector3{0, kChest, 0})},
            {"number", OnScreen(label->transform().position())},
            {"number's top", {plate.min.x + plate.size.x / 2, plate.min.y + 2}},
        };
        for (const auto& press : presses)
            EXPECT_EQ(testing_support::NodeReached(press.point), node)
                << "a press on the " << press.where << " under " << label->text();
    }
}

TEST_P(ShippedBoardLayout, NoTwoNodesClaimTheSameSpot) {
    const auto& nodes = MapControl::instance->arrayLocate_;
    for (size_t i = 0; i < nodes.size(); ++i)
        for (size_t j = i + 1; j < nodes.size(); ++j)
            for (const ScreenRect& mine : testing_support::TapAreaRects(*nodes[i]))
                for (const ScreenRect& theirs : testing_support::TapAreaRects(*nodes[j]))
                    EXPECT_FALSE(mine.Overlaps(theirs))
                        << "nodes " << nodes[i]->Id << " and " << nodes[j]->Id;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedBoardLayout, testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) { return "Map" + std::to_string(info.param); });

}  // namespace
