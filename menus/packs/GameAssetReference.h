#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Bundle;
}

namespace fennow {

/// One asset that waits to be loaded out of its bundle. The bundle is not kept alive by the entry: once the registry
/// has let go of it, the entry has no bundle and is passed over.
struct GameAssetReference {
    /// As the bundle lists it.
    std::string assetName;
    std::string assetLocation;
    std::weak_ptr<const engine::Bundle> assetBundle;
    std::int64_t assetSize = 0;
    std::int64_t assetOffset = 0;
};

} // namespace fennow
