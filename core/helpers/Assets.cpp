/*
 * Loads resources by path, asking the asset packs first for texts and sprites and then the
 * engine's own assets. Textures, templates and audio clips go straight to the engine. The packs
 * receive the path as given, while the engine gets it without its extension. `LoadXml` builds on
 * the text loader and turns both a missing and a malformed document into an empty element.
 */
#include "core/helpers/Assets.h"

#include "core/VraUtils.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "menus/packs/LoadingSceneTransition.h"

#include <fmt/format.h>

namespace fennow::HelpFunctions {
namespace {

std::string WithoutExtensions(std::string_view path) {
    std::string bare(path);
    // Removes these wherever they occur in the path, not just at its end: "Levels/a.xml" becomes
    // "Levels/a".
    for (const char* extension : {".xml", ".json", ".jpg", ".png"}) bare = ReplaceAll(bare, extension, "");
    return bare;
}

/// What the loader of asset packs, when there is one, holds ready under that path.
template <class Resource>
std::optional<Resource> FromPacks(std::string_view path) {
    if (!LoadingSceneTransition::Instance) return std::nullopt;
    const GameAssetManager::Asset asset = LoadingSceneTransition::Instance->gameAssetManager->GetAsset(
        GameAssetManager::AssetName(path), std::is_same_v<Resource, SpritePtr>);
    // An asset of another type under the same name counts as absent, so the caller falls back to
    // the engine.
    const Resource* found = std::get_if<Resource>(&asset);
    return found ? std::optional(*found) : std::nullopt;
}

} // namespace

template <>
TextAsset LoadAsset(std::string_view path) {
    // Tests whether a text was found, not whether it has content: an empty text from a pack is
    // returned as it is.
    if (TextAsset text = FromPacks<std::string>(path)) return text;
    return Assets().LoadText(WithoutExtensions(path));
}

template <>
SpritePtr LoadAsset(std::string_view path) {
    if (const auto sprite = FromPacks<SpritePtr>(path)) return *sprite;
    return Assets().LoadSprite(WithoutExtensions(path));
}

template <>
TexturePtr LoadAsset(std::string_view path) {
    return Assets().LoadTexture(WithoutExtensions(path));
}

template <>
Template LoadAsset(std::string_view path) {
    return Assets().LoadTemplate(WithoutExtensions(path));
}

template <>
std::shared_ptr<AudioClip> LoadAsset(std::string_view path) {
    return Assets().LoadAudioClip(WithoutExtensions(path));
}

bool CheckForExist(std::string_view path) {
    // Looks for a sprite and for a text, since a pack is asked for one kind at a time.
    if (FromPacks<SpritePtr>(path) || FromPacks<std::string>(path)) return true;
    return Assets().Exists(WithoutExtensions(path));
}

std::vector<TexturePtr> ReadPictures(const std::vector<std::string>& paths) {
    std::vector<std::pair<std::string, bool>> pathsAndShown;
    for (const std::string& path : paths)
        if (!FromPacks<SpritePtr>(path)) pathsAndShown.emplace_back(WithoutExtensions(path), false);
    return Assets().PreloadTextures(pathsAndShown);
}

XmlElement LoadXml(std::string_view path) {
    const TextAsset text = LoadAsset<TextAsset>(path);
    // A missing document gives no log entry here, unlike a malformed one.
    if (!text) return {};
    try {
        return ParseXml(*text, std::string(path));
    } catch (const std::runtime_error& failure) {
        VraUtils::VraDebugError(fmt::format("In: {} error: {}", path, failure.what()));
        return {};
    }
}

XmlElement LoadLevelXml(const std::string& levelName) {
    return LoadXml("Levels/" + levelName);
}

} // namespace fennow::HelpFunctions
