/*
 * Lays out a localized label for every value of Key on a paper-coloured canvas, column by column.
 * The column width comes from the canvas and the row count from the number of keys, while the cell
 * height is fixed.
 */
#include "driver/label_sheet.h"

#include "localization/key.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

constexpr int kAboveEverything = 1 << 20;
// Three columns of 26 rows hold 78 keys. One more makes 27 rows, which end at 20 + 27 * 72 = 1964,
// past the 1920-unit screen.
constexpr int kColumns = 3;
constexpr float kMargin = 20;
constexpr float kCellHeight = 72;  // canvas units: 26 rows fill the 1920-unit screen
constexpr float kFontSize = 30;
// Small enough for the longest sentences to fit a cell in three lines.
constexpr float kSmallestFontSize = 16;

}  // namespace

platform::GameObject* ShowLabelSheet() {
    platform::Canvas* canvas = ui::CreateCanvas("LabelSheet", kAboveEverything);
    platform::Image* paper = ui::CreateImage("Paper", canvas->transform(), "", {});
    paper->rectTransform()->Stretch();
    paper->SetColor(platform::Color::FromBytes(246, 241, 228));
    const float cellWidth = (canvas->size().x - 2 * kMargin) / kColumns;
    // Rounds up: 77 keys give 79 / 3 = 26 rows, where plain division would give 25 and push two
    // keys into a fourth column.
    const size_t rows = (platform::EnumCount<Key>() + kColumns - 1) / kColumns;
    for (size_t i = 0; i < platform::EnumCount<Key>(); ++i) {
        // Keys run down before they run across: with 26 rows, index 27 lands in column 1, row 1.
        const auto column = static_cast<float>(i / rows);
        const auto row = static_cast<float>(i % rows);
        const ui::Place place{{0, 1},
                              {kMargin + cellWidth * column, -kMargin - kCellHeight * row},
                              {cellWidth - 8, kCellHeight},
                              {0, 1}};
        // Relies on Key's values running from 0 without gaps.
        const Key key = static_cast<Key>(i);
        platform::Text* label = ui::CreateLocalizedText(std::string(platform::NameOf(key)),
                                                        canvas->transform(), key, kFontSize, place);
        label->minFontSize = kSmallestFontSize;
        label->SetColor(platform::Color::FromBytes(39, 48, 79));
    }
    return &canvas->gameObject();
}

}  // namespace Zenthar
