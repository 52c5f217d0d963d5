#pragma once
#include <cstdint>

#include "encounters/encounter_fight.h"
#include "platform/core/ref.h"

namespace platform {
class TextMesh;
}

namespace Zenthar {

class BotamoAnimation;

/// The brawler: its power and its whole fight. Only one stands on a board: a second one removes
/// itself. It is in no enemy list, so no mission counts it; beating it counts a slain dragon.
///
/// Its fight is decided 2 s after contact by its step `Check_Amount`: the hero wins on equal
/// powers or more and pays the brawler's power from his own; a loss removes the hero and opens
/// the lose screen.
class BotamoProperties : public EncounterFight {
public:
    static platform::Ref<BotamoProperties> instance;

    platform::Ref<platform::TextMesh> txtamount;
    platform::Ref<BotamoAnimation> botamoAnim;

    BotamoProperties();

    int32_t Amount() const { return amount_; }
    void SetAmount(int32_t value);

    void Awake() override;
    void Start() override;

private:
    void StartAttack() override;
    std::optional<int32_t> Power() const override;
    void Beaten(int32_t power) override;
    void Won() override;
    platform::TextMesh* PowerLabel() const override { return txtamount.get(); }
    void TimeDelayForDetroyBoss();

    int32_t amount_ = 0;
};

/// Marks the brawler's object; it does nothing.
class Botamo : public platform::Component {};

}  // namespace Zenthar
