#pragma once

#include "core/Prelude.h"

#include <map>
#include <variant>

namespace engine {
class Bundle;
}

namespace fennow {

/// The two bundles that hold scenes instead of a folder of pictures.
inline constexpr const char* scenesBundle = "scenes";
inline constexpr const char* onDemandScenesBundle = "scenes_ondemand";

/// Knows which asset pack holds which folder, and keeps the bundles and assets that have been loaded. A registered
/// bundle also lies over the shipped resources, which is how a scene finds its pictures.
class GameAssetManager final : public Component {
public:
    using Names = std::vector<std::string>;
    using BundlePtr = std::shared_ptr<const Bundle>;
    /// None, a picture, or the bytes of any other file.
    using Asset = std::variant<std::monostate, SpritePtr, std::string>;

    static void Describe(Schema<GameAssetManager>& schema);
    /// The name under which the file at that resource path is registered.
    static std::string AssetName(std::string_view path);
    static bool IsPicture(std::string_view name);

    /// Empty when no pack holds the folder.
    std::string PackOfFolder(const std::string& folder) const;
    bool IsInstallTime(const std::string& pack) const;
    bool IsOnDemand(const std::string& pack) const;
    const Names& GetAssetPackNameList() const { return installtimeAssetPackNameList; }
    const Names& GetAssetBundleNameList() const { return installtimeAssetPackNameList; }
    bool IsSingleAssetBundleAssetPack(const std::string& pack) const { return pack != discreteAssetPackName; }

    const auto& AssetBundles() const { return assetBundles; }
    const auto& AssetBundleSizes() const { return assetBundleSizes; }
    const auto& FoldersToAssetPackNames() const { return foldersToAssetPackNames; }
    const auto& ObjectAssets() const { return objectAssets; }

    // In these, a name that is taken keeps what it has.
    void AddAssetBundle(const std::string& name, const BundlePtr& bundle);
    void AddAssetBundleSize(const std::string& name, float size) { assetBundleSizes.emplace(name, size); }
    void AddAsset(const std::string& name, Asset asset);

    BundlePtr GetAssetBundleForName(const std::string& name) const;
    Asset GetAsset(const std::string& name, bool isSprite) const;
    bool AssetsContain(const std::string& name) const;
    void ClearObjectAsset();
    void ClearBundleAssets();

    Names installtimeAssetPackNameList;
    Names ondemandAssetPackNameList;

private:
    void OnCreate() override;

    /// Folders of "Images/", in the order of the packs.
    Names foldersList;
    std::string discreteAssetPackName;

    std::map<std::string, std::string> foldersToAssetPackNames;
    std::map<std::string, BundlePtr> assetBundles;
    std::map<std::string, float> assetBundleSizes;
    std::map<std::string, Asset> objectAssets;
    std::map<std::string, Asset> spriteAssets;
};

} // namespace fennow
