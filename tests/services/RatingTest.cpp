/*
 * Plays wins in a first location and checks who asks for a rating, the store's sheet or the game's
 * own dialog, and when the asking ends. The list of locations that ask is remote configuration for
 * the next start, so it must be set before Stage restarts the game.
 */
#include "tests/support/StageTest.h"

namespace fennow {
namespace {

class RatingTest : public StageTest {
protected:
    void EnterFirstLocation(const std::string& locationsThatAsk) {
        Configure("feature_ScenesWithRateDialog", locationsThatAsk);
        files.Write("Scenes/GasStation.xml", R"(<scene><object name="DialogCanvas"><Canvas/></object></scene>)");
        Stage();
        App().MoveToLevel(2);
        WaitUntil("GasStation");
    }

    void Win() {
        App().CheckRateDialog();
        Wait(1);
    }

    OfflineStoreReview& Store() { return As<OfflineStoreReview>(platform.storeReview); }
};

TEST_F(RatingTest, TheStoreIsAskedUntilItsSheetHasBeenLaunched) {
    EnterFirstLocation("7,1");
    Win();
    Store().requestError = "Busy";
    Win();
    Store().requestError = "";
    Win();
    Win();
    // Four wins make three requests, and the launch counts although it ends in StoreNotFound.
    EXPECT_EQ(Store().requests, 3);
    EXPECT_EQ(Store().launches, 1);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("Error getting review flow: Busy", "Error launching review flow: StoreNotFound"));
}

TEST_F(RatingTest, OtherLocationsDoNotAsk) {
    // Neither 11 nor a 1 after a space matches the 1 that asks in the other tests.
    EnterFirstLocation("11, 1");
    Win();
    EXPECT_EQ(Store().requests, 0);
}

TEST_F(RatingTest, TheOwnDialogReturnsUntilThePlayerRates) {
    const Flipped ownDialog(GameSettings::useInAppReview, false);
    EnterFirstLocation("1");
    for (const char* answer : {"tap LaterButton", "key escape", "key return"}) {
        // Checked before each answer, so Later and Escape must leave it at 0; after Return the
        // dialog stays away.
        EXPECT_EQ(App().PlayerRatedGame(), 0);
        Win();
        EXPECT_EQ(CurrentDialog(), "RateDialog");
        Play(answer);
        Wait(1);
    }
    Win();
    EXPECT_EQ(CurrentDialog(), "");
    EXPECT_EQ(OpenedAddresses().size(), 1u);
}

} // namespace
} // namespace fennow
