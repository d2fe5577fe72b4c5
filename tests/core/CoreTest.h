/*
 * Writes a complete miniature game into the scripted file system and gives tests short ways to its
 * controller, save and server. The constructor only lays down files; a test may replace them and
 * fill Saved() or Server() before it calls Restart(), which starts the game on them. Moves are
 * asynchronous, so Go() starts one and FinishMove() waits for it.
 */
#pragma once

#include "core/AppController.h"
#include "engine/platform/scripted/ScriptedPlatform.h"
#include "tests/support/GameTest.h"

namespace fennow {

/// The application's own objects over a small game of empty scenes: six locations, the third a bridge, on a route
/// that visits the first four.
class CoreTest : public GameTest {
protected:
    // Scene indices follow the map: 1 is the menu, 2 GasStation, 3 Shop, 4 MansionGate, 5
    // MansionYard, 6 Windowsill, 7 Loft and 8 LoadScreen. Tests use these numbers directly, so a
    // new location belongs at the end.
    CoreTest() {
        WriteScene("PreMenu", R"(<use template="Templates/Application"/>)");
        for (const char* scene : {"MainMenu", "LoadScreen"}) WriteScene(scene);
        for (const std::string name : {"GasStation", "Shop", "MansionGate", "MansionYard", "Windowsill", "Loft"}) {
            WriteScene(name);
            WriteLevel(name, R"(game_type="list")");
        }
        files.Write("Images/Map/gamemap.xml", R"(<map skip_map="no"><sounds defaultback="menu.mp3"/>
            <location name="GasStation" sound="village.mp3"/> <location name="Shop" sound="village"/>
            <location name="MansionGate" bridge="yes" previousStars="0"/> <location name="MansionYard" sound="manor"/>
            <location name="Windowsill"/> <location name="Loft"/></map>)");
        // Loft's point has no step and is passed over: the steps a, b, c, d have the indices 0 to
        // 3.
        files.Write("Images/Map/route.xml", R"(<route>
            <routePoint step="a" location="GasStation" showOnMap="GasStation"/>
            <routePoint step="b" location="Shop" showOnMap="Shop" hideOnMap="Shop,GasStation" hideImageOnMap="fog"/>
            <routePoint location="Loft"/>
            <routePoint step="c" location="MansionGate"/> <routePoint step="d" location="MansionYard"/></route>)");
        files.Write("Images/Map/stand.xml", "<stand/>");
        files.Write("Images/Map/FinalScript.xml", "<script/>");
    }

    void WriteScene(const std::string& name, const std::string& objects = "") {
        files.Write("Scenes/" + name + ".xml",
                    "<scene>" + objects + R"(<object name="DialogCanvas"><Canvas/></object></scene>)");
    }
    void WriteLevel(const std::string& name, const std::string& attributes, const std::string& content = "") {
        files.Write("Levels/" + name + ".xml",
                    "<scene name='Bare" + name + "' " + attributes + ">" + content + "</scene>");
    }

    static AppController& App() { return *AppController::Instance; }
    Preferences& Saved() const { return *platform.preferences; }
    // The cast fits only while the platform still holds the scripted configuration; a test that
    // swaps it must not call this afterwards.
    ScriptedRemoteConfig& Server() const { return As<ScriptedRemoteConfig>(platform.remoteConfig); }

    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void FinishMove() {
        ASSERT_TRUE(WaitFor([] { return !App().loadSceneInProgress; }));
    }
    void Go(int sceneIndex) {
        App().MoveToLevel(sceneIndex);
        FinishMove();
    }
};

} // namespace fennow
