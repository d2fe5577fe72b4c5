/*
 * Turns a location's star value into fills, tenths, a percentage and a localised sentence. The
 * percentage builds on the tenths, and the two checks on the next location find it by index, one
 * after the given one.
 */
#include "levelui/endscreen/Stars.h"

#include "core/AppController.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/ui/LanguageController.h"
#include "engine/assets/Numbers.h"
#include "engine/assets/Strings.h"
#include "engine/ui/Image.h"

namespace fennow {
namespace {

std::string LocationAfter(const std::string& location) {
    return AppController::Instance->GetLevelNameByIndex(HelpFunctions::GetLocationIndex(location) + 1);
}

} // namespace

// A value of 2.4 fills three images by 1, 1 and 0.4; images beyond the value get 0.
void FillStars(const std::vector<Ref<Image>>& stars, float value) {
    for (const Ref<Image>& star : stars) {
        star->fill = Clamp01(value);
        value -= 1;
    }
}

int StarsInTenths(float stars) {
    return RoundToInt(std::max(stars, 0.f) * 10);
}

// Rounding up lets a single tenth show as at least 1%. Starting from whole tenths keeps float
// noise from pushing the result up.
std::string StarsAsPercent(float stars) {
    const int percent = CeilToInt(static_cast<float>(StarsInTenths(stars)) * 10 / GameSettings::starsMax);
    return std::to_string(std::clamp(percent, 0, 100)) + "%";
}

std::string WithStars(const std::string& text) {
    // The texts hold the escapes as plain characters, backslash included.
    return ReplaceAll(ReplaceAll(text, "\\u2605", "★"), "\\u2b50", "★");
}

bool IsNextLocationShortOfStars(const std::string& location) {
    return !AppController::Instance->LevelAvailableByStars(LocationAfter(location));
}

std::string MissingStarsText(const std::string& location) {
    // Part stars do not count: 2.9 of 5 required stars leaves 3 missing.
    const int missing = AppController::Instance->GetRequiredStarsForLevel(LocationAfter(location)) -
                        FloorToInt(HelpFunctions::GetStarsForLevel(location));
    if (missing <= 1) return LanguageController::GetString("You need one more star to open the next level");
    const std::string text = LanguageController::GetString("You need %d more stars to open the next level");
    return WithStars(ReplaceAll(text, "%d", std::to_string(missing)));
}

} // namespace fennow
