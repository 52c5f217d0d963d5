#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class TextMesh;
}

namespace Zenthar {

class BotamoAnimation;
class PlayerManager;

/// The brawler: its power and its whole fight. Only one stands on a board: a second one removes
/// itself. It is in no enemy list, so no mission counts it; beating it counts a slain dragon.
///
/// Its fight resolves 2 s after contact by the powers: the hero wins on equal powers or more and
/// pays the brawler's power from his own; a loss removes the hero and opens the lose screen.
class BotamoProperties : public platform::Component {
public:
    static platform::Ref<BotamoProperties> instance;

    platform::Ref<platform::TextMesh> txtamount;
    platform::Ref<BotamoAnimation> botamoAnim;
    platform::Ref<PlayerManager> PP;
    bool CheckCollider = false;

    int32_t Amount() const { return amount_; }
    void SetAmount(int32_t value);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;

    void Check_Amount();

private:
    void TimeDelayForDetroyBoss();
    void TimeDelayForDetroyPlayer();

    int32_t amount_ = 0;
};

/// Marks the brawler's object; it does nothing.
class Botamo : public platform::Component {};

}  // namespace Zenthar
