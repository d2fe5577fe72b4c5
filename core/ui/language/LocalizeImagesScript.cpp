/*
 * Collects a sprite for each language as the scene's fields are set, then looks up the current
 * language once at the start. The fields are generated from supportedLanguages, so a language
 * added there gets one without a change here.
 */
#include "core/ui/language/LocalizeImagesScript.h"

#include "core/ui/LanguageController.h"
#include "core/ui/language/Languages.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace fennow {
namespace {

std::string FieldName(std::string_view code) {
    return "translatedSprite_" + std::string(code == "zh-CHS" ? "zh_s" : code == "zh-CHT" ? "zh_t" : code);
}

} // namespace

template <std::size_t language>
void LocalizeImagesScript::SetSprite(SpritePtr sprite) {
    // The key is a view of a string literal in the list, so it stays valid as long as the map.
    translatedSprites[supportedLanguages[language].code] = std::move(sprite);
}

void LocalizeImagesScript::Describe(Schema<LocalizeImagesScript>& schema) {
    [&schema]<std::size_t... language>(std::index_sequence<language...>) {
        (schema.Field(FieldName(supportedLanguages[language].code), &LocalizeImagesScript::SetSprite<language>), ...);
    }
    (std::make_index_sequence<supportedLanguages.size()>());
}

void LocalizeImagesScript::OnStart() {
    const auto found = translatedSprites.find(LanguageController::Instance->currentLanguage);
    // A field left empty counts like a missing one and the Image keeps its picture.
    if (found != translatedSprites.end() && found->second) Get<Image>()->sprite = found->second;
}

} // namespace fennow
