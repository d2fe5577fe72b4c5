/*
 * Shows one text about the coming level and leaves either at a tap or when the reading time is up.
 * OnCreate sets both going: the timed exit, and the delay after which readyToSkip lets a tap
 * count. An accepted tap stops the timed exit, so only one of the two loads a scene.
 */
#include "menus/story/LoadScreenController.h"

#include "core/AppController.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/assets/AudioSource.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "gamelogic/taskpanel/TextMarkup.h"
#include "menus/story/StoryExits.h"

namespace fennow {
namespace {

constexpr float secondsToRead = 20;

} // namespace

void LoadScreenController::Describe(Schema<LoadScreenController>& schema) {
    schema.Field("storyText", &LoadScreenController::storyText);
    schema.Field("activityIndicator", &LoadScreenController::activityIndicator);
    schema.Field("clickSound", &LoadScreenController::clickSound);
    schema.Handler("SkipStory", &LoadScreenController::SkipStory);
}

void LoadScreenController::OnCreate() {
    Start(LeaveUntapped());
    CallLater(secondsBeforeTaps, [this] { readyToSkip = true; });
    SetStoryText();
}

void LoadScreenController::SetStoryText() {
    const int scene = AppController::Instance->LevelToLoad();
    const bool levelFollows = scene + 1 < HelpFunctions::GetSceneCountInGame();
    // The number counts from the first location, whose text is "Level0text". The last scene has no
    // level text: with 10 scenes, index 9 fails 9 + 1 < 10 and gets the closing message.
    storyText->text = HelpFunctions::GetMarkedText(
        levelFollows ? "Level" + std::to_string(scene - firstLocationSceneIndex) + "text" : "common_message_end");
}

void LoadScreenController::SkipStory() {
    // Taking the flag down at once makes a second tap do nothing while the load is under way.
    if (!std::exchange(readyToSkip, false)) return;
    PlayClick();
    StopRoutines();
    if (activityIndicator) activityIndicator->Show();
    AppController& app = *AppController::Instance;
    // A level to load that equals this very scene means there is nowhere further to go, so the
    // menu is opened.
    if (app.LevelToLoad() == HelpFunctions::GetSceneIndex())
        app.MoveToLevel(menuSceneIndex);
    else
        Scenes().Load(app.LevelToLoad());
}

void LoadScreenController::PlayClick() {
    if (!clickSound) return;
    clickSound->SetVolume(AppController::Instance->SoundVolume());
    clickSound->Play();
}

Routine LoadScreenController::LeaveUntapped() {
    co_await Seconds(secondsToRead);
    if (activityIndicator) activityIndicator->Show();
    co_await Seconds(secondsToShowIndicator);
    Scenes().Load(PastLoadScreen(AppController::Instance->LevelToLoad()));
}

} // namespace fennow
