#pragma once

#include "core/AppController.h"
#include "core/helpers/ModeSwitches.h"
#include "engine/Services.h"
#include "engine/ui/Graphic.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "tests/support/GameTest.h"
#include "tools/driver/bot/Bot.h"

namespace fennow {

/// A shipped location, with rules of the test's own or with actions run straight from the test.
class ScriptedLevelTest : public GameTest {
protected:
    /// Replaces the rule file of a location or, for "Map", the global one.
    void WriteRules(const std::string& folder, const std::string& rules) {
        files.Write("Images/" + folder + "/gameplay.xml", "<rules>" + rules + "</rules>");
    }

    /// Starts the game and opens the location, past its opening story. A step puts the route there first.
    void Enter(const std::string& location, GameType mode = GameType::FindObject, const std::string& step = "") {
        Restart();
        if (!step.empty()) AppController::Instance->SetCurrentStep(step);
        Reenter(location, mode);
    }

    void Reenter(const std::string& location, GameType mode = GameType::FindObject) {
        bot::Open(*this, location, mode);
        ASSERT_TRUE(WaitFor(HelpFunctions::isPrescriptEnd, 120));
        Wait(0.5f);
    }

    /// Runs the action with these attributes, and lets the time pass.
    void Do(const std::string& attributes, float seconds = 0.05f, const std::string& source = "") {
        const XmlElement element = ParseXml("<action " + attributes + "/>", "test").First("action");
        Rules().DoAction(GPAct(std::make_shared<GPAction>(element), source), Scenes().Active().name);
        Wait(seconds);
    }

    static GamePlayManager& Rules() { return *GamePlayManager::Instance; }
    static float Opacity(const std::string& name) { return Find<Graphic>(name)->color.a; }
    static Vec2 Centre(const std::string& name) { return Named(name)->Rect().WorldBounds().Center(); }
};

} // namespace fennow
