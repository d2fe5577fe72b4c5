/*
 * Lets a test play through a real level: Enter restarts the game and opens a location, PassStory
 * presses through its opening story, and Win ends the level through EndGame so that the win screen
 * can be examined. Values the game should find at its start go into platform.preferences or Serve
 * before Enter, because Enter is where it restarts.
 */
#pragma once

#include "core/AppController.h"
#include "core/helpers/ModeSwitches.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/platform/scripted/ScriptedPlatform.h"
#include "engine/ui/Text.h"
#include "levelui/endscreen/EndGame.h"
#include "levelui/endscreen/EndScreenController.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "tests/support/GameTest.h"
#include "tools/driver/bot/Bot.h"

namespace fennow {

/// The shipped levels, played by someone who has seen every tutorial and rated the game.
class LevelUiTest : public GameTest {
protected:
    LevelUiTest() {
        for (const char* key : {"ZoomInfoWasShown", "HintInfoPanelShown", "endscreenInfoPanelShown", "PlayerRatedGame"})
            platform.preferences->SetInt(key, 1);
    }

    /// Starts the game with the route at the location, if it goes there, and plays past the opening story.
    void Enter(const std::string& location, GameType mode = GameType::FindObject) {
        Restart();
        Step(2);
        // For a location that the route does not contain, the lookup gives null, the step stays as
        // it is and the location is opened all the same.
        if (const Route* point = App().GetFirstRouteByLocation(location)) App().SetCurrentStep(point->step);
        Reenter(location, mode);
    }

    void Reenter(const std::string& location, GameType mode = GameType::FindObject) {
        bot::Open(*this, location, mode);
        PassStory();
    }

    void PassStory() {
        Wait(0.2f);
        // The limit of 200 beats, about 100 seconds of waiting, keeps a story that does not end
        // from hanging the test.
        for (int beat = 0; App().prescriptInProgress && beat < 200; ++beat) {
            PressKey(Key::Space);
            Wait(0.5f);
        }
        Wait(0.5f);
    }

    /// Ends the level without playing it.
    void Win() {
        Find<EndGame>("GameController")->DialogTrue();
        Wait(0.6f);
    }

    void TapCorner() { Tap(Vec2{5, Screen().Size().y - 5}); }

    void OpenLootboxes() {
        // A box ignores taps while it is opening, so a wait of 1.6 seconds follows each tap; after
        // ten taps the loop gives up.
        for (int tap = 0; EndScreenController::IsRevealPending() && tap < 10; ++tap) {
            TapCorner();
            Wait(1.6f);
        }
    }

    void Serve(const std::string& key, const std::string& value) {
        As<ScriptedRemoteConfig>(platform.remoteConfig).served[key] = value;
    }

    static AppController& App() { return *AppController::Instance; }
    static GameButtonsPanel& Panel() { return *GameButtonsPanel::Instance; }
    static std::string TextOf(const std::string& name) { return Named(name)->GetBelow<Text>()->text; }
    static std::string OpenDialog() {
        // With no dialog open this yields an empty string, so tests can compare against "" instead
        // of checking for null.
        const Ref<Object> dialog = KeyInputManager::Instance->currentActiveDialog;
        return dialog ? dialog->Name() : "";
    }
};

} // namespace fennow
