#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Image;
class Sprite;
class Text;
}  // namespace platform

namespace Zenthar {

/// One level button of the level-select grid: drawn locked, as the unlocked level or as a
/// played level, and a tap on it plays the level, shows the coming-soon notice or does nothing.
class ItemLevel : public platform::Component {
public:
    /// The looks, indices into imgLV.
    static constexpr int kLocked = 0;
    static constexpr int kUnlocked = 1;
    static constexpr int kPlayed = 2;

    /// The first button created (a removed one counts as absent).
    static platform::Ref<ItemLevel> instance;

    /// The level number.
    platform::Ref<platform::Text> txtLevel;
    /// The button's picture, one of imgLV.
    platform::Ref<platform::Image> imgLevel;
    /// The pictures of a locked level, the unlocked level and a played level.
    std::array<std::shared_ptr<const platform::Sprite>, 3> imgLV;

    void Awake() override;
    /// Numbers the button `index` and draws it against the unlocked level. A number past the
    /// catalogue is drawn locked whatever the unlocked level says.
    void Init(int32_t index);
    /// The tap: with the click, a played or unlocked level opens behind the loading popup; a
    /// number past the catalogue shows the coming-soon notice instead of the level select; a
    /// locked level does nothing.
    void Onclicked();

    /// The look the button shows now: kLocked, kUnlocked or kPlayed.
    int Look() const;
    int32_t Number() const { return number_; }

private:
    void ShowCommingSoon();
    void OpenLevel();

    int32_t number_ = 0;
};

}  // namespace Zenthar
