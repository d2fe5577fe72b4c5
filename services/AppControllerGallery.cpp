// The members of AppController that keep the list of the maker's other games.
#include "core/AppController.h"

#include "core/VraUtils.h"
#include "core/config/RemoteKeys.h"
#include "core/helpers/Assets.h"
#include "core/helpers/Config.h"
#include "core/helpers/ImageCache.h"
#include "core/helpers/Shortcuts.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/platform/Http.h"
#include "services/GalleryData.h"
#include "services/Promotion.h"

namespace fennow {
namespace {

constexpr std::string_view savedFeedKey = "galleryJSON";
constexpr std::string_view firstCheckDoneKey = "FirstLaunch";
constexpr const char* preInstalled = "PreInstalled";
constexpr const char* newInstalled = "NewInstalled";

/// False, with the list untouched, when the text is no feed.
bool AdoptFeed(AppController& app, std::string_view text) {
    std::optional<GalleryData> data = GalleryData::Parse(text);
    if (data) app.galleryGames = std::move(data->gallery);
    return data.has_value();
}

void SaveFeed(std::string_view text) {
    Prefs().SetString(savedFeedKey, text);
    Prefs().Save();
}

void AdoptSavedFeed(AppController& app) {
    // Tries the saved feed first and the bundled one if there is none or it does not parse.
    // LoadJSONFromDefault never calls back here, so the fallback ends there.
    if (!Prefs().HasKey(savedFeedKey)) return app.LoadJSONFromDefault();
    if (AdoptFeed(app, Prefs().GetString(savedFeedKey)))
        return VraUtils::VraDebugWarning("gallery JSON not parsed, load saved version");
    VraUtils::VraDebugError("saved JSON failed parse: " + std::string(savedFeedKey));
    app.LoadJSONFromDefault();
}

void AdoptDownloadedFeed(AppController& app, const std::string& text) {
    // An unchanged feed needs no parsing, as FetchGalleryGames adopted the saved one before the
    // download.
    if (text == Prefs().GetString(savedFeedKey)) return VraUtils::VraDebugWarning("gallery JSON same as saved");
    if (!AdoptFeed(app, text)) return AdoptSavedFeed(app);
    // Saved only after it has parsed, so a broken download does not overwrite the stored feed.
    SaveFeed(text);
    VraUtils::VraDebugOut("gallery JSON parsed succesfuly");
}

bool IsListed(const std::string& list, const std::string& id) {
    // A list is stored as ";a;ab". Adding a final ";" and searching for ";a;" matches whole ids
    // only, so "b" is not found inside "ab".
    return Contains(Prefs().GetString(list) + ";", ";" + id + ";");
}

void RecordInstalled(const std::string& id) {
    // Until a first check has run to its end, every game found counts as installed beforehand.
    const std::string list = Prefs().HasKey(firstCheckDoneKey) ? newInstalled : preInstalled;
    // An id goes into one of the two lists and is logged once, however often the check runs.
    if (IsListed(preInstalled, id) || IsListed(newInstalled, id)) return;
    VraUtils::VraDebugOut(list + " game " + id);
    LogEvent(list, {{"GameID", id}});
    Prefs().SetString(list, Prefs().GetString(list) + ";" + id);
}

} // namespace

Routine AppController::FetchGalleryGames() {
    // Gives the game a list to show while the download runs, and one to keep if it fails.
    AdoptSavedFeed(*this);
    const Pending<HttpResponse> download =
        Outside().http->Get(HelpFunctions::GetStringConfig(RemoteKeys::galleryGamesURL));
    co_await Answered(download);
    if (download->Result().Ok()) AdoptDownloadedFeed(*this, download->Result().body);

    // Pictures wait until the feed is settled, since a download may have replaced the whole list.
    for (const std::shared_ptr<GalleryGame>& game : galleryGames) {
        const std::string& address = game->StartCrosspromoImage;
        if (!address.empty()) Start(DownloadImage(game, address, HelpFunctions::GetImageCachePath(address)));
    }
}

void AppController::LoadJSONFromDefault() {
    const std::string path = "Gallery-Android.json";
    const auto text = HelpFunctions::LoadAsset<HelpFunctions::TextAsset>(path);
    if (!text || !AdoptFeed(*this, *text)) return VraUtils::VraDebugError("no defaul JSON: " + path);
    // From now on the bundled feed is also the saved one, so the next start finds it under the
    // key.
    SaveFeed(*text);
    VraUtils::VraDebugOut("default JSON parsed succesfuly");
}

Routine AppController::DownloadImage(std::shared_ptr<GalleryGame> game, std::string MediaUrl, std::string savePath) {
    // The id and address are read here, before the game is moved into the callback below. The
    // shared pointer keeps the game alive until its picture arrives, even if the list is replaced
    // meanwhile.
    HelpFunctions::CachedImage image{std::move(MediaUrl), std::move(savePath), game->id + "_imageURL",
                                     game->StartCrosspromoImage};
    return HelpFunctions::FetchCachedImage(this, std::move(image), [game = std::move(game)](SpritePtr picture) {
        game->StartCrosspromoSprite = std::move(picture);
    });
}

std::shared_ptr<GalleryGame> AppController::GetGame(const std::string& key) const {
    const auto found = std::ranges::find(galleryGames, key, &GalleryGame::id);
    // An unknown id gives null, which callers must check for.
    return found == galleryGames.end() ? nullptr : *found;
}

Routine AppController::CheckWhatAppsInstalled() {
    const std::vector<std::string> ids = Split(HelpFunctions::GetStringConfig(RemoteKeys::promo_galleryGameID), ',');
    for (const std::string& id : ids) {
        if (id.empty()) continue;
        if (HelpFunctions::IsAppInstalled(id)) RecordInstalled(id);
        // One id is looked up per frame, which spreads the work over time.
        co_await NextFrame();
    }
    // Written after the last id: a check cut short still counts as the first one next time.
    Prefs().SetString(firstCheckDoneKey, "true");
}

} // namespace fennow
