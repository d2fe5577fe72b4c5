/*
 * Steps through supportedLanguages and applies the entry it lands on. The start and both arrows
 * end in Select, which updates the index, the preference, the LanguageController and the shown
 * name together. Only the arrows also play a click and translate the size text again.
 */
#include "core/ui/language/LanguagePanelManager.h"

#include "core/AppController.h"
#include "core/ui/AudioManager.h"
#include "core/ui/LanguageController.h"
#include "core/ui/language/Languages.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace fennow {
namespace {

constexpr std::string_view indexKey = "CurrentLanguageIndex";
constexpr int languageCount = supportedLanguages.size();

int IndexOfCurrentLanguage() {
    const auto found =
        std::ranges::find(supportedLanguages, LanguageController::Instance->currentLanguage, &Language::code);
    // A code that is not in the list gives English, so the result can be used as an index.
    return found == supportedLanguages.end() ? englishIndex : static_cast<int>(found - supportedLanguages.begin());
}

int FirstIndex() {
    const int stored = Prefs().GetInt(indexKey, englishIndex);
    // The stored index counts only if FirstTutorial has been saved and the index lies between 0
    // and 17. Without the range check a bad preference would make at() in Select throw.
    const bool useStored = Prefs().HasKey("FirstTutorial") && stored >= 0 && stored < languageCount;
    return useStored ? stored : IndexOfCurrentLanguage();
}

void TranslateSizeText() {
    const Ref<Text> text = Find<Text>("SizeText");
    if (!text) return;
    switch (AppController::Instance->UISize()) {
    case GameSettings::UISize::Big: text->text = LanguageController::GetString("Big size"); break;
    case GameSettings::UISize::Medium: text->text = LanguageController::GetString("Medium size"); break;
    case GameSettings::UISize::Small: text->text = LanguageController::GetString("Small size"); break;
    case GameSettings::UISize::Null: break;
    }
}

} // namespace

void LanguagePanelManager::Describe(Schema<LanguagePanelManager>& schema) {
    schema.Field("languageText", &LanguagePanelManager::languageText);
    schema.Handler("NextLanguageButton", &LanguagePanelManager::NextLanguageButton);
    schema.Handler("PreviousLanguageButton", &LanguagePanelManager::PreviousLanguageButton);
}

void LanguagePanelManager::OnStart() {
    Select(FirstIndex());
}

void LanguagePanelManager::NextLanguageButton() {
    Step(1);
}

void LanguagePanelManager::PreviousLanguageButton() {
    Step(-1);
}

void LanguagePanelManager::Step(int direction) {
    PlayClick();
    // Adding the count keeps the remainder from going negative: a step back from 0 gives (0 - 1 +
    // 18) % 18 = 17, and a step on from 17 gives 0.
    Select((currentLanguageIndex + direction + languageCount) % languageCount);
    // Comes after Select, so that the strings are fetched once the new language has been passed
    // on.
    TranslateSizeText();
}

void LanguagePanelManager::Select(int index) {
    const Language& language = supportedLanguages.at(static_cast<std::size_t>(index));
    currentLanguageIndex = index;
    Prefs().SetInt(indexKey, index);
    LanguageController::Instance->CheckLanguage(std::string(language.name));
    if (languageText) languageText->Get<Text>()->text = language.ownName;
}

} // namespace fennow
