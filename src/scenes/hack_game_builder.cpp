#include "scenes/hack_game_builder.h"

#include <algorithm>
#include <functional>
#include <string>

#include "menus/frame_rate_overlay.h"
#include "menus/hack_game.h"
#include "menus/object_hack_game.h"
#include "menus/panel_home_ui.h"
#include "menus/world_tap.h"
#include "platform/base/color.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/ui/back_key.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "progress/levels.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

using HackGameUI::HackGame;

const platform::Color kInk = platform::Color::FromBytes(39, 48, 79);
constexpr platform::Vector2 kPanelSize{780, 1040};
constexpr platform::Vector2 kCellSize{336, 150};
constexpr float kColumnX = 172;
constexpr float kFirstRowY = 300;
constexpr float kRowStep = 170;

/// The place of a control in the panel's grid of two columns.
ui::Place Cell(int row, int column) {
    return {{0.5f, 0.5f},
            {column == 0 ? -kColumnX : kColumnX, kFirstRowY - kRowStep * static_cast<float>(row)},
            kCellSize};
}

/// An icon at the left of a control's face and its label in the room beside it.
void DecorateFace(platform::Transform& face, float width, const std::string& icon,
                  platform::Text* label) {
    ui::CreateImage("Icon", face, icon, {{0, 0.5f}, {56, 6}, {80, 80}})->raycastTarget = false;
    // From beside the icon to short of the face's rounded end, which the rect itself keeps
    // clear of, so it needs no margin.
    label->rectTransform()->SetSizeDelta({width - 124, 110});
    label->rectTransform()->SetAnchoredPosition({42, 6});
    label->margin = {};
    label->bold = true;
    label->SetColor(kInk);
}

platform::Text* PlainLabel(platform::Transform& face, const std::string& text) {
    return ui::CreateText("Text", face, text, 48, {});
}

platform::Text* LocalizedLabel(platform::Transform& face, Key key) {
    return ui::CreateLocalizedText("Text", face, key, 44, {});
}

/// A switch of the panel: a button with its icon and label, named after its handler.
void CreateSwitch(platform::Transform& panel, const std::string& handler, const ui::Place& place,
                  const std::string& icon,
                  const std::function<platform::Text*(platform::Transform&)>& label,
                  std::function<void()> onClick) {
    platform::Button* button = ui::CreateButton("HackGame." + handler, panel, "art/ui/button", "",
                                                place, std::move(onClick));
    DecorateFace(button->transform(), place.size.x, icon, label(button->transform()));
}

/// The skip-button switch: a face with a check box that shows the stored setting.
platform::Toggle* CreateSkipSwitch(platform::Transform& panel, HackGame& hack) {
    const ui::Place place{
        {0.5f, 0.5f}, {0, kFirstRowY - kRowStep * 4}, {2 * kColumnX + kCellSize.x, kCellSize.y}};
    platform::Image* face =
        ui::CreateImage("HackGame.ShowButtonSkip", panel, "art/ui/button", place);
    auto* toggle = face->gameObject().AddComponent<platform::Toggle>();
    DecorateFace(face->transform(), place.size.x, "art/ui/icon_skip",
                 LocalizedLabel(face->transform(), Key::Skip));
    platform::Image* box =
        ui::CreateImage("Box", face->transform(), "", {{1, 0.5f}, {-80, 6}, {80, 80}});
    box->SetColor(platform::Color::FromBytes(255, 248, 230));
    box->raycastTarget = false;
    platform::Image* mark = ui::CreateImage("Checkmark", box->transform(), "art/ui/icon_check",
                                            {{0.5f, 0.5f}, {}, {80, 80}});
    mark->raycastTarget = false;
    toggle->graphic = mark;
    toggle->AddListener([&hack](bool on) { hack.ShowButtonSkip(on); });
    return toggle;
}

void BuildSwitches(platform::Transform& panel, HackGame& hack) {
    const std::string fullMap = std::to_string(std::min(HackGame::kFullMapLevel, Levels::Count()));
    const auto plain = [](std::string text) {
        return [text](platform::Transform& face) { return PlainLabel(face, text); };
    };
    const auto localized = [](Key key) {
        return [key](platform::Transform& face) { return LocalizedLabel(face, key); };
    };
    CreateSwitch(panel, "Hint", Cell(0, 0), "art/ui/icon_hint",
                 plain("+" + std::to_string(HackGame::kHints)), [&hack] { hack.Hint(); });
    CreateSwitch(panel, "Coin", Cell(0, 1), "art/ui/coin",
                 plain("+" + std::to_string(HackGame::kCoins)), [&hack] { hack.Coin(); });
    CreateSwitch(panel, "Gem", Cell(1, 0), "art/ui/gem",
                 plain("+" + std::to_string(HackGame::kGems)), [&hack] { hack.Gem(); });
    CreateSwitch(panel, "OpenFullMap", Cell(1, 1), "art/ui/icon_levels", plain(fullMap),
                 [&hack] { hack.OpenFullMap(); });
    CreateSwitch(panel, "FinishAchievement", Cell(2, 0), "art/ui/icon_trophy",
                 localized(Key::Achievement), [&hack] { hack.FinishAchievement(); });
    CreateSwitch(panel, "NextDay", Cell(2, 1), "art/ui/icon_gift", localized(Key::DailyGift),
                 [&hack] { hack.NextDay(); });
    CreateSwitch(panel, "Reset", Cell(3, 0), "art/ui/icon_replay", localized(Key::NewGame),
                 [&hack] { hack.Reset(); });
    CreateSwitch(panel, "On_Click_ActiveDebug", Cell(3, 1), "art/ui/icon_debug", plain("fps"),
                 [&hack] { hack.On_Click_ActiveDebug(); });
    hack.IsShowButtonSkip = CreateSkipSwitch(panel, hack);
}

/// The close button in one top corner and the grip the finger holds while dragging in the other.
void BuildCorners(platform::Transform& panel, HackGame& hack) {
    platform::Button* close =
        ui::CreateButton("HackGame.Hide", panel, "art/push/close_button", "",
                         {{0.5f, 0.5f}, {-330, 450}, {120, 120}}, [&hack] { hack.Hide(); });
    close->gameObject().AddComponent<platform::BackButton>();
    ui::CreateImage("Grip", panel, "art/ui/icon_move",
                    {{0.5f, 0.5f}, {HackGame::kDragHold.x, HackGame::kDragHold.y}, {90, 90}})
        ->raycastTarget = false;
}

/// The frame-rate overlay at the top of the screen, hidden until the panel switches it on.
platform::GameObject* BuildDebugOverlay(platform::Transform& canvas) {
    platform::Image* plate =
        ui::CreateImage("objDebug", canvas, "", {{0.5f, 1}, {0, -240}, {260, 80}});
    plate->SetColor(platform::Color::FromBytes(27, 31, 58, 190));
    plate->raycastTarget = false;
    platform::Text* text = ui::CreateText("txtFrameRate", plate->transform(), "", 48, {});
    text->rectTransform()->Stretch();
    text->bold = true;
    text->SetColor(platform::Color::FromBytes(143, 227, 160));
    auto* overlay = plate->gameObject().AddComponent<HackGameUI::FrameRateOverlay>();
    overlay->txtFrameRate = text;
    plate->gameObject().SetActive(false);
    return &plate->gameObject();
}

/// The world object named `name` that the home scene stands, or null.
platform::GameObject* FindWorldObject(const std::string& name) {
    for (platform::GameObject* object : platform::Engine::Current().Objects())
        if (object->name() == name && !object->transform().parent()) return object;
    return nullptr;
}

/// Makes the world object named `name` report its taps (inside a box of its own space) to
/// `onTap`.
void ReportTaps(const std::string& name, platform::Vector2 size, platform::Vector2 offset,
                std::function<void()> onTap) {
    platform::GameObject* object = FindWorldObject(name);
    if (!object) return;
    auto* box = object->AddComponent<platform::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    box->SetIsTrigger(true);
    object->AddComponent<WorldTap>()->onClick.AddListener(std::move(onTap));
}

/// The sequence on the logo and the hero that opens the panel.
void BuildAccessSequence(PanelHomeUI& home) {
    auto* sequence =
        platform::GameObject::Create("ObjectHackGame")->AddComponent<HackGameUI::ObjectHackGame>();
    sequence->ShowHackGame.AddListener([&home] { home.ShowHackGame(); });
    ReportTaps("Logo", {4.4f, 1.6f}, {0, 0.1f}, [sequence] { sequence->Click_Logo(); });
    ReportTaps("Hero", {0.9f, 1.5f}, {0, 0.75f}, [sequence] { sequence->Click_Player(); });
}

}  // namespace

PanelBase* BuildHackGame(platform::Transform& canvas, PanelHomeUI& home) {
    platform::RectTransform* holder = ui::CreateStretched("HackGameHolder", canvas);
    // The panel's place is counted from the screen's bottom-left corner, as its drag sets it.
    holder->pivot = {0, 0};
    platform::Image* frame = ui::CreateImage("HackGame", holder->transform(), "art/ui/panel",
                                             {{0.5f, 0.5f}, {}, kPanelSize});
    auto* hack = frame->gameObject().AddComponent<HackGame>();
    BuildSwitches(frame->transform(), *hack);
    BuildCorners(frame->transform(), *hack);
    hack->objDebug = BuildDebugOverlay(canvas);
    frame->gameObject().SetActive(false);
    BuildAccessSequence(home);
    return hack;
}

}  // namespace Zenthar
