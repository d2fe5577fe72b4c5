/*
 * Checks the actions that write to the panels of a level: the task list with its hints, the extra
 * hint, and the message bubbles on the picture or the menu. Tasks and ExtraHint look their panel
 * up on each call, so they follow the level that is open. The checks then read the texts, active
 * states and entries that the actions left behind.
 */
#include "core/helpers/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "gamelogic/taskpanel/TaskObjectScript.h"
#include "gamelogic/taskpanel/TextPanelWorker.h"
#include "gamelogic/view/GUIPanelResizer.h"
#include "tests/gamelogic/rules/ScriptedLevelTest.h"

namespace fennow {
namespace {

class PanelActions : public ScriptedLevelTest {
protected:
    static Ref<TextPanelWorker> Tasks() { return GameLogicFind::Instance->TaskPanel(); }
    static std::string ExtraHint() { return GUIPanelResizer::OfLevel()->ExtraHintPanel->GetBelow<Text>()->text; }
};

TEST_F(PanelActions, HintsTakeThePlaceOfTheList) {
    Enter("Workshop");
    const Ref<Object> word = Tasks()->GetWordByIndex(0);
    Do("type='sethint' actor='Look up'");
    EXPECT_EQ(Tasks()->Get<Text>()->text, "Look up");
    EXPECT_FALSE(word->IsActive());
    Do("type='clearhint'");
    EXPECT_TRUE(word->IsActive());

    Do("type='setimagehint' actor='Images/Objects/key'");
    EXPECT_EQ(Find<Image>("HintImage")->sprite->name, "key");
    Do("type='clearimagehint'");
    EXPECT_FALSE(Find("HintImage"));
}

TEST_F(PanelActions, AnItemIsHiddenOnTheListAndChosenForTheHint) {
    Enter("Workshop", GameType::FindObject, "12");
    Do("type='activate' actor='blueprint'");
    const Ref<TaskObjectScript> entry = Tasks()->GetElementWithName("blueprint", false)->Get<TaskObjectScript>();
    Do("type='sethidden' actor='blueprint'");
    EXPECT_TRUE(entry->isHidden && Find<PickItem>("Items/blueprint")->isHidden);
    Do("type='setnothidden' actor='blueprint'");
    EXPECT_FALSE(entry->isHidden || Find<PickItem>("Items/blueprint")->isHidden);
    // hanging-lamp has no entry on the list here, which sethidden reports; selectitemtohint
    // accepts it all the same.
    Do("type='sethidden' actor='hanging-lamp'");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Failed to find task object hanging-lamp"));

    Do("type='selectitemtohint' actor='hanging-lamp'");
    EXPECT_EQ(GameLogicFind::Instance->selectedItemToHint, Named("hanging-lamp"));
}

TEST_F(PanelActions, ExtraHintsWaitWhileTheGameIsPaused) {
    Enter("MansionGate");
    Do("type='stopscenetimer'");
    Do("type='setextrahint' actor='Advice' duration='4'", 5);
    // After stopscenetimer the hint is held back, and it appears only once PauseGame(false) lets
    // the game go on.
    EXPECT_EQ(ExtraHint(), "");
    HelpFunctions::PauseGame(false);
    Wait(3);
    HelpFunctions::PauseGame(true);
    Wait(5);
    HelpFunctions::PauseGame(false);
    // Of its 4 seconds, 3 had passed before the pause, yet half of 4 is granted afterwards: the
    // hint is there at 1.8 seconds and gone at 2.2.
    Wait(1.8f);
    EXPECT_EQ(ExtraHint(), "Advice") << "it stays for half its time after the pause";
    Wait(0.4f);
    EXPECT_EQ(ExtraHint(), "");

    // Without a duration the hint stays until it is cleared.
    Do("type='setextrahint' actor='Lasting'", 10);
    EXPECT_EQ(ExtraHint(), "Lasting");
    Do("type='clearextrahint'");
    EXPECT_EQ(ExtraHint(), "");
}

TEST_F(PanelActions, AMessageShowsOnlyOneBubble) {
    Enter("MansionGate");
    const int before = Named("Items")->ChildCount();
    for (int time = 0; time < 2; ++time) Do("type='messageonmap' actor='gate-cat' message='Follow me'");
    EXPECT_EQ(Named("Follow me")->GetBelow<Text>()->text, "Follow me");
    // The second message adds no bubble of its own, so the count grows by one, not two.
    EXPECT_EQ(Named("Items")->ChildCount(), before + 1);
}

TEST_F(PanelActions, AMessageOnTheMapDoesNotWaitForItsDelay) {
    WriteRules("Map", R"(<rule event="didSceneLoad" scene="MainMenu">
        <action type="messageonmap" actor="GasStationButton" message="This way" delay="30"/></rule>)");
    // The global rules are read when the game starts, so the restart has to follow the write.
    Restart();
    AppController::Instance->MoveToLevel(menuSceneIndex);
    WaitUntil("MainMenu");
    WaitUntil("This way", 1);
}

} // namespace
} // namespace fennow
