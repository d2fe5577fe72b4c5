#pragma once

#include "core/Prelude.h"

namespace fennow {

/// One of the maker's games in the gallery feed.
struct GalleryGame {
    /// The store's package id.
    std::string id;
    /// Higher comes first; zero or less keeps the game out of the gallery.
    int priority = 0;
    /// The address of the game's picture; may be empty.
    std::string StartCrosspromoImage;
    /// Empty until the picture has been loaded.
    SpritePtr StartCrosspromoSprite;
};

} // namespace fennow
