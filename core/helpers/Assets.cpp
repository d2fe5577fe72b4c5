#include "core/helpers/Assets.h"

#include "core/VraUtils.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"

#include <fmt/format.h>

namespace fennow::HelpFunctions {
namespace {

std::string WithoutExtensions(std::string_view path) {
    std::string bare(path);
    for (const char* extension : {".xml", ".json", ".jpg", ".png"}) bare = ReplaceAll(bare, extension, "");
    return bare;
}

} // namespace

template <>
TextAsset LoadAsset(std::string_view path) {
    return Assets().LoadText(WithoutExtensions(path));
}

template <>
SpritePtr LoadAsset(std::string_view path) {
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
    return Assets().Exists(WithoutExtensions(path));
}

XmlElement LoadXml(std::string_view path) {
    const TextAsset text = LoadAsset<TextAsset>(path);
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
