#pragma once

#include "core/Prelude.h"

#include <map>

namespace fennow {

/// When it starts, gives the Image beside it the picture for the current language, if there is one. The scene names the
/// pictures "translatedSprite_de" and so on, with "zh_s" and "zh_t" for the two kinds of Chinese.
class LocalizeImagesScript final : public Component {
public:
    static void Describe(Schema<LocalizeImagesScript>& schema);

private:
    void OnStart() override;

    /// The language is a position in the list of supported languages.
    template <std::size_t language>
    void SetSprite(SpritePtr sprite);

    /// By language code.
    std::map<std::string_view, SpritePtr> translatedSprites;
};

} // namespace fennow
