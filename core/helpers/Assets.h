#pragma once

#include "core/Prelude.h"
#include "engine/assets/Texture.h"
#include "engine/assets/Xml.h"

// Resources by a path that may carry its file extension.
namespace fennow::HelpFunctions {

/// The resource as one of the types below; empty when there is none.
template <class Resource>
Resource LoadAsset(std::string_view path);
using TextAsset = std::optional<std::string>;
template <>
TextAsset LoadAsset(std::string_view path);
template <>
SpritePtr LoadAsset(std::string_view path);
template <>
TexturePtr LoadAsset(std::string_view path);
template <>
Template LoadAsset(std::string_view path);
template <>
std::shared_ptr<AudioClip> LoadAsset(std::string_view path);

bool CheckForExist(std::string_view path);

/// Reads those of the pictures that no asset pack holds, several at once, so that loading them one by one then finds
/// them ready; each is decoded when it is first drawn. They stay loaded while the list is held.
std::vector<TexturePtr> ReadPictures(const std::vector<std::string>& paths);

/// The document, or none when the resource is missing or malformed. The latter is logged: "In: <path> error: ...".
XmlElement LoadXml(std::string_view path);
/// `LoadXml` of a location's level file.
XmlElement LoadLevelXml(const std::string& levelName);

} // namespace fennow::HelpFunctions
