/*
 * Picks one of two fonts by the current language, at the start and after each LanguageChanged.
 */
#include "core/ui/language/FontChanger.h"

#include "core/ui/LanguageController.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace fennow {

void FontChanger::Describe(Schema<FontChanger>& schema) {
    schema.Field("baseFont", &FontChanger::baseFont);
    schema.Field("alternativeFont", &FontChanger::alternativeFont);
}

void FontChanger::OnStart() {
    // For other languages the Text starts with the font it has in the scene; alternativeFont is
    // used only after a change of language.
    if (LanguageController::Instance->IsChineseJapaneseOrKorean()) ChooseFont();
    LanguageController::Instance->LanguageChanged.Subscribe(this, &FontChanger::ChooseFont);
}

void FontChanger::ChooseFont() {
    Get<Text>()->font = LanguageController::Instance->IsChineseJapaneseOrKorean() ? baseFont : alternativeFont;
}

} // namespace fennow
