#pragma once

#include "engine/platform/AssetPacks.h"
#include "engine/platform/desktop/Worker.h"

namespace engine {

/// There is no store to deliver anything: the packs are the zip files in one folder.
class DesktopAssetPacks final : public AssetPacks {
public:
    explicit DesktopAssetPacks(std::string folder) : folder(std::move(folder)) {}

    Pending<LoadedBundle> Load(const std::string& name) override {
        auto request = MakeRequest<LoadedBundle>();
        worker.Add([this, request, name] { Answer(request, LoadFromFolder(folder, name)); });
        return request;
    }

private:
    std::string folder;
    Worker worker;
};

} // namespace engine
