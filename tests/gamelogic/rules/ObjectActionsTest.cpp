/*
 * Runs actions on items, effects, animations and stories and checks what becomes of their opacity,
 * type, position and response to taps. A test enters a level, issues actions through Do and reads
 * the components of the object that the action named. The level is not reset between actions, so
 * later steps of a test start from what earlier ones left. The waits give fades and moves time to
 * finish before their end state is compared.
 */
#include "engine/motion/ParticleEmitter.h"
#include "gamelogic/inventory/RepositoryCatcher.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/keypoints/AnimatedItemController.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "gamelogic/rules/ScriptController.h"
#include "tests/gamelogic/rules/ScriptedLevelTest.h"

namespace fennow {
namespace {

using GameSettings::ItemType;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using ObjectActions = ScriptedLevelTest;

TEST_F(ObjectActions, FadesTakeAnItemThroughItsStates) {
    Enter("MansionGate");
    // The rows build on each other. After hide has made the item latent, shownotinteractable
    // brings back only its opacity, and show then leaves it passive, not active as in the first
    // row.
    const struct {
        const char* action;
        float opacity;
        ItemType state;
        bool takesTaps;
    } steps[] = {{"type='opacity' alpha='0.5'", 0.5f, ItemType::active, true},
                 {"type='hide'", 0, ItemType::latent, false},
                 {"type='shownotinteractable'", 1, ItemType::latent, false},
                 {"type='show'", 1, ItemType::passive, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.action);
        // The rows name no actor, so the source in the third argument is the object acted on.
        Do(step.action, 0.5f, "gate-key");
        EXPECT_EQ(Opacity("gate-key"), step.opacity);
        EXPECT_EQ(Opacity("gate-key_shading"), step.opacity);
        EXPECT_EQ(Find<PickItem>("gate-key")->type, step.state);
        EXPECT_EQ(Find<Graphic>("gate-key")->takesHits, step.takesTaps);
    }

    Do("type='hide' actor='gate-key' duration='1'", 0);
    // Thirty of sixty steps take a fade of 1 second from 1 to 0.5; the tolerance of 0.02 covers a
    // single step, which is about 0.017.
    Step(30);
    EXPECT_NEAR(Opacity("gate-key"), 0.5f, 0.02f) << "a fade has sixty steps to the second";
    Wait(1);
    Do("type='activate' actor='gate-key'");
    EXPECT_EQ(Opacity("gate-key"), 1);
    EXPECT_EQ(Find<PickItem>("gate-key")->type, ItemType::active);
    EXPECT_THAT(GameLogicFind::Instance->activeItems, ElementsAre(Named("gate-key")));
    Do("type='deactivate' actor='gate-key'");
    EXPECT_THAT(GameLogicFind::Instance->activeItems, ElementsAre());
}

TEST_F(ObjectActions, FadesSwitchEffectsAndLeaveSlotsUnseen) {
    Enter("MansionGate");
    Do("type='hide' actor='leaves'", 0.5f);
    EXPECT_EQ(Find<ParticleEmitter>("leaves")->ParticleCount(), 0);
    Do("type='opacity' actor='leaves' alpha='0.5'", 2);
    EXPECT_GT(Find<ParticleEmitter>("leaves")->ParticleCount(), 0);
    EXPECT_EQ(Opacity("leaves"), 0.5f);
    Do("type='show' actor='lock'", 0.5f);
    EXPECT_EQ(Opacity("lock"), 0);
}

TEST_F(ObjectActions, OnlyTheRightHalfOfADifferencesPictureFades) {
    Enter("Workshop", GameType::Difference);
    Do("type='hide' actor='hanging-lamp'", 0.5f);
    // Both halves hold an item of this name, so the full path is needed to tell them apart.
    EXPECT_EQ(Opacity("LevelCanvasLeft/LevelPanel/BackgroundArt/Items/hanging-lamp"), 1);
    EXPECT_EQ(Opacity("LevelCanvasRight/LevelPanel/BackgroundArt/Items/hanging-lamp"), 0);
}

TEST_F(ObjectActions, MovesCountInPictureUnitsWhateverBecameOfTheScreen) {
    Enter("MansionGate");
    Resize({1600, 900});
    Wait(0.5f);
    Do("type='moveby' actor='flowerpot' x='100' y='50'", 1.5f);
    const Rectangle& pot = Named("flowerpot")->Rect();
    // The factor is 0.625 at this width, so 100 and 50 become 62.5 and -31.25; y changes its sign.
    EXPECT_LT(Distance(pot.Position(), Vec2{100, -50} * 1600 / 2560), 0.01f);
    Do("type='rotate' actor='flowerpot' angle='30'");
    EXPECT_FLOAT_EQ(pot.Rotation(), 330);
}

TEST_F(ObjectActions, AnimationsStopAndStartAloneAndAsAGroup) {
    Enter("ClockTower");
    // Each call lets 1.2 seconds pass, so the second moth is judged later than the first.
    // Positions are compared exactly, and the least movement counts as flying.
    const auto flies = [this](const std::string& moth) {
        const Vec2 before = Named(moth)->Rect().Position();
        Wait(1.2f);
        return Named(moth)->Rect().Position() != before;
    };
    const std::tuple<const char*, bool, bool> steps[] = {
        {"type='stop' actor='moth-1'", false, true}, {"type='start' actor='moth-1'", true, true},
        {"type='stop' actor='moths'", false, false}, {"type='start2' actor='moths'", true, true},
        {"type='hide' actor='moths'", false, false}, {"type='show' actor='moths'", true, true},
        {"type='hide' actor='moth-1'", false, true}, {"type='show' actor='moth-1'", true, true}};
    for (const auto& [action, first, second] : steps) {
        SCOPED_TRACE(action);
        Do(action, 0.5f);
        EXPECT_EQ(flies("moth-1"), first);
        EXPECT_EQ(flies("moth-2"), second);
        EXPECT_EQ(Opacity("moth-1"), std::string_view(action).starts_with("type='hide'") ? 0 : 1);
    }
}

TEST_F(ObjectActions, AGroupReportsItsEndOnceAndSwitchesItsItems) {
    // The setflag has no actor and takes the item of the event, so the flag is called moths.
    WriteRules("ClockTower", R"(<rule event="didScriptFinished" item="moths"><action type="setflag"/></rule>)");
    Enter("ClockTower");
    const Ref<ScriptController> group = Find<ScriptController>("moths");
    Find<AnimatedItemController>("moth-1")->isLooped = false;
    Find<AnimatedItemController>("moth-2")->isLooped = false;
    Wait(5);
    // moth-3 still loops, which keeps the group from ending although the other two no longer do.
    EXPECT_FALSE(Rules().isFlag("moths"));
    Find<AnimatedItemController>("moth-3")->isLooped = false;
    Wait(5);
    EXPECT_TRUE(Rules().isFlag("moths"));
    Rules().ClearFlag("moths");
    // Five seconds after a new start no second report has come, though none of the three moths
    // loops any more.
    Do("type='start' actor='moths'", 5);
    EXPECT_FALSE(Rules().isFlag("moths"));

    const Ref<PickItem> item = Find<PickItem>("winding-crank");
    // The item joins the group by hand to show that the group passes these actions on: stop makes
    // it latent, deactivate only passive.
    group->scriptObjects.push_back(item->Owner());
    const std::pair<std::string, ItemType> switches[] = {
        {"deactivate", ItemType::passive}, {"activate", ItemType::active}, {"stop", ItemType::latent}};
    for (const auto& [type, state] : switches) {
        Do("type='" + type + "' actor='moths'");
        EXPECT_EQ(item->type, state) << type;
    }
}

TEST_F(ObjectActions, AnUnknownStoryLeavesTheLevelPlayable) {
    files.Write("Levels/MansionGate.xml", R"(<scene name="MansionGate" game_type="list">
        <items><story actionId="lost-story"><image path="Story/None"/></story></items></scene>)");
    Enter("MansionGate");
    Do("type='start' actor='no-such-story'");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no-such-story")));
    Do("type='start' actor='lost-story'");
    // The story element stands on the second line of the written file, hence the 2 in the message.
    // A single error is expected because the check above has already taken the first one.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Levels/MansionGate:2"), HasSubstr("Story/None"))));
    EXPECT_FALSE(HelpFunctions::isGamePaused());
    EXPECT_NO_THROW(Tap("flowerpot"));
}

TEST_F(ObjectActions, IdleTypesAndMissingActorsChangeNothing) {
    Enter("Workshop");
    Do("type='torepo' actor='sun-wheel'", 1);
    // The snapshot takes in the first active item, its type, all preferences and whether sun-wheel
    // is in the bar, so a change to one of these breaks the comparison.
    const auto state = [] {
        const Ref<Object> item = GameLogicFind::Instance->activeItems.at(0);
        return std::tuple(item, item->Get<PickItem>()->type, Prefs().All(),
                          RepositoryCatcher::Instance->IsObjectInRepo("sun-wheel"));
    };
    const auto before = state();
    for (const std::string type :
         {"none", "switchon", "switchoff", "removeitem", "repouncollect", "repoclear", "scrolltopoint", "modifyemitter",
          "scriptingmode", "exitscriptingmode", "repouncollectall"})
        for (const std::string& actor : {std::get<0>(before)->Name(), std::string("sun-wheel")})
            Do("type='" + type + "' actor='" + actor + "'");
    Do("type='hide' actor='nobody'");
    EXPECT_TRUE(state() == before);
}

} // namespace
} // namespace fennow
