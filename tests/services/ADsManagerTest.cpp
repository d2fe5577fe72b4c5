/*
 * Checks when adverts and analytics may start, and when an advert may be shown. The tests set up
 * the offline services, the device or the remote settings first, then launch the stage and compare
 * the manager's flags with what the services recorded. The services belong to the platform and
 * keep their counters from one launch to the next within a test, so the order of launches matters.
 */
#include "services/ADsManager.h"

#include "tests/support/StageTest.h"

namespace fennow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ADsManagerTest : public StageTest {
protected:
    // The manager is a component of the running application, so a stage must have been started
    // before this is called.
    static ADsManager& Ads() { return *App().Get<ADsManager>(); }
    OfflineAdverts& AdvertService() { return As<OfflineAdverts>(platform.adverts); }
    OfflineAnalytics& AnalyticsService() { return As<OfflineAnalytics>(platform.analytics); }
    OfflineConsent& ConsentService() { return As<OfflineConsent>(platform.consent); }

    // The start runs over several frames, so a second passes before the tests look at its outcome.
    void StartAndSettle() {
        Stage();
        Wait(1);
    }
};

TEST_F(ADsManagerTest, BothServicesStartOnceWhereNoConsentIsNeeded) {
    StartAndSettle();
    EXPECT_TRUE(Ads().firebaseIsInitialized && Ads().admobInitialized);
    EXPECT_TRUE(AnalyticsService().collectionEnabled && AnalyticsService().crashCollectionEnabled);
    EXPECT_EQ(AdvertService().consentTextVersion, "v1.0.0");
    EXPECT_EQ(AdvertService().volume, 0.5f);

    // With consent from the start, two timers run.
    StartAndSettle();
    // One start from each of the two launches. If both timers started the service in the second
    // launch, the count would be 3.
    EXPECT_EQ(AdvertService().starts, 2);
}

TEST_F(ADsManagerTest, NothingStartsOnADeviceWithLittleMemory) {
    Machine().memoryMegabytes = 1792;
    StartAndSettle();
    EXPECT_FALSE(ConsentService().lastUpdate);
    // Neither counter goes below zero, so a sum of 0 means that both are 0.
    EXPECT_EQ(AdvertService().starts + AnalyticsService().checks, 0);
}

TEST_F(ADsManagerTest, ASilentConfigurationDelaysTheStartBySixSeconds) {
    // The answers must be held before the stage starts. At 5.5 seconds the six seconds are not
    // over; at 7.5 they are, and the manager goes on without the configuration.
    platform.remoteConfig->HoldAnswers(true);
    Stage();
    Wait(5.5f);
    EXPECT_FALSE(Ads().admobInitialized);
    Wait(2);
    EXPECT_TRUE(Ads().admobInitialized);
}

TEST_F(ADsManagerTest, ThePlayersAnswerDecides) {
    ConsentService().neededEverywhere = true;
    // The answer that starts the services comes last. Their counters carry over between rounds, so
    // an earlier agreement would break the check that nothing has started before the answer.
    const std::pair<const char*, bool> cases[] = {
        {"tap RefuseButton", false}, {"key escape", false}, {"tap AgreeButton", true}};
    for (const auto& [answer, starts] : cases) {
        SCOPED_TRACE(answer);
        // Forgets the answer of the round before, so that the question is asked again.
        platform.consent->Reset();
        StartAndSettle();
        EXPECT_EQ(AdvertService().starts + AnalyticsService().checks, 0);
        Play(answer);
        Wait(1);
        EXPECT_FALSE(Find("ConsentDialog"));
        EXPECT_EQ(Ads().firebaseIsInitialized, starts);
        EXPECT_EQ(Ads().admobInitialized, starts);
    }
}

TEST_F(ADsManagerTest, TheQuestionOutlivesAChangeOfScene) {
    ConsentService().neededEverywhere = true;
    // The menu is replaced by a scene with one empty object, so the dialog found there can only
    // have come along from the scene before.
    files.Write("Scenes/MainMenu.xml", R"(<scene><object name="Empty"/></scene>)");
    StartAndSettle();
    App().MoveToLevel(1);
    WaitUntil("MainMenu");
    EXPECT_EQ(CurrentDialog(), "ConsentDialog");
}

TEST_F(ADsManagerTest, OnlyAListedDeviceIsATestDevice) {
    Machine().identifier = "";
    StartAndSettle();
    EXPECT_EQ(ConsentService().lastUpdate.value().debugGeography, DebugGeography::Disabled);
    // Here a piece of an entry is enough, which it is not for the debug panel.
    Machine().identifier = Deployment::testDeviceIds.back().substr(4, 20);
    StartAndSettle();
    EXPECT_EQ(ConsentService().lastUpdate.value().testDeviceIds.size(), Deployment::testDeviceIds.size());
}

TEST_F(ADsManagerTest, ThePrivacyButtonFollowsTheFormAndTheReset) {
    files.Write("Scenes/MainMenu.xml", R"(<scene><object name="DialogCanvas"><Canvas/>
        <MainMenuObjectHolder privacyButton="Privacy"/><object name="Privacy"/></object></scene>)");
    ConsentService().neededEverywhere = true;
    StartAndSettle();
    Play("key escape\nwait 1");
    // The form at the start was the first. A request outside the menu must leave the count at 1,
    // and the same call in the menu raises it to 2.
    Ads().ShowPrivacyOptionsForm();
    Wait(0.2f);
    EXPECT_EQ(ConsentService().formsShown, 1) << "only the menu shows it again";

    App().MoveToLevel(1);
    WaitUntil("Privacy");
    Ads().ShowPrivacyOptionsForm();
    Play("wait 1\nkey escape\nwait 1");
    EXPECT_EQ(ConsentService().formsShown, 2);
    EXPECT_TRUE(Find("Privacy"));
    // A reset also takes away the button, which had stayed after the form was closed.
    Ads().ResetConsentInformation();
    EXPECT_FALSE(Find("Privacy"));
}

TEST_F(ADsManagerTest, OneFailureDoesNotStopTheOtherService) {
    ConsentService().updateError = "offline";
    AnalyticsService().checkAnswer.error = "UnavailableMissing";
    StartAndSettle();
    // The order is part of the check: the consent error is logged before the one from analytics.
    // Adverts still start although the consent update failed.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Admob: offline"), HasSubstr("UnavailableMissing")));
    EXPECT_FALSE(Ads().firebaseIsInitialized);
    EXPECT_TRUE(Ads().admobInitialized);
}

TEST_F(ADsManagerTest, PacingAllowsTheFirstAdvertAndThenCountsScenes) {
    StartAndSettle();
    App().isNoAdsMode = true;
    EXPECT_FALSE(Ads().ShouldShowAd());
    App().isNoAdsMode = false;
    // The first advert needs no scenes played. After it, one scene is too few and two are enough.
    EXPECT_TRUE(Ads().ShouldShowAd());
    App().SetScenesPlayedFromLastAD(1);
    EXPECT_FALSE(Ads().ShouldShowAd());
    App().SetScenesPlayedFromLastAD(2);
    EXPECT_TRUE(Ads().ShouldShowAd());
}

TEST_F(ADsManagerTest, TheLevelLoadsDespiteABrokenPacingValue) {
    Configure("feature_SecondsBetweenADs", "soon");
    StartAndSettle();
    Ads().ShouldShowAd();
    App().MoveToLevel(2, true);
    WaitUntil("GasStation");
    // The unreadable value may be logged once and must not keep the level from loading.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("feature_SecondsBetweenADs")));
}

} // namespace
} // namespace fennow
