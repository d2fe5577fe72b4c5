#pragma once

#include "engine/assets/Texture.h"
#include "engine/scene/Blueprint.h"

namespace engine {

class Audio;
class AudioClip;
class Font;

/// Resources by their path without extension, such as "Images/UI/hint"; each is named like its file.
/// One that is missing gives nothing; one that is broken gives nothing and logs an error that names it.
class Resources final {
public:
    Resources(ResourceFolder& source, Audio& output);
    ~Resources();

    ResourceFolder& Folder() { return folder; }
    bool Exists(std::string_view path) const;

    /// An XML, JSON or plain text file.
    std::optional<std::string> LoadText(std::string_view path);
    TexturePtr LoadTexture(std::string_view path);
    /// The whole picture. A file of the same name ending in ".border" gives the border of a sliced one.
    SpritePtr LoadSprite(std::string_view path);
    std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);
    std::shared_ptr<Font> LoadFont(std::string_view path);
    Template LoadTemplate(std::string_view path);

    /// Decodes those of the paths that are pictures. Of one that is not shown at once only the header is read, and the
    /// picture waits as its file. The one call that may come from a loader thread.
    std::vector<TexturePtr> PreloadTextures(const std::vector<std::pair<std::string, bool>>& pathsAndShown);
    /// Frees the pictures and sounds that nothing else holds.
    void ReleaseUnused();
    /// Every picture that came from a file and has not been drawn since it was decoded goes back to being its file.
    void ForgetUndrawnPixels();

private:
    struct Caches;

    /// Null when there is no such picture. Unless it is decoded now, only the file's header is read.
    TexturePtr ReadTexture(std::string_view path, bool decodeNow) const;

    ResourceFolder& folder;
    Audio& audio;
    std::unique_ptr<Caches> caches;
};

} // namespace engine
