// The normal board's graph as a level builds it: edges and their states, locked nodes, node
// sizes by height, the arrows around a node, the hint badges and the row of yellow arrows.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/arrow_yellow.h"
#include "board/locate.h"
#include "board/map_control.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "scenes/ui_factory.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;
using testing_support::TempDir;

// Node 3 is off to the side with no edge; node 4 is authored as visited; 0–2 is blocked.
constexpr const char* kBoard = R"({"typeMap":"VoDai",
    "nodes":[{"id":0,"pos":[0,-3]},{"id":1,"pos":[0,-1]},{"id":2,"pos":[2,-3]},
             {"id":3,"pos":[-2,1]},{"id":4,"pos":[0,1],"visited":true}],
    "lanes":[{"nodes":[0,1]},{"nodes":[0,2],"state":"NotConnect"},{"nodes":[1,4]}],
    "hint":[1,4],
    "hero":{"node":0,"power":10,"speed":4}})";

/// Plays level `level` of a catalogue whose every board is `board`.
class MapGraph : public testing::Test {
protected:
    void Load(int level, const std::string& board = kBoard) {
        testing_support::WriteLevels(overlay_, level);
        overlay_.Write("Maps/Map" + std::to_string(level) + ".json", board);
        game_.emplace(overlay_.path());
        // The board stands after the scene's first frame; its nodes start on the next.
        game_->Script(R"([{"cmd":"load_level","level":)" + std::to_string(level) +
                      R"(},{"cmd":"frames","n":1}])");
        map_ = MapControl::instance.get();
        ASSERT_NE(map_, nullptr);
    }
    Locate* Node(int id) const { return map_->arrayLocate_.at(static_cast<size_t>(id)).get(); }

    TempDir overlay_;
    std::optional<testing_support::GameFixture> game_;
    MapControl* map_ = nullptr;
};

TEST_F(MapGraph, EdgesAnswerInEitherOrderAndOpenWhenTheirStateChanges) {
    Load(10);
    // No edge at all: the way is not blocked, and there is no way either.
    EXPECT_TRUE(map_->CheckConnectOfLocate(Node(0), Node(3)));
    EXPECT_FALSE(map_->CheckConnectLocation(Node(0), Node(3)));
    EXPECT_TRUE(map_->CheckConnectLocation(Node(1), Node(0)));

    EXPECT_FALSE(map_->CheckConnectOfLocate(Node(0), Node(2)));
    map_->SetConnect(Node(2), Node(0), StateConnect::Connect);
    EXPECT_TRUE(map_->CheckConnectOfLocate(Node(0), Node(2)));

    const auto& records = map_->CheckLocation(Node(1));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Location_A, Node(1));
    EXPECT_EQ(records[0].Location_B, Node(0));
    EXPECT_EQ(records[1].Location_B, Node(4));
}

TEST_F(MapGraph, AnAuthoredMarkerLocksItsNodeAndAWayOnNeedsAnUnlockedNeighbour) {
    Load(10);
    EXPECT_TRUE(Node(4)->IsLock);
    EXPECT_TRUE(Node(0)->IsLock);  // the hero stands on it
    EXPECT_FALSE(Node(1)->IsLock);
    EXPECT_TRUE(map_->CheckTheWay(Node(0)));
    EXPECT_FALSE(map_->CheckTheWay(Node(1)));
    EXPECT_FALSE(map_->CheckTheWay(Node(3)));
    // The marker stands on its node, which the board has sized by its height.
    const platform::Vector3 mark = Node(4)->markLocation->transform().position();
    const platform::Vector3 node = Node(4)->transform().position();
    EXPECT_NEAR(mark.x, node.x, 1e-4);
    EXPECT_NEAR(mark.y, node.y, 1e-4);
}

TEST_F(MapGraph, NodesAreSizedByHeightExceptOnTheLevelsThatKeepTheirScale) {
    const std::string board = R"({"typeMap":"VoDai",
        "nodes":[{"id":0,"pos":[0,1.0],"scale":[1.2,1.3]},{"id":1,"pos":[0,-1.0]},{"id":2,"pos":[0,-2]}],
        "lanes":[{"nodes":[0,1]}], "hero":{"node":1,"power":1,"speed":4}})";
    Load(10, board);
    EXPECT_EQ(Node(0)->transform().localScale(), (platform::Vector3{0.55f, 0.75f, 1}));
    EXPECT_EQ(Node(1)->transform().localScale(), (platform::Vector3{0.6f, 0.85f, 1}));
    EXPECT_EQ(Node(2)->transform().localScale(), (platform::Vector3{0.65f, 0.95f, 1}));
    game_.reset();
    Load(11, board);
    EXPECT_EQ(Node(0)->transform().localScale(), (platform::Vector3{1.2f, 1.3f, 1}));
}

/// The way an arrow points as drawn: its picture points along +x, turned, and mirrored when
/// flipped.
platform::Vector2 DrawnDirection(const platform::GameObject& arrow) {
    const float radians = arrow.transform().localEulerAngles().z / 57.29578f;
    const bool mirrored = arrow.GetComponent<platform::SpriteRenderer>()->flipX;
    const float sign = mirrored ? -1.0f : 1.0f;
    return {sign * std::cos(radians), sign * std::sin(radians)};
}

TEST_F(MapGraph, ArrowsTurnedBackFromEveryOpenUnlockedNeighbourPointTheWayOn) {
    Load(10);
    ASSERT_EQ(map_->listDirect.size(), 1u) << "the hero's start shows the one open way";
    map_->RemoveListDirect();
    map_->SetConnect(Node(0), Node(2), StateConnect::Connect);
    map_->Direct(Node(0));
    ASSERT_EQ(map_->listDirect.size(), 2u);
    const platform::Transform& up = map_->listDirect[0]->transform();
    EXPECT_EQ(up.position(), (platform::Vector3{0, -2, 0}));
    EXPECT_FLOAT_EQ(up.localEulerAngles().z, -90);
    EXPECT_FLOAT_EQ(map_->listDirect[1]->transform().localEulerAngles().z, 180);
    // Drawn, each points away from the hero's node, toward the neighbour he may walk to.
    const platform::Vector2 toUp = DrawnDirection(*map_->listDirect[0]);
    const platform::Vector2 toRight = DrawnDirection(*map_->listDirect[1]);
    EXPECT_NEAR(toUp.y, 1, 1e-5);
    EXPECT_NEAR(toRight.x, 1, 1e-5);

    map_->RemoveListDirect();
    EXPECT_TRUE(map_->listDirect.empty());
    Node(0)->IsLock = false;
    map_->Direct(Node(1));  // node 4 is locked
    EXPECT_EQ(map_->listDirect.size(), 1u);
}

TEST_F(MapGraph, TheHintNumbersThePathHalfASecondApartAndStartsAgainAtOne) {
    Load(10);
    map_->ShowHintLane();
    EXPECT_TRUE(Node(1)->direction->activeSelf());
    EXPECT_EQ(Node(1)->txtNumber->text(), "1");
    EXPECT_FALSE(Node(4)->direction->activeSelf());
    game_->Wait(0.5);
    EXPECT_TRUE(Node(4)->direction->activeSelf());
    EXPECT_EQ(Node(4)->Number(), 2);
    map_->ShowHintLane();
    EXPECT_EQ(map_->countHint, 1);
}

TEST_F(MapGraph, YellowArrowsLineUpAroundTheRowsCentre) {
    Load(10);
    const struct {
        int count;
        std::vector<float> x;
    } cases[] = {{4, {0.6f, 0.2f, -0.2f, -0.6f}}, {3, {0.4f, 0, -0.4f}}};
    for (const auto& c : cases) {
        auto* row = platform::GameObject::Create("ArrowYellow")->AddComponent<ArrowYellow>();
        row->muiten = [](platform::Transform* parent) {
            return CreateSprite("muiten", "art/sprites/arrow_yellow", {}, parent);
        };
        row->Init(c.count);
        ASSERT_EQ(row->listMuiTen.size(), c.x.size());
        for (size_t i = 0; i < c.x.size(); ++i)
            EXPECT_NEAR(row->listMuiTen[i]->transform().localPosition().x, c.x[i], 1e-6) << i;
    }
}

}  // namespace
