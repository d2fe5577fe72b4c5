#pragma once

#include "core/Prelude.h"

namespace engine {
class Json;
}

namespace fennow {

/// One of the maker's games, as the remote configuration describes it.
struct CrossPromoGame {
    static CrossPromoGame FromJson(const Json& record);
    Json ToJson() const;

    std::string PackageName;
    std::string NameKey;
    std::string StartCrosspromoImage;
    std::string GalleryCrosspromoImage;
    std::string GooglePlayLink;
    std::string IosLink;
    std::string MacosLink;
    std::string HuaweiLink;
    std::string WinstoreLink;
    std::string XboxLink;
    /// A cached picture is used only while it is of this version.
    std::string Version;
    /// Empty until loaded.
    SpritePtr StartCrosspromoSprite;
    SpritePtr GalleryCrosspromoSprite;
};

} // namespace fennow
