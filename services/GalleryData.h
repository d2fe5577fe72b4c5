#pragma once

#include "core/GalleryGame.h"

namespace fennow {

/// The gallery feed: the maker's other games, in the feed's order.
struct GalleryData {
    /// Nothing unless the text is JSON with a "gallery" list. Entries without an id, and repeated ids, are left out.
    static std::optional<GalleryData> Parse(std::string_view text);

    std::vector<std::shared_ptr<GalleryGame>> gallery;
};

} // namespace fennow
