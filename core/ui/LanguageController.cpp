/*
 * Turns a language name, stored or reported by the system, into a code from supportedLanguages,
 * gives that code to the text store and tells the listeners. GetString then reads from that store,
 * trying the key's platform and input variants first. Names are what is saved and searched for;
 * codes are what currentLanguage holds.
 */
#include "core/ui/LanguageController.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Device.h"
#include "core/ui/language/Languages.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/assets/TextStore.h"
#include "engine/platform/Device.h"

namespace fennow {
namespace {

constexpr std::string_view choiceKey = "choosenLanguage";
constexpr std::string_view english = supportedLanguages[englishIndex].code;

/// What systems and stores call some of the languages.
constexpr std::pair<std::string_view, std::string_view> otherNames[] = {
    {"chinesetraditional", "tchinese"},
    {"chinesesimplified", "schinese"},
    {"chinese", "schinese"},
    {"koreana", "korean"},
    {"brazilian", "portuguese"},
};

// Expects a name in lower case, which CheckLanguage sees to, and returns null for an unknown one.
// One pass over the other names is enough, since no replacement is itself listed as another name:
// "koreana" becomes "korean" and stays so.
const Language* FindLanguage(std::string name) {
    for (const auto& [other, usual] : otherNames)
        if (name == other) name = usual;
    const auto found = std::ranges::find(supportedLanguages, name, &Language::name);
    return found == supportedLanguages.end() ? nullptr : &*found;
}

// Korean is absent because it puts spaces between words; IsChineseJapaneseOrKorean adds it.
bool IsWrittenWithoutSpaces(std::string_view code) {
    return code == "ja" || code == "zh-CHT" || code == "zh-CHS";
}

// The wide comma is replaced by a plain one and a space, while the other two marks stay and gain a
// space.
std::string WithSpacesAfterPunctuation(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "，", ", "), "。", "。 "), "、", "、 ");
}

/// The key's variant for this platform and its input, where the table has one.
std::string BestVariant(std::string key) {
    const std::string suffixes[] = {HelpFunctions::GetPlatformPrefix(), HelpFunctions::GetSensorPrefix()};
    // The suffixes add up. With P for the platform and S for the input, K becomes KP and then KPS
    // if the table has both; without KP, KS is tried.
    for (const std::string& suffix : suffixes)
        if (Texts().Has(key + suffix)) key += suffix;
    return key;
}

} // namespace

void LanguageController::OnCreate() {
    // A second controller takes its whole object with it.
    if (Instance)
        Owner()->Destroy();
    else
        Instance = this;
}

void LanguageController::OnStart() {
    CheckLanguage("");
}

std::string LanguageController::GetString(std::string_view key) {
    // A text may be wanted before OnStart has run, so the first lookup can choose the language and
    // raise the event.
    if (Instance && Instance->currentLanguage.empty()) Instance->CheckLanguage("");

    const std::string variant = BestVariant(std::string(key));
    const bool testMode = AppController::Instance && AppController::Instance->isTestDialogMode;
    // Test mode makes texts easy to tell apart: a missing key reads "wrong key", and a looked-up
    // text ends in "@".
    if (testMode && !Texts().Has(variant)) {
        VraUtils::VraDebugWarning("Exeption: key " + variant + " doesn't exists");
        return "wrong key";
    }

    std::string text = Texts().Get(variant);
    if (text.empty())
        text = variant;
    else if (Instance && IsWrittenWithoutSpaces(Instance->currentLanguage))
        text = WithSpacesAfterPunctuation(text);
    return testMode ? text + "@" : text;
}

void LanguageController::CheckLanguage(const std::string& language) {
    const std::string systemLanguage = Outside().device->SystemLanguage();
    // Stored first and read back below, so a new choice and an old one take the same path.
    if (!language.empty()) Prefs().SetString(choiceKey, language);
    if (const Language* chosen = FindLanguage(ToLower(Prefs().GetString(choiceKey, systemLanguage))))
        currentLanguage = chosen->code;
    // An unknown name leaves the language as it was; English steps in only when there was none.
    // The code is set before the event is raised, so a listener that calls GetString does not
    // start another switch.
    if (currentLanguage.empty()) currentLanguage = english;

    VraUtils::VraDebugOut("LanguageController : systemLanguage - " + systemLanguage + " | lang - " + currentLanguage);
    if (!Texts().SetLanguage(currentLanguage)) {
        VraUtils::VraDebugWarning("LanguageController : unsupported language");
        Texts().SetLanguage(english);
    }
    OnLanguageChanged(currentLanguage);
}

void LanguageController::OnLanguageChanged(const std::string& language) {
    LanguageChanged.Raise({language});
}

bool LanguageController::IsChineseJapaneseOrKorean() const {
    return IsWrittenWithoutSpaces(currentLanguage) || currentLanguage == "ko";
}

} // namespace fennow
