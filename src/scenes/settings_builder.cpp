/*
 * Builds the settings panel: a shaded root with a popup holding the language list, the sound and
 * music switches, the community button, the version line and the close button. PanelSetting is
 * created first because the callbacks capture it by reference, and the builders then fill in its
 * pointers to the controls. A tap on a switch goes from its button to ActiveONOFF, whose own event
 * carries the panel's handler. The root is left inactive for the caller to open.
 */
#include "scenes/settings_builder.h"

#include <map>
#include <string>
#include <vector>

#include "localization/language_table.h"
#include "menus/active_on_off.h"
#include "menus/panel_home_ui.h"
#include "menus/panel_no_net_work.h"
#include "menus/panel_setting.h"
#include "menus/popup_motion.h"
#include "menus/popup_setting.h"
#include "platform/base/color.h"
#include "platform/base/enum_names.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/back_key.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/dialogs_builder.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

const platform::Color kInk = platform::Color::FromBytes(39, 48, 79);
const platform::Color kShade = platform::Color::FromBytes(14, 18, 51, 190);
const platform::Color kListFace = platform::Color::FromBytes(255, 244, 214);
const platform::Vector2 kPopupSize{900, 1200};
/// The language list opens downward from its box, one row per language at the box's height:
/// high on the popup and short rows keep all fourteen above the banner.
constexpr float kLanguageY = 360;
// Fourteen rows take 14 × 80 = 1120 units. Starting from the box's lower edge at 360 - 40 = 320,
// they end at -800, which is 200 below the popup's own edge at -600. Taller rows or a lower box
// push the list further down.
constexpr float kLanguageRowHeight = 80;

// Returns the text it was given, so it can wrap a create call in place.
platform::Text* Ink(platform::Text* text) {
    text->bold = true;
    text->SetColor(kInk);
    return text;
}

/// A label on a switch's track, which has no button face to keep off.
platform::Text* TrackLabel(platform::Text* text) {
    text->margin = {};
    return Ink(text);
}

/// The switch's two faces, each with its state's label, and the button that flips it.
ActiveONOFF* CreateSwitch(const std::string& name, platform::Transform& popup, float y) {
    // Created without a callback, because the toggle the callback needs can only be added once the
    // button's object exists.
    platform::Button* button =
        ui::CreateButton(name, popup, "", "", {{0.5f, 0.5f}, {220, y}, {300, 120}}, nullptr);
    // Fully transparent, since the two faces supply the look. The image stays because it is what
    // takes the taps.
    button->GetComponent<platform::Image>()->SetColor(platform::Color::FromBytes(0, 0, 0, 0));
    auto* toggle = button->gameObject().AddComponent<ActiveONOFF>();
    button->AddListener([toggle] { toggle->Onclick(); });
    platform::Transform& at = button->transform();
    const ui::Place face{{0.5f, 0.5f}, {}, {280, 110}};
    toggle->activeON = ui::CreateImage("activeON", at, "art/ui/switch_on", face);
    toggle->activeOFF = ui::CreateImage("activeOFF", at, "art/ui/switch_off", face);
    // The faces lie over the button's own image, so they are taken out of tap detection to let
    // taps reach it.
    toggle->activeON->raycastTarget = toggle->activeOFF->raycastTarget = false;
    // Each label on the track beside the knob, as wide as the track leaves it.
    toggle->txtON = TrackLabel(
        ui::CreateLocalizedText("txtON", at, Key::On, 36, {{0.5f, 0.5f}, {-44, 0}, {168, 80}}));
    // Mirrors txtON: this label spans -40 to 128 and that one -128 to 40, on a face reaching from
    // -140 to 140. Each leaves 100 units free on the knob's side.
    toggle->txtOFF = TrackLabel(
        ui::CreateLocalizedText("txtOFF", at, Key::Off, 36, {{0.5f, 0.5f}, {44, 0}, {168, 80}}));
    return toggle;
}

/// A row's name on the left half of the popup.
void CreateRowLabel(platform::Transform& popup, Key key, float y) {
    // The label spans -380 to 40 and the switch 70 to 370, so a name gets 420 units before it
    // nears the switch.
    Ink(ui::CreateLocalizedText("txt", popup, key, 56, {{0.5f, 0.5f}, {-170, y}, {420, 110}}));
}

/// The languages by their own names, in the order of the stored choice.
std::vector<std::string> LanguageNames() {
    // Choice i is looked up under the name of the key i places after Key::English. The language
    // keys must therefore follow one another in Key, in the same order as LanguageChoose; a key
    // inserted among them would shift every later name. A name absent from the table makes `at`
    // throw, which stops the building of the panel.
    std::map<std::string, std::string> table;
    LoadLanguageTable("English", table);
    std::vector<std::string> names;
    for (size_t i = 0; i < platform::EnumCount<LanguageChoose>(); ++i)
        names.push_back(table.at(std::string(
            platform::NameOf(static_cast<Key>(static_cast<size_t>(Key::English) + i)))));
    return names;
}

platform::Dropdown* CreateLanguageList(PanelSetting& setting, platform::Transform& popup) {
    platform::Image* box = ui::CreateImage(
        "dropDownLanguage", popup, "", {{0.5f, 0.5f}, {0, kLanguageY}, {620, kLanguageRowHeight}});
    box->SetColor(kListFace);
    auto* list = box->gameObject().AddComponent<platform::Dropdown>();
    list->options = LanguageNames();
    platform::Text* caption = Ink(ui::CreateText("txtLanguage", box->transform(), "", 44, {}));
    caption->rectTransform()->Stretch();
    list->captionText = caption;
    // The list and the panel share this one label, so either can write to it.
    setting.txtLanguage = caption;
    // The chosen index is dropped, as ChangeLanguage takes no argument. The panel has the list
    // itself through `dropDownLanguage`, which BuildPopup sets from this function's result.
    list->AddListener([&setting](int) { setting.ChangeLanguage(); });
    return list;
}

platform::Button* CreateJoinButton(PanelSetting& setting, platform::Transform& popup) {
    platform::Button* join = ui::CreateButton("PanelSetting.OnClick_Join", popup, "art/ui/button",
                                              "", {{0.5f, 0.5f}, {0, -150}, {640, 150}},
                                              [&setting] { setting.OnClick_Join(); });
    platform::Text* label =
        Ink(ui::CreateLocalizedText("Text", join->transform(), Key::JoinCommunity, 44, {}));
    label->rectTransform()->Stretch();
    return join;
}

PopupSetting* BuildPopup(PanelSetting& setting, platform::Transform& panel) {
    // Starts at the hidden height that PopupMotion defines, not at the centre, so activating the
    // root alone does not put the popup in its open place.
    platform::RectTransform* rect = ui::CreateRect(
        "PopupSetting", panel, {{0.5f, 0.5f}, {0, PopupMotion::kHiddenY}, kPopupSize});
    ui::CreateImage("Frame", rect->transform(), "art/ui/panel", {{0.5f, 0.5f}, {}, kPopupSize});
    platform::Transform& at = rect->transform();
    Ink(ui::CreateLocalizedText("txtTitle", at, Key::GameSetting, 72,
                                {{0.5f, 0.5f}, {0, 490}, {600, 110}}));
    setting.dropDownLanguage = CreateLanguageList(setting, at);
    // A row's label and its switch are separate children that line up only by sharing the same y,
    // so move both together.
    CreateRowLabel(at, Key::Sound, 190);
    setting.btnSound = CreateSwitch("PanelSetting.OnClick_Sound", at, 190);
    // Attached to the toggle's event and not to the button, whose listener is already the flip
    // itself.
    setting.btnSound->onClick.AddListener([&setting] { setting.OnClick_Sound(); });
    CreateRowLabel(at, Key::Music, 30);
    setting.btnMusic = CreateSwitch("PanelSetting.OnClick_Music", at, 30);
    setting.btnMusic->onClick.AddListener([&setting] { setting.OnClick_Music(); });
    CreateJoinButton(setting, at);
    // Empty when built; the panel gets the pointer so that the version can be written in later.
    setting.txtVersion =
        Ink(ui::CreateText("txtVersion", at, "", 40, {{0.5f, 0.5f}, {0, -320}, {700, 80}}));
    platform::Button* close = ui::CreateButton(
        "PanelSetting.OnClick_BackHome", at, "art/push/close_button", "",
        {{0.5f, 0.5f}, {390, 540}, {130, 130}}, [&setting] { setting.OnClick_BackHome(); });
    // The back key clicks this button, so it leaves the settings through OnClick_BackHome too.
    close->gameObject().AddComponent<platform::BackButton>();
    return rect->gameObject().AddComponent<PopupSetting>();
}

}  // namespace

PanelSetting* BuildSettingPanel(platform::Transform& canvas, PanelHomeUI& home) {
    platform::RectTransform* root = ui::CreateStretched("PanelSetting", canvas);
    // The shade keeps taps from the home screen behind the settings.
    root->gameObject().AddComponent<platform::Image>()->SetColor(kShade);
    auto* setting = root->gameObject().AddComponent<PanelSetting>();
    // Only the address is kept, so the home panel has to live as long as the settings use it.
    setting->panelHomeUI = &home;
    setting->popupSetting = BuildPopup(*setting, root->transform());
    // Handed the canvas and not the settings root, which the next line deactivates.
    setting->panelNoNetWork = BuildNoNetWork(canvas);
    root->gameObject().SetActive(false);
    return setting;
}

}  // namespace Zenthar
