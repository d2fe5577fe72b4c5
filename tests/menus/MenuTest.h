#pragma once

#include "core/AppController.h"
#include "core/helpers/Scenes.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/ui/Text.h"
#include "tests/support/GameTest.h"

namespace fennow {

/// The shipped menu scene, entered with a chosen progress.
class MenuTest : public GameTest {
protected:
    static AppController& App() { return *AppController::Instance; }
    /// An active object, by a name or by "Outer/Inner" with any depth between the names.
    static Ref<Object> Seen(const std::string& path) {
        const std::size_t last = path.rfind('/');
        return last == std::string::npos ? Find(path) : Seen(path.substr(0, last))->FindBelow(path.substr(last + 1));
    }
    static std::string TextOf(const std::string& name) { return Seen(name)->GetBelow<Text>()->text; }
    static std::string ActiveDialog() {
        const Ref<Object> dialog = KeyInputManager::Instance->currentActiveDialog;
        return dialog ? dialog->Name() : "";
    }

    /// Starts the game, with every location before the step passed once for that many stars.
    void ReachStep(int step, float stars = 3) {
        Restart();
        for (int passed = 1; passed < step; ++passed) {
            const std::string location = App().GetLocationOnRoute(true);
            Prefs().SetInt("FindGame" + location, 1);
            Prefs().SetFloat("Stars_L" + location, stars);
            App().SetCurrentStep();
        }
    }

    void EnterTitle() {
        App().MoveToLevel(menuSceneIndex);
        WaitUntil(menuSceneName);
        Wait(0.2f);
    }

    /// As after a level, with the step's story already told.
    void EnterMap() {
        App().firstOpenMenu = false;
        Prefs().SetInt("ShowOnMapPrescript_" + App().CurrentStep(), 1);
        EnterTitle();
    }

    /// Leaves dialogs the time to open or close.
    void Choose(const std::string& name) {
        Tap(PointOn(*Seen(name)).value());
        Wait(0.7f);
    }
};

} // namespace fennow
