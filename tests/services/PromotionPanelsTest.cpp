/*
 * Plays through the panels that promote other games: the start panel, the gallery and the offers
 * with or without a bonus. The tests open a panel by a tap, a scene change or directly from a
 * template, leave it by button or key, and then check the dialog in front, the opened store
 * addresses and the saved keys. Saved feeds and remote settings are put in place before the stage
 * starts.
 */
#include "core/GalleryGame.h"
#include "core/helpers/ModeSwitches.h"
#include "core/helpers/Shortcuts.h"
#include "engine/ui/Image.h"
#include "tests/support/StageTest.h"

namespace fennow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PromotionPanelsTest : public StageTest {
protected:
    void StageGallery() {
        Stage(R"(<use template="Templates/Promo/GalleryButton" name="Open"/>
            <use template="Templates/Promo/GalleryButton" name="Gallery"/>
            <use template="Templates/Promo/Gallery"/>)");
    }

    // Builds the dialog from its template and hands it to the KeyInputManager, so keys reach it as
    // they would in play. A stage has to be running, and the name given here is the one
    // CurrentDialog reports.
    void OpenOffer(const Template& offer, const std::string& name) {
        KeyInputManager::Instance->ActivateDialog(MakeDialog(offer, name));
        Wait(0.5f);
    }
};

TEST_F(PromotionPanelsTest, TheStartPanelLeadsToTheStoreAndOnToTheGame) {
    for (const char* way : {"tap ContinueButton", "key escape"}) {
        Restart();
        Wait(1.5f);
        EXPECT_EQ(TextOf("winterquay"), "Winter Quay");
        Tap("winterquay/Picture/Cover");
        EXPECT_THAT(OpenedAddresses().back(), HasSubstr("com.tollimar.winterquay"));
        // A visit to the store does not close the start panel: the story begins only after the
        // player has left it.
        EXPECT_FALSE(App().prescriptInProgress);
        Play(way);
        Wait(0.6f);
        EXPECT_FALSE(Find("LaunchCrossPromoPanel")) << way;
        EXPECT_TRUE(App().prescriptInProgress) << way;
    }
}

TEST_F(PromotionPanelsTest, TheCarouselsTitleFollowsTheMiddleGame) {
    platform.preferences->SetString("galleryJSON", R"({"gallery": [{"id": "com.tollimar.winterquay", "priority": 3},
        {"id": "com.tollimar.thistlewick", "priority": 2},
        {"id": "com.tollimar.new", "priority": 1, "StartCrosspromoImage": "https://a.example/new.png"}]})");
    // Holding the answers keeps the third game's picture from arriving, so the test can supply it
    // by hand later.
    platform.http->HoldAnswers(true);
    StageGallery();
    EXPECT_FALSE(Find("Gallery"));
    Play("tap Open\nwait 2");
    // The gallery opens on the second of the three games by priority. Dragging to the right then
    // brings the one before it, Winter Quay, to the middle.
    EXPECT_EQ(TextOf("GameTitle"), "Thistlewick Hollow");
    Play("drag 500 360 900 360\nwait 2");
    EXPECT_EQ(TextOf("GameTitle"), "Winter Quay");

    // A picture that arrives while the gallery is closed is there when it opens again.
    Play("key escape\nwait 1");
    EXPECT_FALSE(Find("NewCrossPromoPanel"));
    App().GetGame("com.tollimar.new")->StartCrosspromoSprite = Assets().LoadSprite("Images/UI/star");
    // The long drag to the left goes on to the last game. The tap on its cover must open that
    // game's address, and the card must show the new picture.
    Play("tap Open\nwait 1\ndrag 1100 360 200 360\nwait 2\ntap GameCard/Picture/Cover\ntap CloseButton");
    EXPECT_EQ(Named("GameCard")->GetBelow<Image>()->sprite->name, "star");
    EXPECT_THAT(OpenedAddresses(), ElementsAre(HasSubstr("com.tollimar.new")));
    EXPECT_EQ(CurrentDialog(), "");
}

TEST_F(PromotionPanelsTest, TheMenuHasAGalleryFromTheStart) {
    Restart();
    App().MoveToLevel(1);
    Play("until MainMenu\nwait 1\ntap GalleryButton\nwait 1");
    EXPECT_EQ(CurrentDialog(), "NewCrossPromoPanel");
    Play("key escape\nwait 1");
    EXPECT_EQ(CurrentDialog(), "");
    // The pointer must reach the play button again once the gallery is closed.
    EXPECT_TRUE(PointOn(*Named("PlayButton")));
}

TEST_F(PromotionPanelsTest, ALevelStaysPausedBehindTheGallery) {
    Restart();
    Play("open Workshop difference\nwait 2\nkey escape\nwait 1\ntap MenuButton\nwait 1\ntap Gallery\nwait 1");
    EXPECT_EQ(CurrentDialog(), "NewCrossPromoPanel");
    Play("key escape\nwait 1");
    // Closing the gallery brings back the pause panel beneath it, and the game stays paused until
    // that panel is closed as well.
    EXPECT_EQ(CurrentDialog(), "PausePanel");
    EXPECT_TRUE(HelpFunctions::isGamePaused());
    Play("key gamepad_b\nwait 1");
    EXPECT_FALSE(HelpFunctions::isGamePaused());
}

TEST_F(PromotionPanelsTest, AGalleryWithItsOwnCameraHidesTheCanvasesMeanwhile) {
    // Opening must swap the game's canvas for the camera's object, and closing must swap them
    // back. The two managers name the same panel in different ways: the button by its full path,
    // the close button as its own parent.
    Stage(R"(<object name="Eye" hidden="true"/>
        <object name="Game"><object name="Open" size="80 80"><Image/>
          <Button onClick="NewCrossPromoManager.PressOpenButton"/>
          <NewCrossPromoManager thisPanel="/NewCrossPromoPanel" guiCanvas="/Game" promoCamera="/Eye"/></object></object>
        <object name="NewCrossPromoPanel" hidden="true"><object name="CloseButton">
          <NewCrossPromoManager thisPanel=".." guiCanvas="/Game" promoCamera="/Eye"/></object></object>)");
    Play("tap Open\nwait 0.3");
    EXPECT_TRUE(Find("Eye") && !Find("Game"));
    Play("key escape\nwait 0.3");
    EXPECT_TRUE(Find("Game") && !Find("Eye") && !Find("NewCrossPromoPanel"));
}

TEST_F(PromotionPanelsTest, EveryWayOutOfTheFinalOfferEndsInTheMenu) {
    // The scene is reduced to a canvas for dialogs, so no story runs there and the offer alone
    // stands between the player and the menu.
    files.Write("Scenes/LoadScreen.xml", R"(<scene><object name="DialogCanvas"><Canvas/></object></scene>)");
    for (const char* way : {"key escape", "key return", "tap NoButton", "tap LastDialog/Panel/CloseButton"}) {
        SCOPED_TRACE(way);
        Stage();
        // The rounds share their saved values, so the mark is removed to let each way out start
        // with an offer not yet shown.
        Prefs().DeleteKey("isLastDialogShown");
        // As the final story does when it begins.
        Prefs().SetInt("finalScriptShown", 1);
        Scenes().Load("LoadScreen");
        WaitUntil("LoadScreen");
        App().MoveToLevel(1);
        Wait(0.5f);
        // The move to the menu is held up by the offer; leaving the offer completes it.
        EXPECT_EQ(CurrentDialog(), "LastDialog");
        Play(way);
        WaitUntil("MainMenu", 2);
    }
}

TEST_F(PromotionPanelsTest, WithAnEmptyFeedEveryPanelCanBeLeft) {
    // A feed with no games is valid, so the panels open with nothing to show and must still close.
    platform.preferences->SetString("galleryJSON", R"({"gallery": []})");
    Restart();
    Play("wait 3\ntap ContinueButton\nwait 1");
    EXPECT_FALSE(Find("LaunchCrossPromoPanel"));

    StageGallery();
    Play("tap Open\nwait 4\ntap CloseButton\nwait 1");
    OpenOffer(App().hintBonusDialogTemplate, "LastDialog");
    Wait(0.5f);
    EXPECT_FALSE(Find("NewCrossPromoPanel") || Find("LastDialog"));
}

TEST_F(PromotionPanelsTest, TheRemoteSwitchTakesPromotionAway) {
    Configure("showPromo", "false");
    StageGallery();
    Wait(0.5f);
    // The check follows a second start, which gives the remote value from the first one time to
    // take effect.
    Restart();
    EXPECT_FALSE(Find("Open"));
}

TEST_F(PromotionPanelsTest, OnlyAnOfferWithABonusRecordsTheDownload) {
    Stage();
    OpenOffer(App().hintBonusDialogTemplate, "LastDialog");
    Play("key return\nwait 1");
    EXPECT_FALSE(Prefs().HasKey("DownloadedGamesID"));
    OpenOffer(App().instantHintBonusDialogTemplate, "InstantHintBonusDialog");
    EXPECT_THAT(TextOf("Description"), HasSubstr("Instant Hint"));
    Tap("DownloadButton");
    // The return key had already opened one address from the first dialog, so the tap makes it
    // two. Only the second offer saved its game.
    ASSERT_EQ(OpenedAddresses().size(), 2u);
    // If the key were missing, the fallback "none" would make the comparison fail.
    EXPECT_THAT(OpenedAddresses().back(), HasSubstr(Prefs().GetString("DownloadedGamesID", "none")));
}

TEST_F(PromotionPanelsTest, AnUnlistedGameIsOfferedWithTheCrestAndItsOwnPage) {
    platform.preferences->SetString("galleryJSON", R"({"gallery": [{"id": "com.tollimar.new", "priority": 1}]})");
    Stage();
    OpenOffer(App().hintBonusDialogTemplate, "LastDialog");
    // The game has no picture of its own here, so the icon falls back to the sprite "unknown",
    // while the address still carries the game's id.
    EXPECT_EQ(Named("Icon")->Get<Image>()->sprite->name, "unknown");
    Tap("DownloadButton");
    EXPECT_THAT(OpenedAddresses(), ElementsAre(HasSubstr("com.tollimar.new")));
}

TEST_F(PromotionPanelsTest, WithoutModesTheLocationChoosesTheBonus) {
    const Flipped modes(GameSettings::haveModes, false);
    Configure("feature_ScenesWithPhotoHintDialog", "2");
    files.Write("Scenes/VillageShop.xml", R"(<scene><object name="DialogCanvas"><Canvas/></object></scene>)");
    Stage();
    App().MoveToLevel(0, false, "VillageShop");
    WaitUntil("VillageShop");
    // This template recorded no download when it was opened as LastDialog. In this location,
    // without modes, it offers a bonus, and accepting it saves DownloadedGamesID.
    OpenOffer(App().hintBonusDialogTemplate, "PhotoHintBonusDialog");
    EXPECT_THAT(TextOf("Description"), HasSubstr("10"));
    Play("key return\nwait 1");
    EXPECT_TRUE(Prefs().HasKey("DownloadedGamesID"));
    EXPECT_FALSE(Find("PhotoHintBonusDialog"));
}

TEST_F(PromotionPanelsTest, WithoutANetworkAnAlertTakesTheOffersPlace) {
    Machine().networkReachable = false;
    Stage();
    OpenOffer(App().hintBonusDialogTemplate, "LastDialog");
    Play("tap DownloadButton\nwait 1");
    // The alert replaces the offer as the dialog in front, no address is opened, and the failure
    // is logged once.
    EXPECT_EQ(CurrentDialog(), "Dialog");
    EXPECT_TRUE(OpenedAddresses().empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Network Not Reachable")));
}

} // namespace
} // namespace fennow
