/*
 * Finds labels whose text is too big for their box, by walking the engine's objects and measuring
 * each text in its drawn style.
 */
#include "support/label_fit.h"

#include "localization/localized_text.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/text/text_fit.h"
#include "platform/ui/text.h"

namespace testing_support {

bool FitsItsBox(const platform::Text& label) {
    const platform::TextStyle style = label.DrawnStyle();
    // With no text or no size there is nothing to overflow.
    if (label.text().empty() || style.pixelSize <= 0) return true;
    return platform::FitsInside(label.text(), style, label.TextArea().size);
}

std::vector<std::string> OverflowingLabels() {
    std::vector<std::string> overflowing;
    for (platform::GameObject* object : platform::Engine::Current().Objects()) {
        const auto* label = object->GetComponent<platform::Text>();
        if (!label) continue;
        auto* localized = object->GetComponent<Zenthar::LocalizedText>();
        // Must come before the measuring, since it refills the text from the key. Labels marked
        // isNotLocalize keep what they have.
        if (localized && !localized->isNotLocalize) localized->SetLanguage(localized->key);
        if (!FitsItsBox(*label)) overflowing.push_back(object->name() + ": " + label->text());
    }
    return overflowing;
}

}  // namespace testing_support
