/*
 * Moves the game on from a story, splash or load screen to the level, location or menu that comes
 * next. LeavePreMenu chooses the destination from the player's progress and the running route, and
 * StartAfresh ends in it too. The routes into a location pass through PastLoadScreen.
 */
#include "menus/story/StoryExits.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/ModeSwitches.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/ui/AudioManager.h"
#include "engine/Services.h"
#include "engine/assets/AudioSource.h"
#include "levelui/endscreen/EndGame.h"
#include "levelui/tutorials/ZoomInfoManager.h"
#include "menus/LocationEntry.h"

namespace fennow {

void LetLevelBegin() {
    const auto level = HelpFunctions::IsPlayLevel()
                           ? AppController::Instance->GetLevelParameters(HelpFunctions::GetSceneName())
                           : std::nullopt;
    // Clicking is released here only for a play level with a positive ItemScore, but the prescript
    // is ended in every case.
    if (level && level->ItemScore > 0) HelpFunctions::IgnoreClicking(false);
    HelpFunctions::SetPrescriptEnd();
}

void OfferZoomTutorial() {
    if (const auto tutorial = Find<ZoomInfoManager>("ZoomInfoPanel")) tutorial->waitBeforeSetup = true;
}

void LeavePreMenu() {
    AppController& app = *AppController::Instance;
    if (!app.IsSkipMapAtLaunch()) return app.MoveToLevel(menuSceneIndex);

    const Route* point = RunningRoutePoint();
    const auto open = [&app](int scene) { app.MoveToLevel(PastLoadScreen(scene), false, app.GetLocationOnRoute()); };
    // Progress no further than the first location wins over the route, so a route point there is
    // marked paid without asking NeedsPaying.
    if (app.MaxPlayedLevel() <= firstLocationSceneIndex) {
        if (point) HelpFunctions::MarkLocationPaid(point->location);
        VraUtils::VraDebugOut("Load first level");
        open(app.MaxPlayedLevel());
    } else if (point && NeedsPaying(point->location)) {
        HelpFunctions::MarkLocationPaid(point->location);
        open(app.LastPlayedLevel());
    } else {
        open(app.GetNextLocation());
    }
}

void StartAfresh() {
    // The running level must be given up before LeavePreMenu moves to another scene.
    if (const Ref<EndGame> end = Find<EndGame>("GameController")) end->GiveUp();
    AppController& app = *AppController::Instance;
    // As at a first start, the menu opens on its title, and the step has been read by the time the splash is left.
    app.firstOpenMenu = true;
    app.CurrentStepIndex();
    LeavePreMenu();
}

void LeaveForMenu() {
    constexpr float fadeSeconds = 1;
    AppController& app = *AppController::Instance;
    const auto music = app.AudioManager()->BackgroundSource;
    // Menu music that is already set is left alone, so it does not start over.
    if (const auto clip = app.GetMenuBackgroundMusic(); music && music->Clip() != clip) {
        music->SetClip(clip);
        music->Play();
        app.AudioManager()->fadeIn(music, fadeSeconds, 0);
    }
    app.MoveToLevel(menuSceneIndex);
}

int PastLoadScreen(int sceneIndex) {
    return HelpFunctions::GetSceneName(sceneIndex) == loadScreenSceneName ? menuSceneIndex : sceneIndex;
}

} // namespace fennow
