/*
 * Puts together the set of services for the desktop. `MakeDesktopPlatform` opens the save folder
 * first and then builds the services, giving those with a text to keep a `StoredText`, which is
 * read at once and saved on a shared worker thread. Crash reports and analytics are given the same
 * crash record. The options choose between a mixer and silence, and say where the folders and the
 * remote configuration are.
 */
#include "engine/platform/desktop/DesktopPlatform.h"

#include "engine/assets/DiskFile.h"
#include "engine/platform/SilentAudio.h"
#include "engine/platform/desktop/CrashFile.h"
#include "engine/platform/desktop/CurlHttp.h"
#include "engine/platform/desktop/DesktopAssetPacks.h"
#include "engine/platform/desktop/DesktopDevice.h"
#include "engine/platform/desktop/DesktopFiles.h"
#include "engine/platform/desktop/DesktopOpener.h"
#include "engine/platform/desktop/HttpRemoteConfig.h"
#include "engine/platform/desktop/MixerAudio.h"
#include "engine/platform/desktop/SaveFolder.h"
#include "engine/platform/offline/OfflineAdverts.h"
#include "engine/platform/offline/OfflineAnalytics.h"
#include "engine/platform/offline/OfflineConsent.h"
#include "engine/platform/offline/OfflineNotifications.h"
#include "engine/platform/offline/OfflinePush.h"
#include "engine/platform/offline/OfflineStoreReview.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

class SystemClock final : public WallClock {
public:
    // `std::time` counts seconds since the start of 1970 in UTC, as `DateTime` does.
    DateTime Now() const override { return {std::time(nullptr)}; }
};

/// The form that is used until the game offers its own. It holds the frame until it is answered.
void AskInMessageBox(const std::function<void(bool)>& answer) {
    enum Choice { Refuse, Agree };
    constexpr std::array<SDL_MessageBoxButtonData, 2> buttons = {{
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, Refuse, "Do not consent"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, Agree, "Consent"},
    }};
    const SDL_MessageBoxData box = {
        .flags = SDL_MESSAGEBOX_INFORMATION,
        .window = SDL_GetKeyboardFocus(),
        .title = "Privacy",
        .message = "May this game use your data for adverts and analytics?",
        .numbuttons = buttons.size(),
        .buttons = buttons.data(),
    };
    int choice = Refuse;
    // If no box can be shown, nobody has answered, so `answer` is not called at all.
    if (SDL_ShowMessageBox(&box, &choice) != 0) throw std::runtime_error(SDL_GetError());
    // Only the consent button counts as a yes; a box closed in some other way leaves a different
    // number in `choice` and so refuses.
    answer(choice == Agree);
}

} // namespace

std::string UserDataFolder(const std::string& name) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG convention has programs ignore a relative path here, and an empty one counts as
    // unset.
    if (dataHome && *dataHome == '/') return std::string(dataHome) + '/' + name;
    const char* home = std::getenv("HOME");
    // With `HOME` at `/home/player` and the name `game` this gives
    // `/home/player/.local/share/game`. Without `HOME` the folder falls under the working
    // directory.
    return std::string(home ? home : ".") + "/.local/share/" + name;
}

Platform MakeDesktopPlatform(const DesktopOptions& options) {
    Platform platform;
    // First, so that nothing is touched in a folder that another game is using.
    platform.preferences = std::make_unique<Preferences>(OpenSaveFolder(options.saveDir));

    // None of these is worth a message when it cannot be written; the preferences have given one.
    const auto stored = [&options, writer = std::make_shared<Worker>()](const char* name) {
        const std::string path = options.saveDir + '/' + name;
        // Every copy of this function shares the writer, so the worker lives until the last of
        // them is gone. The path is held by value, because `options` need not outlive this call.
        const auto save = [writer, path](std::string text) {
            writer->Add([path, text = std::move(text)] { WriteDiskFile(path, text); });
        };
        // A file that cannot be read, as at the first start, counts as empty text.
        return StoredText{ReadDiskFile(path).value_or(""), save};
    };
    // Comes after the preferences, since the report goes into the save folder too.
    const auto crashRecord = WatchForCrashes(options.saveDir + "/crash-report.txt");

    platform.audio = options.sound ? MakeMixerAudio() : std::make_unique<SilentAudio>();
    platform.http = std::make_unique<CurlHttp>();
    platform.files = std::make_unique<DesktopFiles>(options.saveDir);
    platform.device = std::make_unique<DesktopDevice>(stored("device-id.txt"));
    platform.clock = std::make_unique<SystemClock>();
    platform.opener = std::make_unique<DesktopOpener>();
    // This client is separate from `platform.http`, so holding back the answers of one does not
    // hold back those of the other.
    platform.remoteConfig = std::make_unique<HttpRemoteConfig>(
        options.remoteConfigAddress, std::make_unique<CurlHttp>(), stored("remote-config.json"));
    platform.crashReports = std::make_unique<OfflineCrashReports>(crashRecord);
    platform.analytics = std::make_unique<OfflineAnalytics>(crashRecord);
    platform.consent = std::make_unique<OfflineConsent>(stored("consent.txt"), AskInMessageBox);
    platform.adverts = std::make_unique<OfflineAdverts>();
    platform.push = std::make_unique<OfflinePush>();
    platform.notifications = std::make_unique<OfflineNotifications>(stored("notifications.json"));
    platform.storeReview = std::make_unique<OfflineStoreReview>();
    platform.assetPacks = std::make_unique<DesktopAssetPacks>(options.bundleDir);
    return platform;
}

} // namespace engine
