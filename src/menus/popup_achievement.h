#pragma once
#include <array>
#include <cstddef>

#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace Zenthar {

class FinishMission;
class SaveCoin;

/// The achievements popup: five long-term goals, each with its progress bar and a claim button.
/// A claim pays the row's reward, raises its goal and raises its next reward; the progress keeps
/// counting toward the raised goal. Slides up into place and back down.
class PopupAchievement : public PanelBase {
public:
    /// The rows: defeat giants, save hostages, rescue princesses, slay dragons, spend gold.
    static constexpr size_t kRows = 5;

    /// The first one created (a removed one counts as absent).
    static platform::Ref<PopupAchievement> instance;

    std::array<platform::Ref<FinishMission>, kRows> finishMission;
    /// The coin counter, counting up after a claim.
    platform::Ref<SaveCoin> Coin;

    void Awake() override;
    void Start() override;
    /// Fills the rows, sets their buttons, shows the popup and slides it into place.
    void Show() override;
    /// Slides the popup below the screen; the panel around it hides it.
    void Hide() override;

    /// Each row's progress text, bar and description.
    void OnLoad();
    /// Each row's description in the current language: "DEFEAT BOSSES 20 TIMES".
    void SetLocallize();
    /// Each row's button face and dot: ready while its progress has reached its target.
    void CheckMission();

    /// The claims, one per row; a row that is not ready logs and changes nothing.
    void ClaimDefeatGiant();
    void ClaimSaveHostage();
    void ClaimRescurePrincess();
    void ClaimSlayDragon();
    void ClaimSpent();

private:
    void Claim(size_t row);
};

}  // namespace Zenthar
