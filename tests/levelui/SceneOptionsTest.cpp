// What a level's scene may have, though no shipped one does.

#include "engine/ui/Image.h"
#include "levelui/tutorials/HintInfoManager.h"
#include "tests/levelui/LevelUiTest.h"

namespace fennow {
namespace {

class SceneOptions : public LevelUiTest {
protected:
    // Replaces the scene file of GasStation with one that takes the shipped template and applies
    // the changes to it. The file has to be written before Enter loads the scene.
    void EnterWith(const std::string& changes) {
        files.Write("Scenes/GasStation.xml",
                    R"(<scene><use template="Templates/Locations/GasStation">)" + changes + "</use></scene>");
        Enter("GasStation");
    }
};

TEST_F(SceneOptions, ARewardImageIsUnseenDuringTheCountdownAndGoneAfterIt) {
    EnterWith(R"(<in path="GuiPanel"><GameButtonsPanel rewardImage="Reward"/>
                   <object name="Reward" size="9 9"><Image/></object></in>)");
    Tap("HintButton");
    // Find still returns the image, so it is there but fully transparent.
    EXPECT_EQ(Find<Image>("Reward")->color.a, 0);
    Wait(4.2f);
    EXPECT_FALSE(Find("GuiPanel/Reward"));
}

TEST_F(SceneOptions, ACoinsPanelGivesItsRoomToTheRewards) {
    EnterWith(
        R"(<in path="DialogCanvas/EndScreen"><EndScreenController coinsPanel="Coins"/><object name="Coins"/></in>)");
    Win();
    EXPECT_FALSE(Find("Coins"));
    // Without the coins panel the row of rewards reaches 90 units further to the left.
    EXPECT_EQ(Named("StandInLinePanel")->Rect().OffsetMin(), (Vec2{-90, 0}));
}

TEST_F(SceneOptions, TheScenesOwnBubbleAndDialogCanBeClosed) {
    // The base fixture marks this bubble as seen; the mark has to go before the game starts, or
    // the bubble would not come up.
    platform.preferences->DeleteKey("HintInfoPanelShown");
    EnterWith(R"(<in path="GuiPanel/HintInfoPanel"><HintInfoManager wikiInfoBlockers="Veil"/>
                   <object name="Veil"/><object name="Note"/></in>)");
    Find<HintInfoManager>("HintInfoPanel")->CloseTabHelper("Wiki", 0);
    Panel().Start(GameButtonsPanel::CloseDialog(Named("HintInfoPanel/Note")));
    // Closing takes time: after 0.4 seconds the veil has gone but the note is still there, and
    // after 0.6 the note has gone too.
    Wait(0.4f);
    EXPECT_FALSE(Find("HintInfoPanel/Veil"));
    EXPECT_TRUE(Find("HintInfoPanel/Note"));
    Wait(0.2f);
    EXPECT_FALSE(Find("HintInfoPanel/Note"));
}

} // namespace
} // namespace fennow
