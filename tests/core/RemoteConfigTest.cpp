/*
 * Covers the way of a configuration value from the server through the save to its reader, and of a
 * promoted game's picture from its address through the cache to a sprite. Most tests fill
 * Server().served and Web(), call Restart() and read the results; one swaps in real HTTP classes
 * and a local server. Values fetched afresh are stored and serve later runs, cached ones count for
 * the current run alone. Pictures are kept on disk and fetched again when the game's version
 * changes.
 */
#include "core/config/JsonHelper.h"
#include "core/helpers/Config.h"
#include "core/helpers/Device.h"
#include "core/helpers/ImageCache.h"
#include "core/helpers/Results.h"
#include "engine/assets/DiskFile.h"
#include "engine/platform/desktop/CurlHttp.h"
#include "engine/platform/desktop/HttpRemoteConfig.h"
#include "tests/core/CoreTest.h"
#include "tests/support/LoopbackServer.h"

namespace fennow {
namespace {

using namespace HelpFunctions;
using namespace testing;

constexpr const char* pictureAddress = "https://pictures.example/kite.png";

class RemoteConfigTest : public CoreTest {
protected:
    ScriptedHttp& Web() const { return As<ScriptedHttp>(platform.http); }
    static std::string Picture() { return ReadDiskFile(FENNOW_BUILD_DIR "/resources/Images/icon.png").value(); }
    // Works only once "kite" is in the list of games, as the result of the lookup is dereferenced;
    // the sprite itself may still be null.
    static SpritePtr KitePicture() { return App().TAGsManager()->GetCrossPromoGame("kite")->GalleryCrosspromoSprite; }

    // Replaces everything served so far with a list of this one game. The wait after the start
    // leaves time for the picture's request to be answered.
    void StartWithKite(const std::string& version) {
        const CrossPromoGame kite{.PackageName = "kite", .GalleryCrosspromoImage = pictureAddress, .Version = version};
        Server().served = {{"promo_galleryGamesInfo", JsonHelper::ToJson(std::vector{kite})}};
        Restart();
        Wait(1);
    }
};

TEST_F(RemoteConfigTest, FetchedValuesBecomeTheNextRunsDefaults) {
    Server().served = {{"HintTimeout", "12"}, {"adsLimitRam", ""}, {"showPromo", "True"}, {"starsDifficulty", "hard"}};
    Restart();
    EXPECT_EQ(GetIntConfig("HintTimeout"), 12);
    // An empty value gives way to the built-in default, 1792. Text that is no number is different:
    // the getter throws and names the key.
    EXPECT_EQ(GetIntConfig("adsLimitRam"), 1792);
    EXPECT_FALSE(GetBoolConfig("showPromo"));
    EXPECT_THAT([] { GetFloatConfig("starsDifficulty"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("starsDifficulty")));

    Server().served = {{"HintTimeout", "99"}};
    Server().origin = ConfigOrigin::Cached;
    Restart();
    EXPECT_EQ(GetIntConfig("HintTimeout"), 99);

    Server().served.clear();
    Server().origin.reset();
    // Read before the next start, so this is what the cached run left behind: it used 99 but kept
    // the stored 12. With nothing served, the last run falls back to that 12.
    EXPECT_EQ(Saved().GetString("HintTimeout"), "12") << "cached values are not stored";
    Restart();
    EXPECT_EQ(GetIntConfig("HintTimeout"), 12);
}

TEST_F(RemoteConfigTest, LocationPointsComeOnlyFromTheServer) {
    Restart();
    // There is no built-in default for these points, so the getter throws until the server has
    // sent them.
    EXPECT_THROW(GetLocationPoints(0), std::runtime_error);
    Server().served = {{"openLocationPoints", "5:1,20:4"}};
    Saved().SetInt("starsCount", 7);
    Restart();
    EXPECT_EQ(GetLocationPoints(0), 5);
    // With 7 stars the pair "20:4" gives 11, which is 7 + 4 and less than 20; "5:1" stays at 5,
    // less than 7 + 1.
    EXPECT_EQ(GetLocationPoints(1), 11);
}

TEST_F(RemoteConfigTest, ABadListOfGamesCostsNoOtherValue) {
    const char* twice = R"({"Items": [{"PackageName": "kite", "NameKey": "first"}, {"PackageName": "kite"}]})";
    for (const std::string list : {"{rubbish", twice}) {
        // The length of the list serves as a value that differs between the two rounds, 8 for
        // "{rubbish". A HintTimeout left over from the first round would therefore fail the
        // second.
        Server().served = {{"promo_galleryGamesInfo", list}, {"HintTimeout", std::to_string(list.size())}};
        Restart();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("promo_galleryGamesInfo")));
        EXPECT_EQ(Saved().GetString("HintTimeout"), std::to_string(list.size()));
    }
    // The game still runs with the list from the last round, where a repeated PackageName is
    // reported and the first entry stays.
    EXPECT_EQ(App().TAGsManager()->GetCrossPromoGame("kite")->NameKey, "first");
}

TEST_F(RemoteConfigTest, APictureIsRetriedThenCachedUntilItsVersionChanges) {
    Web().Serve(pictureAddress, "<html>no picture</html>");
    StartWithKite("1");
    EXPECT_FALSE(KitePicture());
    // An answer that is no picture leaves neither a version nor a file behind; either would make
    // the next start take it for cached. The scripted files are keyed without the leading slash,
    // hence substr(1).
    EXPECT_FALSE(Saved().HasKey("kite_version_True"));
    EXPECT_THAT(As<ScriptedFiles>(platform.files).contents,
                Not(Contains(testing::Key(GetImageCachePath(pictureAddress).substr(1)))));

    Web().Serve(pictureAddress, Picture());
    // No restart here: the running game asks again by itself, which makes the second request.
    Wait(60);
    EXPECT_TRUE(KitePicture());

    StartWithKite("1");
    EXPECT_TRUE(KitePicture());
    // Still two requests, so the same version came from the cache. Version "2" makes a third and
    // is then saved.
    EXPECT_THAT(Web().requested, Contains(pictureAddress).Times(2));

    StartWithKite("2");
    EXPECT_THAT(Web().requested, Contains(pictureAddress).Times(3));
    EXPECT_EQ(Saved().GetString("kite_version_True"), "2");
}

TEST_F(RemoteConfigTest, GamesWhosePicturesShareAFileNameKeepTheirOwn) {
    const std::string kiteAddress = "https://a.example/kite/cover.png";
    const std::string owlAddress = "https://b.example/owl/cover.png";
    const std::string kitePicture = Picture();
    const std::string owlPicture = ReadDiskFile(FENNOW_BUILD_DIR "/resources/Images/UI/star.png").value();
    Web().Serve(kiteAddress, kitePicture);
    Web().Serve(owlAddress, owlPicture);
    const std::vector<CrossPromoGame> games{
        {.PackageName = "kite", .GalleryCrosspromoImage = kiteAddress, .Version = "1"},
        {.PackageName = "owl", .GalleryCrosspromoImage = owlAddress, .Version = "1"}};
    Server().served = {{"promo_galleryGamesInfo", JsonHelper::ToJson(games)}};
    // Dereferences the sprite, so it may be called only after the picture has arrived. The size
    // tells the two pictures apart.
    const auto size = [](const char* game) {
        return App().TAGsManager()->GetCrossPromoGame(game)->GalleryCrosspromoSprite->Size();
    };
    Restart();
    Wait(1);
    const Vec2 kite = size("kite");
    const Vec2 owl = size("owl");
    // With equal sizes the checks after the restart could not notice swapped pictures, so the test
    // stops here.
    ASSERT_NE(kite, owl);

    // Now from the cache.
    Restart();
    Wait(1);
    EXPECT_THAT(Web().requested, Contains(kiteAddress).Times(1));
    EXPECT_EQ(size("kite"), kite);
    EXPECT_EQ(size("owl"), owl);
}

TEST_F(RemoteConfigTest, ValuesAndPicturesComeFromARealServer) {
    LoopbackServer web;
    web.server.Get("/kite.png", [](const auto&, auto& reply) { reply.set_content(Picture(), "image/png"); });
    web.server.Get("/config", [&web](const auto&, auto& reply) {
        // The handler runs per request and asks web for its address then, when the server is
        // already started. HintTimeout is a JSON number here, not a string as in the scripted
        // values.
        reply.set_content(R"({"HintTimeout": 12, "promo_galleryGamesInfo": {"Items": [{"PackageName": "kite",
                              "GalleryCrosspromoImage": ")" +
                              web.Address("/kite.png") + R"("}]}})",
                          "application/json");
    });
    web.Start();
    platform.remoteConfig =
        std::make_unique<HttpRemoteConfig>(web.Address("/config"), std::make_unique<CurlHttp>(), StoredText{});
    platform.http = std::make_unique<CurlHttp>();
    // The gallery feed is pointed at a path of the same server that has no handler, and the saved
    // feed is empty.
    Saved().SetString("galleryGamesURL", web.Address("/no-feed"));
    Saved().SetString("galleryJSON", R"({"gallery": []})");
    Restart();

    ASSERT_TRUE(WaitFor([] {
        // The replies come over a real connection, so each check lets 10 ms of real time pass.
        // isConfigFetched has to be tested first: before that, "kite" may be unknown and
        // KitePicture() would dereference nothing.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return App().TAGsManager()->isConfigFetched && KitePicture();
    }));
    EXPECT_EQ(GetIntConfig("HintTimeout"), 12);
}

TEST(ImageCacheTest, EveryAddressNamesAFileOfItsOwnDirectlyInTheCacheFolder) {
    // The readable part is the last piece of the path, without extension or query; the slash and
    // the dot inside the query do not count.
    EXPECT_THAT(GetImageCachePath("https://a.example/b/kite.png?size=a/b.c"), StartsWith("/data/Images/kite-"));
    std::set<std::string> paths;
    for (const char* address :
         {"", "https://a.example/", "https://a.example/...", "https://a.example/a/..", "https://a.example/b/..",
          "x/..\\..\\save.db", "x/%2e%2e%2fsave", "https://a.example/kite.png", "https://b.example/kite.png",
          "https://a.example/kite.png?size=2"}) {
        // The whole path must match: the name may not begin with a dot and holds no slash or
        // backslash, so an address with ".." cannot lead out of the folder.
        EXPECT_THAT(GetImageCachePath(address), MatchesRegex(R"(/data/Images/[^./\\][^/\\]*)")) << address;
        // insert() reports false for a path already in the set, so two addresses that share a file
        // fail here.
        EXPECT_TRUE(paths.insert(GetImageCachePath(address)).second) << address;
    }
    EXPECT_EQ(GetImageCachePath("https://a.example/kite.png"), GetImageCachePath("https://a.example/kite.png"));
}

TEST_F(RemoteConfigTest, AnEmptyIdentifierIsNoTestDevice) {
    Server().served = {{"ADsTestDeviceIDs", "ABCD,"}};
    Restart();
    // Case does not matter, but the whole identifier must match: "abc" is not enough. The trailing
    // comma leaves an empty entry, which must not match a device without an identifier.
    for (const auto& [identifier, listed] : {std::pair{"abcd", true}, {"abc", false}, {"", false}}) {
        As<ScriptedDevice>(platform.device).identifier = identifier;
        EXPECT_EQ(IsListedTestDevice(), listed) << identifier;
    }
}

} // namespace
} // namespace fennow
