/*
 * Fetches the string for the key and writes it into the Text, at the start and, if followsSwitch
 * is set, on each LanguageChanged.
 */
#include "core/ui/language/TextLocalizationController.h"

#include "core/ui/LanguageController.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace fennow {

void TextLocalizationController::Describe(Schema<TextLocalizationController>& schema) {
    schema.Field("key", &TextLocalizationController::key);
    schema.Field("followsSwitch", &TextLocalizationController::followsSwitch);
}

void TextLocalizationController::OnStart() {
    ShowText();
    // ShowText has already been called, so a missing LanguageController costs only the
    // subscription.
    if (followsSwitch && LanguageController::Instance)
        LanguageController::Instance->LanguageChanged.Subscribe(this, &TextLocalizationController::ShowText);
}

void TextLocalizationController::ShowText() {
    if (!key.empty()) Get<Text>()->text = LanguageController::GetString(key);
}

} // namespace fennow
