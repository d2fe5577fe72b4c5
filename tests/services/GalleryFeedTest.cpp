/*
 * Follows the list of promoted games from its source to its use in the gallery, the offers and the
 * store links. A test serves a feed, starts the stage so that the game fetches it, and then asks
 * the HelpFunctions for games, names or addresses. The feed, the recent offers and the known
 * installed games are kept in the preferences, so launches within one test build on each other.
 */
#include "core/GalleryGame.h"
#include "core/helpers/StoreLinks.h"
#include "engine/assets/Strings.h"
#include "engine/platform/desktop/CurlHttp.h"
#include "services/Promotion.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/StageTest.h"

namespace fennow {
namespace {

using testing::ElementsAre;
using namespace HelpFunctions;

class GalleryFeedTest : public StageTest {
protected:
    // The feed is put in place before the stage, because the game asks for it while starting. The
    // half second lets the answer arrive.
    void StartWithFeed(const std::string& text) {
        As<ScriptedHttp>(platform.http).Serve(GameSettings::galleryGamesURL, text);
        Stage();
        Wait(0.5f);
    }

    // Feed({{"a", 1}}) gives {"gallery": [{"id": "a", "priority": 1}]}. The ids are inserted
    // without escaping, so they must not contain quotes.
    static std::string Feed(const std::vector<std::pair<std::string, int>>& games) {
        std::vector<std::string> entries;
        for (const auto& [id, priority] : games)
            entries.push_back(R"({"id": ")" + id + R"(", "priority": )" + std::to_string(priority) + "}");
        return R"({"gallery": [)" + Join(entries, ",") + "]}";
    }
};

TEST_F(GalleryFeedTest, WithoutANetworkOrAGoodCopyTheBuiltInFeedServes) {
    // A lone brace is a saved copy that cannot be parsed. It is logged, and the six built-in games
    // take its place.
    platform.preferences->SetString("galleryJSON", "{");
    Stage();
    EXPECT_THAT(TakeErrors(), ElementsAre("saved JSON failed parse: galleryJSON"));
    ASSERT_EQ(GetGamesForGallery().size(), 6u);
    for (const std::string& id : GetGamesForGallery()) EXPECT_TRUE(GetCatalogueIndex(id)) << id;
}

TEST_F(GalleryFeedTest, RubbishNeverReplacesAGoodFeed) {
    // The entry without an id and the second "a" are dropped from the gallery, but the saved copy
    // stays the text as it was served.
    const std::string good = Feed({{"a", 1}, {"", 1}, {"a", 2}});
    // The good feed has to come first: the others are no JSON, an object without a gallery, and a
    // gallery that is no list, and each must leave the saved copy alone.
    for (const std::string& text : {good, std::string("<html>"), std::string("{}"), std::string(R"({"gallery": 3})")}) {
        StartWithFeed(text);
        EXPECT_THAT(GetGamesForGallery(), ElementsAre("a")) << text;
        EXPECT_EQ(Prefs().GetString("galleryJSON"), good);
    }
}

TEST_F(GalleryFeedTest, FeedAndPicturesComeOverHttpAndStayCached) {
    LoopbackServer host;
    const std::string picture = ResourceFolder(FENNOW_BUILD_DIR "/resources").Read("Images/UI/star", ".png").value();
    // The address of the picture is put together when the request comes in, after the host has
    // started.
    host.server.Get("/feed", [&host](const auto&, auto& response) {
        response.body = R"({"gallery": [{"id": "a", "StartCrosspromoImage": ")" + host.Address("/a.png") + "\"}]}";
    });
    host.server.Get("/a.png", [&picture](const auto&, auto& response) { response.body = picture; });
    host.Start();
    Configure("galleryGamesURL", host.Address("/feed"));
    Stage();
    Wait(0.5f);
    // The first run picks up the configured address with the scripted client. The game is switched
    // off before the client is replaced, as the assignment destroys the old one.
    SwitchOff();
    platform.http = std::make_unique<CurlHttp>();

    const auto hasPicture = [] {
        // The server answers in real time, not in game time, so each poll really sleeps for a
        // moment.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return App().GetGame("a") && App().GetGame("a")->StartCrosspromoSprite;
    };
    Stage();
    ASSERT_TRUE(WaitFor(hasPicture, 50));
    Wait(0.5f);
    // With the host stopped, the next start can get the picture only from what was stored.
    host.Stop();
    Stage();
    EXPECT_TRUE(WaitFor(hasPicture, 50));
}

TEST_F(GalleryFeedTest, TheOfferIsTheBestGameThatIsNeitherInstalledNorRecent) {
    Machine().installedApps = {"owned"};
    StartWithFeed(Feed({{"owned", 9}, {GameSettings::currentGameBundleID, 9}, {"a", 3}, {"b", 2}, {"c", 1}, {"d", 0}}));
    // The game's own id is left out and the gallery ends after four games, so "d" is missing here
    // although it can still be offered.
    EXPECT_THAT(GetGamesForGallery(), ElementsAre("owned", "a", "b", "c"));
    // The last three offers are avoided. After a, b and c comes d; the list is then b, c, d, so a
    // is free again and the list ends as c, d, a.
    for (const char* expected : {"a", "b", "c", "d", "a"}) EXPECT_EQ(GetGameForCrossPromo(), expected);
    EXPECT_EQ(Prefs().GetString("LastShownGamesID"), "c,d,a");

    StartWithFeed(Feed({{"owned", 1}, {"a", 1}}));
    // Here "a" is recent and the other game is installed, so none qualifies. The best game is
    // offered all the same, and the list of recent offers begins anew with it.
    EXPECT_EQ(GetGameForCrossPromo(), "owned");
    EXPECT_EQ(Prefs().GetString("LastShownGamesID"), "owned");
    StartWithFeed(Feed({}));
    EXPECT_EQ(GetGameForCrossPromo(), "");
}

TEST_F(GalleryFeedTest, EachInstalledGameIsReportedOnce) {
    const std::string first(Deployment::siblingGames[0].packageId);
    const std::string second(Deployment::siblingGames[5].packageId);
    // The first start finds one game already there, the second finds a new one, and the third
    // finds nothing new and must not report it twice.
    for (const std::string& id : {first, second, second}) {
        Machine().installedApps.insert(id);
        StartWithFeed("");
    }
    EXPECT_EQ(Prefs().GetString("PreInstalled"), ";" + first);
    EXPECT_EQ(Prefs().GetString("NewInstalled"), ";" + second);
}

TEST_F(GalleryFeedTest, LinksAndTitlesPreferTheRemoteList) {
    Configure("promo_galleryGamesInfo",
              R"({"Items": [{"PackageName": "a", "NameKey": "Game A", "GooglePlayLink": "https://a.example"}]})");
    StartWithFeed("");
    EXPECT_EQ(GetCurrentGameName("a"), "Game A");
    EXPECT_EQ(GetPromoURLByID("a"), "https://a.example");
    // A game that is not in the remote list gets an address built from its id.
    EXPECT_THAT(GetPromoURLByID("b"), testing::EndsWith("id=b&listing=cross-promo"));
    EXPECT_THAT(GetRateURL(), testing::EndsWith(GameSettings::currentGameBundleID));
    // The platform is looked at on each call, so the same id gives another address without a
    // restart.
    App().subPlatform = GameSettings::AndroidSubPlatform::Amazon;
    EXPECT_EQ(GetPromoURLByID("b"), "amzn://apps/android?p=b");
}

} // namespace
} // namespace fennow
