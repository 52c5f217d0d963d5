// The banner strip along the foot of the screen against every shipped screen: the start, the
// play screen of the first levels with their tutorial cards, the end screens and the weapon
// gift, the dialogs, the home screen with its quit question and loading popup. No button may stand
// under it. Each screen is saved with the strip on it under the artifacts' "banner" folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "flow/control_canvas.h"
#include "menus/panel_no_net_work.h"
#include "menus/panel_rate.h"
#include "platform/clients/banner_strip.h"
#include "platform/clients/scripted_ad_client.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "services/panel_push.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;
using Area = platform::RectTransform::Area;

/// One fight next to the start: won with power 10, lost with power 3.
std::string OneFight(int heroPower) {
    return R"({"typeMap":"VoDai","nodes":[{"id":0,"pos":[0,-2]},{"id":1,"pos":[0,1]}],
        "lanes":[{"nodes":[0,1]}],"hint":[1],"hero":{"node":0,"power":)" +
           std::to_string(heroPower) + R"(,"speed":4},
        "encounters":[{"kind":"Abo","node":1,"power":5}]})";
}

bool Covers(const Area& a, const Area& b) {
    return a.min.x <= b.min.x && a.min.y <= b.min.y && a.min.x + a.size.x >= b.min.x + b.size.x &&
           a.min.y + a.size.y >= b.min.y + b.size.y;
}

Area WholeScreen() {
    return {{0, 0},
            {static_cast<float>(platform::Screen::width()),
             static_cast<float>(platform::Screen::height())}};
}

bool Overlap(const Area& a, const Area& b) {
    return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x &&
           a.min.y < b.min.y + b.size.y && b.min.y < a.min.y + a.size.y;
}

/// The panel on the object named `name`, shown or hidden.
PanelBase& PanelNamed(const std::string& name) {
    for (platform::GameObject* object : platform::Engine::Current().Objects())
        if (object->name() == name)
            if (auto* panel = object->GetComponent<PanelBase>()) return *panel;
    throw std::runtime_error("no panel " + name);
}

class BannerClearance : public testing::Test {
protected:
    BannerClearance() {
        overlay_.Write("win.json", OneFight(10));
        overlay_.Write("lose.json", OneFight(3));
    }

    /// The strip where the game asked for its banner, as the windowed game draws it.
    Area Banner() {
        const auto& loads = platform::ScriptedAdClient::Current()->bannerLoads();
        if (loads.empty()) throw std::runtime_error("the game asked for no banner");
        platform::GameObject* strip = platform::BannerStrip::Create(loads.back().placement);
        game_.Wait(1.0 / 60);
        const platform::Transform& bar = *strip->transform().children().at(0);
        return bar.gameObject().GetComponent<platform::RectTransform>()->ScreenArea();
    }

    /// Fails for every visible button of the screen now showing that reaches into the strip;
    /// returns how many buttons it looked at. A button over the whole screen (a veil that
    /// closes a card on a tap anywhere) still takes every tap above the strip, so it may.
    int ExpectClear(const std::string& screen, const Area& banner) const {
        int seen = 0;
        for (platform::GameObject* object : platform::Engine::Current().Objects()) {
            if (!object->activeInHierarchy() || !object->GetComponent<platform::Button>()) continue;
            if (platform::CanvasGroup::AlphaAt(*object) <= 0) continue;
            auto* rect = object->GetComponent<platform::RectTransform>();
            if (auto* canvas = rect->canvas()) canvas->UpdateLayout();
            const Area area = rect->ScreenArea();
            if (area.size.x <= 0 || area.size.y <= 0) continue;
            ++seen;
            if (Covers(area, WholeScreen())) continue;
            EXPECT_FALSE(Overlap(area, banner))
                << screen << ": " << object->name() << " stands under the banner";
        }
        return seen;
    }

    /// Saves the frame as `<artifacts>/banner/<screen>.png`, spaces as underscores.
    void Screenshot(std::string screen) {
        std::ranges::replace(screen, ' ', '_');
        const auto folder = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "banner";
        std::filesystem::create_directories(folder);
        game_.session().Screenshot((folder / (screen + ".png")).string());
    }

    std::string PlayTo(const std::string& board, int level) {
        return R"({"cmd":"load_board","file":")" + (overlay_.path() / board).string() +
               R"(","level":)" + std::to_string(level) +
               R"(},{"cmd":"frames","n":1},{"cmd":"tap","node":1},{"cmd":"settle","timeout":10},
               {"cmd":"wait","seconds":2.5})";
    }

    testing_support::TempDir overlay_;
    testing_support::GameFixture game_;
};

TEST_F(BannerClearance, NoButtonOfAnyShippedScreenStandsUnderTheBanner) {
    game_.Script(R"([{"cmd":"start"},{"cmd":"frames","n":2}])");
    const Area banner = Banner();
    ASSERT_GT(banner.size.y, 0);
    ExpectClear("the start screen", banner);

    const struct {
        std::string name, script;
        std::function<void()> open;
        bool hasButtons = true;
    } screens[] = {
        {"level 1", R"({"cmd":"load_level","level":1},{"cmd":"wait","seconds":1})", nullptr},
        {"level 2", R"({"cmd":"load_level","level":2},{"cmd":"wait","seconds":1})", nullptr},
        {"level 3", R"({"cmd":"load_level","level":3},{"cmd":"wait","seconds":1})", nullptr},
        {"level 6", R"({"cmd":"load_level","level":6},{"cmd":"wait","seconds":1})", nullptr},
        {"level 12", R"({"cmd":"load_level","level":12},{"cmd":"wait","seconds":1})", nullptr},
        {"the win screen", PlayTo("win.json", 4), nullptr},
        {"the weapon gift", R"({"cmd":"set","key":"CountToGet","int":4},)" + PlayTo("win.json", 5),
         nullptr},
        {"the lose screen", PlayTo("lose.json", 4), nullptr},
        {"the rating", R"({"cmd":"load_level","level":4},{"cmd":"frames","n":1})",
         [] { ControlCanvas::instance->panelRate->Show(); }},
        {"the thanks", R"({"cmd":"frames","n":1})",
         [] { ControlCanvas::instance->panelRate->ThankRate(); }},
        {"the no-network notice", R"({"cmd":"load_level","level":4},{"cmd":"frames","n":1})",
         [] { ControlCanvas::instance->panelNoNetWork->Show(); }},
        {"the promotion", R"({"cmd":"load_level","level":4},{"cmd":"frames","n":1})",
         [] { ControlCanvas::instance->panelPush->Show(); }},
        {"the save recovery notice", R"({"cmd":"load_level","level":4},{"cmd":"frames","n":1})",
         [] { PanelNamed("PanelSaveRecovery").Show(); }},
        {"the home screen", R"({"cmd":"load_level","level":4},{"cmd":"frames","n":1},
            {"cmd":"press","button":"ControlCanvas.OnClick_HomeUI"})",
         nullptr},
        {"the quit question", R"({"cmd":"key","name":"Escape"})", nullptr},
        {"the home save recovery notice",
         R"({"cmd":"press","button":"PanelQuit.OnClick_Stay","timeout":1})",
         [] { PanelNamed("PanelSaveRecovery").Show(); }},
        {"the loading popup", R"({"cmd":"wait","seconds":7},
            {"cmd":"press","button":"PanelHomeUI.OnClick_Start"},{"cmd":"frames","n":2})",
         nullptr, false},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        game_.Script("[" + screen.script + "]");
        if (screen.open) screen.open();
        game_.Wait(screen.hasButtons ? 1 : 0.5);
        EXPECT_EQ(ExpectClear(screen.name, banner) > 0, screen.hasButtons);
        Screenshot(screen.name);
    }
}

}  // namespace
