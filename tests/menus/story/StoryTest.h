#pragma once

#include "core/AppController.h"
#include "core/helpers/Scenes.h"
#include "menus/story/LoadSceneAnimationController.h"
#include "tests/support/GameTest.h"

namespace fennow {

/// The game without the maker's panels, which would stand before and after the stories.
class StoryTest : public GameTest {
protected:
    StoryTest() { platform.preferences->SetString("showPromo", "false"); }

    static bool StoryIsPlaying() { return AppController::Instance->prescriptInProgress; }

    /// Starts the game with these objects as its first story, in an area as large as the screen.
    void Tell(const std::string& objects) {
        files.Write("Images/Map/StartScript_onetime.xml",
                    R"(<script width="1280" height="720">)" + objects + "</script>");
        Saved().DeleteKey("FirstLaunchLoadscreen");
        Restart();
    }

    Preferences& Saved() { return *platform.preferences; }
    void TapScreen() { Tap(window.Size() / 2); }
};

} // namespace fennow
