/*
 * Says what a reward asks for, or that it is already owned, and starts its location on request.
 * SetupDialog must come first, since PlayButton works from the type, name and time it stores.
 * Cancelling only closes the dialog and hands nothing on.
 */
#include "menus/stands/StandConfirmManager.h"

#include "core/ui/KeyInputManager.h"
#include "core/ui/LanguageController.h"
#include "engine/assets/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "levelui/endscreen/Stars.h"
#include "menus/stands/StandLocations.h"

#include <fmt/core.h>

namespace fennow {
namespace {

/// The sentence was written for three stars.
std::string AllStarsText() {
    std::string text = WithStars(LanguageController::GetString("Reward for 3 star"));
    if (GameSettings::starsMax != 5) return text;
    // Covers both ways the sentence may give the count, as a digit or as a row of stars; every 3
    // in it is replaced.
    return ReplaceAll(ReplaceAll(text, "3", "5"), "★★★", "★★★★★");
}

std::string TimeLimitText(int seconds) {
    const std::string text =
        LanguageController::GetString("This is reward for speed. Complete the mission in %d:%02d to own it!");
    // The pattern is replaced as plain text, not used as a format: 125 seconds give 125 / 60 = 2
    // and 125 % 60 = 5, shown as 02:05.
    return ReplaceAll(text, "%d:%02d", fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

std::string ConditionText(StandItemType type, int seconds) {
    switch (type) {
    case StandItemType::FirstPass: return LanguageController::GetString("Reward for exploring the scene");
    case StandItemType::SecondPass: return LanguageController::GetString("Reward for replay the scene");
    case StandItemType::ThreeStars: return AllStarsText();
    case StandItemType::Timer: return TimeLimitText(seconds);
    }
    return "";
}

} // namespace

void StandConfirmManager::Describe(Schema<StandConfirmManager>& schema) {
    schema.Field("infoText", &StandConfirmManager::infoText);
    schema.Handler("PlayButton", &StandConfirmManager::PlayButton);
    schema.Handler("CancelButton", &StandConfirmManager::CancelButton);
}

void StandConfirmManager::SetupDialog(StandItemType type, const std::string& name, bool completed, int timeForlevel) {
    currentType = type;
    levelName = name;
    time = timeForlevel;
    infoText->text = completed ? LanguageController::GetString("winscreen_reward_already") : ConditionText(type, time);
}

void StandConfirmManager::PlayButton() {
    // StandItemController::Open has already turned away a locked item, hence the false. On a
    // refusal the dialog stays open.
    if (!Stands::AnswerTap(levelName, false)) return;
    if (currentType == StandItemType::Timer) Stands::HandOnTimeLimit(time);
    Stands::LoadDirectly(levelName);
    KeyInputManager::Instance->DeactivateDialog(Owner(), true);
}

void StandConfirmManager::CancelButton() {
    KeyInputManager::Instance->DeactivateDialog(Owner(), true);
}

} // namespace fennow
