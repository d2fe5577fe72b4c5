/*
 * Fetches pictures through a disk cache whose validity is kept in the preferences.
 * `FetchCachedImage` reads the file when the stored version matches, falls back to downloading
 * when that yields no picture, and then saves the bytes for the next time. Reads and writes are
 * routines that suspend until the file service answers.
 */
#include "core/helpers/ImageCache.h"

#include "core/VraUtils.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>

namespace fennow::HelpFunctions {
namespace {

constexpr float retrySeconds = 60;
/// Of the address's own file name; the mark of the whole address follows it.
constexpr std::size_t longestReadablePart = 100;

/// The same for the same address on every machine and in every run, unlike std::hash.
std::uint64_t MarkOf(std::string_view text) {
    std::uint64_t mark = 14695981039346656037ULL;
    // Goes byte by byte, unsigned so that bytes above 127 count alike whether `char` is signed or
    // not. Changing this renames the cached files, and the old ones are no longer found.
    for (const char letter : text) {
        mark ^= static_cast<unsigned char>(letter);
        mark *= 1099511628211ULL;
    }
    return mark;
}

void LogFailure(const std::string& what, const std::string& path, const std::string& error) {
    VraUtils::VraDebugWarning(what + ReplaceAll(path, "/", "\\"));
    VraUtils::VraDebugError("Error: " + error);
}

SpritePtr Decode(const CachedImage& image, const std::string& bytes) {
    return MakeSprite(Texture::Decode(FileStem(image.savePath), bytes));
}

bool IsCacheCurrent(const CachedImage& image) {
    // A preference that was never written does not count as current, whatever version is asked
    // for.
    return Prefs().HasKey(image.versionKey) && Prefs().GetString(image.versionKey) == image.version;
}

} // namespace

std::string GetImageCachePath(std::string_view address) {
    // The query and fragment are cut from the readable part only: "pics/cat 1.png?v=2" gives "cat
    // 1", then "cat_1", while the mark still covers the whole address.
    std::string name = FileStem(address.substr(0, address.find_first_of("?#"))).substr(0, longestReadablePart);
    for (char& letter : name)
        if (!std::isalnum(static_cast<unsigned char>(letter)) && letter != '-' && letter != '.') letter = '_';
    if (name.empty() || name.starts_with('.')) name.insert(0, "_");
    // Many addresses end in the same file name, and each must keep its own picture.
    return fmt::format("/data/Images/{}-{:016x}", name, MarkOf(address));
}

// Takes its arguments by value because it goes on after the caller's statement has ended;
// references could dangle by then.
Routine SaveImageToLocalStorage(std::string path, std::string bytes) {
    const Pending<Outcome> write = Outside().files->Write(path, std::move(bytes));
    co_await Answered(write);
    if (!write->Result().Ok()) LogFailure("Failed To Save Data to: ", path, write->Result().error);
}

Routine LoadImageFromPath(std::string path, std::shared_ptr<std::string> bytes) {
    const Pending<FileContents> read = Outside().files->Read(path);
    co_await Answered(read);
    if (!read->Result().error.empty()) LogFailure("Failed To Load Data from: ", path, read->Result().error);
    *bytes = read->Result().bytes.value_or("");
}

Routine FetchCachedImage(Ref<Component> runner, CachedImage image, std::function<void(SpritePtr)> deliver) {
    SpritePtr picture;
    // A file that is missing or damaged yields no picture, and the loop below then downloads it
    // despite the matching version.
    if (IsCacheCurrent(image)) {
        const auto bytes = std::make_shared<std::string>();
        const RoutineHandle read = runner->Start(LoadImageFromPath(image.savePath, bytes));
        co_await Finished(read);
        picture = Decode(image, *bytes);
    }
    // Ends only with a picture. Without an address it is skipped, and a cache miss then ends the
    // routine without calling `deliver`.
    while (!picture && !image.address.empty()) {
        const Pending<HttpResponse> download = Outside().http->Get(image.address);
        co_await Answered(download);
        const HttpResponse& response = download->Result();
        picture = Decode(image, response.body);
        if (picture) {
            // Not awaited, so the picture is delivered without waiting for the disk. Should the
            // write fail, the version is recorded all the same, and the next fetch finds no usable
            // file and downloads again.
            runner->Start(SaveImageToLocalStorage(image.savePath, response.body));
            Prefs().SetString(image.versionKey, image.version);
        } else {
            // Only information: being offline is ordinary, and this comes back every minute.
            LogInfo(image.address + ": " + (response.Ok() ? "it is not a picture" : response.error));
            co_await Seconds(retrySeconds);
        }
    }
    if (picture) deliver(picture);
}

} // namespace fennow::HelpFunctions
