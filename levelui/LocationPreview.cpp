/*
 * Turns a location's name into what a menu shows of it: the picture from its own image folder, the
 * title through a language key, and whether its level type is a puzzle.
 */
#include "levelui/LocationPreview.h"

#include "core/AppController.h"
#include "core/helpers/Assets.h"
#include "core/ui/LanguageController.h"

namespace fennow {

SpritePtr LocationPreview(const std::string& location) {
    return HelpFunctions::LoadAsset<SpritePtr>("Images/" + location + "/preview");
}

std::string LocationTitle(const std::string& location) {
    return LanguageController::GetString(AppController::Instance->GetLevelNameKeyForLevel(location));
}

bool IsPuzzleLocation(const std::string& location) {
    return AppController::Instance->GetLevelTypeByLevelName(location) == GameSettings::LevelType::Puzzle;
}

} // namespace fennow
