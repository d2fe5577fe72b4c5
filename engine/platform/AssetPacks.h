#pragma once

#include "engine/platform/Service.h"

#include <memory>
#include <string>

namespace engine {

class Bundle;

struct LoadedBundle {
    /// Ready for `ResourceFolder::Mount`; empty after an error.
    std::shared_ptr<const Bundle> bundle;
    std::string error;

    bool Ok() const { return bundle != nullptr; }
};

/// The bundles that the store has delivered.
class AssetPacks : public Service {
public:
    /// Opens the bundle and checks all of it. One that is absent or damaged, or a name that is a path, is an error.
    virtual Pending<LoadedBundle> Load(const std::string& name) = 0;

protected:
    /// Does that for "<folder>/<name>.zip", on the calling thread.
    static LoadedBundle LoadFromFolder(const std::string& folder, const std::string& name);
};

} // namespace engine
