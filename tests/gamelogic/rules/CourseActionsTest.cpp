/*
 * Runs the actions that steer the course of a game and checks their effect on level end, route,
 * location locks, rule calls and sound. Each test opens a location through the fixture, then hands
 * Do the attributes of an action; Do parses them, passes the action to the rule manager and lets
 * time pass. The outcome is read from state the game shares: the active scene, the preferences,
 * the rule flags and the audio sources.
 */
#include "core/helpers/Results.h"
#include "core/ui/AudioManager.h"
#include "engine/assets/AudioSource.h"
#include "engine/platform/Audio.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "levelui/endscreen/EndGame.h"
#include "tests/gamelogic/rules/ScriptedLevelTest.h"

namespace fennow {
namespace {

using CourseActions = ScriptedLevelTest;

TEST_F(CourseActions, CheckCompletedEndsOnlyALevelWithNothingLeft) {
    Enter("Workshop");
    const Ref<EndGame> end = Find<EndGame>("GameController");
    Do("type='checkcompleted'", 1);
    EXPECT_FALSE(end->levelEnded || Find("Wall"));

    GameLogicFind::Instance->selectedItemsCount = 0;
    // With a delay of 1 second, the look at 0.5 finds the wall already up but the level still
    // open; the further second covers the end.
    Do("type='checkcompleted' delay='1'", 0.5f);
    EXPECT_TRUE(Find("Wall") && !end->levelEnded);
    Wait(1);
    EXPECT_TRUE(end->levelEnded);

    Reenter("Workshop");
    Do("type='completed'");
    EXPECT_TRUE(Find<EndGame>("GameController")->levelEnded);
}

TEST_F(CourseActions, OpenTargetAdvancesTheRouteOnlyWhenItFollowsIt) {
    // The step moves on only where the target is the one the route leads to: MansionYard turns
    // step 3 into 4, while Kitchen leaves it at 3, and the same MansionYard leaves step 12 alone.
    const struct {
        const char *location, *step, *target, *arrival, *stepAfter;
    } cases[] = {{"MansionGate", "3", "Kitchen", "Kitchen", "3"},
                 {"MansionGate", "3", "MansionYard", "MansionYard", "4"},
                 {"MansionGate", "12", "MansionYard", "MansionYard", "12"},
                 {"ClockTower", "15", "Kitchen", "LoadScreen", routeEnded}};
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.step) + " to " + each.target);
        Enter(each.location, GameType::FindObject, each.step);
        Do("type='opentarget' actor='" + std::string(each.target) + "'", 0);
        ASSERT_TRUE(WaitFor([&each] { return Scenes().Active().name == each.arrival; }, 5));
        EXPECT_EQ(AppController::Instance->CurrentStep(), each.stepAfter);
        EXPECT_GE(HelpFunctions::GetStarsForLevel(each.location), 1);
    }
    EXPECT_TRUE(HelpFunctions::IsLocationPaid("MansionYard"));
    EXPECT_FALSE(HelpFunctions::IsLocationPaid("Kitchen"));
}

TEST_F(CourseActions, RulesCallRulesAndLockLocations) {
    WriteRules("MansionGate", R"(<rule name="open-attic"><action type="unlocklocation" actor="Attic"/></rule>)");
    Enter("MansionGate");
    Do("type='runrule' actor='open-attic'", 0.1f);
    // The default of -1 tells a key that was never written from a locked location, which is stored
    // as 0.
    EXPECT_EQ(Prefs().GetInt("location_Attic_unlocked", -1), 1);
    Do("type='locklocation' actor='Attic'");
    EXPECT_EQ(Prefs().GetInt("location_Attic_unlocked", -1), 0);
}

TEST_F(CourseActions, ARuleCallIsOnlyByName) {
    const auto caller = [](const std::string& attributes) {
        return "<rule " + attributes + R"(><action type="rotate" actor="flowerpot" angle="10"/>
                                             <action type="runrule"/></rule>)";
    };
    // A call without a name must not reach this nameless rule. The cases put it both before and
    // after the caller, so a match by file order would show.
    const std::string other = R"(<rule event="didSwitchOn"><action type="setflag" actor="switched"/></rule>)";
    // The nameless call of a rule named like the event's item once ran that rule itself again every frame.
    const struct {
        std::string rules;
        Rule::EventType event;
        const char* item;
    } cases[] = {{caller("event='didPlay'") + other, Rule::ET_didPlay, ""},
                 {other + caller("event='didPlay'"), Rule::ET_didPlay, ""},
                 {caller("event='tapped' item='flowerpot' name='flowerpot'") + other, Rule::ET_tapped, "flowerpot"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.rules);
        WriteRules("MansionGate", each.rules);
        Enter("MansionGate");
        Rules().RiseEvent(each.event, Scenes().Active(), each.item);
        Wait(1);
        // One turn by 10 reads as 350; a second run of the rule would give 340.
        EXPECT_FLOAT_EQ(Named("flowerpot")->Rect().Rotation(), 350);
        EXPECT_FALSE(Rules().isFlag("switched"));
    }
}

TEST_F(CourseActions, SoundsPlayAndMusicChanges) {
    Enter("MansionGate");
    const Ref<AudioManager> audio = AppController::Instance->AudioManager();
    Do("type='playsoundfile' file='chime'");
    EXPECT_TRUE(audio->SpecificSource.at(0)->IsPlaying());
    EXPECT_EQ(audio->SpecificSource.at(0)->Clip()->Name(), "chime");

    const Ref<AudioSource> music = audio->BackgroundSource;
    music->SetClip(nullptr);
    Do("type='playbacksound' file='Music/evening.mp3'", 0.1f);
    EXPECT_EQ(Prefs().GetString("BackgroundSourceClip"), "Sounds/evening");
    // Taken 0.1 seconds into the fade, this is louder than a fade begun anew would be after the
    // 0.05 seconds that the last action waits.
    const float faint = music->Volume();
    Do("type='playbacksound' file='no-such-tune'", 2);
    EXPECT_EQ(music->Clip()->Name(), "evening");
    EXPECT_GT(music->Volume(), faint);

    music->Stop();
    Do("type='playbacksound' file='evening'");
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_GT(music->Volume(), faint) << "the same tune does not fade in again";
}

} // namespace
} // namespace fennow
