#pragma once
#include <array>
#include <memory>
#include <string>

#include "board/play_screen.h"
#include "menus/panel_mission.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace platform

namespace Zenthar {

class PanelBloodBar;
class PanelEnd;
class PanelFight;
class PanelLose;
class PanelNoNetWork;
class PanelPush;
class PanelRate;
class PanelWin;

/// The play scene's control canvas: replay, home, hint and skip, and the end of a level.
class ControlCanvas : public PlayScreen {
public:
    static platform::Ref<ControlCanvas> instance;

    platform::Ref<PanelWin> panelWin;
    platform::Ref<PanelLose> panelLose;
    /// The warning banner over the board and its text.
    platform::Ref<platform::Image> imgNoMoveLeft;
    platform::Ref<platform::Text> txtWaring;
    /// The no-internet dialog, the rate prompt and the cross-promotion panel.
    platform::Ref<PanelNoNetWork> panelNoNetWork;
    /// The health bars of a duel.
    platform::Ref<PanelBloodBar> panelBoodBar;
    /// The full-screen scenes of the allies and of the fan.
    platform::Ref<PanelFight> panelFight;
    platform::Ref<PanelRate> panelRate;
    platform::Ref<PanelPush> panelPush;
    /// Shown where the next level would be past the catalogue.
    platform::Ref<PanelEnd> panelEnd;
    /// The full-screen backdrop behind the end screens.
    platform::Ref<platform::Image> imgCanvas;
    /// The backdrop's picture for a win (0) and for a loss (1).
    std::array<std::shared_ptr<const platform::Sprite>, 2> sprCanvas;
    platform::Ref<platform::Button> btnSkip;
    platform::Ref<platform::Button> btnHint;
    /// The number of hints left, and the watch-a-video badge shown instead when none are.
    platform::Ref<platform::Text> txtHint;
    platform::Ref<platform::Image> imgADS_Hint;
    /// The mission banner the level loader fills.
    platform::Ref<PanelMission> panelMission;

    void Awake() override;
    /// The hint button usable, the skip button only for developers, the hint count.
    void Start() override;

    /// The hero has no way on: the dead-end banner, then the level is lost 3 s later.
    void ShowImgNoMoveLeft() override;
    /// A refused tap: the can't-move banner for 1.5 s.
    void CanNotMoveToLocate() override;
    /// Hides the banner and empties its text.
    void DisEnablee();
    /// A mission fulfilled: the win screen opens 1.5 s later.
    void ShowPanelWin() override;
    /// The win: the backdrop and the win screen; the hint button goes.
    void _ShowPanelWin();
    /// The loss: the backdrop and the lose screen. Without a backdrop, nothing happens.
    void ShowPanelLose() override;
    /// Shows the health bars; the win and lose screens hide them.
    void ShowPanelBoodBar() override;
    /// The fight panel's fan scene.
    void ShowPanelFight() override;
    /// The fight panel's scene of the monkey striking the boss.
    void ShowPanelFight(MonkeyAction_NormalMode& monkey, BossAction_NomalMode* boss) override;
    /// The fight panel's scene of the statue charging the boss.
    void ShowPanelFight(StatueProperties& statue, BossAction_NomalMode* boss) override;

    /// The hint count, or the watch-a-video badge when no hint is left.
    void UpdateTxtHint();
    /// The hint button: a hint from the stock, else one for a watched video.
    void On_Click_Hint();
    /// Shows the hint path; the hint button is spent for the level.
    void ShowHint();
    /// The hint a watched video paid for, reported as such.
    void ShowHintADS();
    /// The skip button: the level is skipped for a watched video.
    void On_Click_Skip();
    /// Counts the level as played, unlocks the next one and loads it. `adWhere` is the place the
    /// video that paid for it is reported under.
    void Skip(const std::string& adWhere);

    /// At the end of a level: the rate prompt at the configured level and then after every few
    /// level ends, until the player has rated.
    void CheckRate();
    /// At the end of a level: the cross-promotion panel, paced as the rate prompt (its first
    /// level read from the live configuration), unless the promoted game is installed or the
    /// rate prompt took its turn.
    void CheckPush();

    /// The replay button: the exit click, then the active scene again; nothing stored changes.
    void OnClick_Reset() override;
    /// The home button: the fire sound stops, the exit click, then "HomeUI_Scene"; no level
    /// number changes. The end panel's home button comes here too.
    void OnClick_HomeUI();

private:
    bool RateShowing() const;
    void HideBloodBars();
    /// The backdrop behind an end screen, with the win (0) or loss (1) picture; the hint goes.
    void ShowBackdrop(size_t picture);
};

}  // namespace Zenthar
