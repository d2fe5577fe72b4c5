/*
 * Pairs folders with packs once, on creation, and afterwards answers lookups by name from maps. A
 * loader registers a bundle first, which also mounts it over the resource folder, and then adds
 * the assets read from it. Pictures and other files are kept in separate maps, so reading an asset
 * needs the same distinction that was made when it was added.
 */
#include "menus/packs/GameAssetManager.h"

#include "core/GameSettings.h"
#include "engine/Services.h"
#include "engine/assets/ResourceFolder.h"
#include "engine/assets/Strings.h"
#include "engine/scene/Schema.h"

#include <algorithm>

namespace fennow {
namespace {

// An unknown name gives a default value: an empty pack name, a null bundle or an asset that holds
// nothing. Callers test for these instead of catching an error.
template <class Value>
Value Lookup(const std::map<std::string, Value>& table, const std::string& name) {
    const auto entry = table.find(name);
    return entry == table.end() ? Value() : entry->second;
}

} // namespace

void GameAssetManager::Describe(Schema<GameAssetManager>& schema) {
    schema.Field("foldersList", &GameAssetManager::foldersList);
    schema.Field("installtimeAssetPackNameList", &GameAssetManager::installtimeAssetPackNameList);
    schema.Field("ondemandAssetPackNameList", &GameAssetManager::ondemandAssetPackNameList);
    schema.Field("discreteAssetPackName", &GameAssetManager::discreteAssetPackName);
}

void GameAssetManager::OnCreate() {
    if (!GameSettings::useAssetBundles) return Owner()->Destroy();
    Owner()->SurviveSceneLoads();

    // Folders and packs are matched by position, install-time packs first, with the two scene
    // bundles left out because they have no folder. Packs {scenes, a} and {scenes_ondemand, b}
    // with folders {A, B} give A to a and B to b.
    Names allAssetPackNameList;
    std::ranges::remove_copy(installtimeAssetPackNameList, std::back_inserter(allAssetPackNameList), scenesBundle);
    std::ranges::remove_copy(ondemandAssetPackNameList, std::back_inserter(allAssetPackNameList), onDemandScenesBundle);
    // Too few folders would make the loop below read past the list. Surplus folders are ignored.
    if (foldersList.size() < allAssetPackNameList.size())
        throw std::runtime_error("foldersList has no folder for the pack " + allAssetPackNameList[foldersList.size()]);
    for (std::size_t i = 0; i < allAssetPackNameList.size(); ++i)
        foldersToAssetPackNames.emplace(foldersList[i], allAssetPackNameList[i]);
}

// "Images/Cat.PNG" becomes "assets/images/cat.png". Names must pass through here before
// AssetsContain can find them.
std::string GameAssetManager::AssetName(std::string_view path) {
    return "assets/" + ToLower(path);
}

// The extension may stand anywhere in the name, and ".jpeg" is not among those recognised.
bool GameAssetManager::IsPicture(std::string_view name) {
    return Contains(name, ".jpg") || Contains(name, ".png");
}

std::string GameAssetManager::PackOfFolder(const std::string& folder) const {
    return Lookup(foldersToAssetPackNames, folder);
}

bool GameAssetManager::IsInstallTime(const std::string& pack) const {
    return std::ranges::count(installtimeAssetPackNameList, pack) > 0;
}

bool GameAssetManager::IsOnDemand(const std::string& pack) const {
    return std::ranges::count(ondemandAssetPackNameList, pack) > 0;
}

void GameAssetManager::AddAssetBundle(const std::string& name, const BundlePtr& bundle) {
    // Mounts only a newly registered name, so a repeated one does not mount a bundle that
    // ClearBundleAssets would not unmount.
    if (assetBundles.emplace(name, bundle).second) Assets().Folder().Mount(bundle);
}

void GameAssetManager::AddAsset(const std::string& name, Asset asset) {
    (IsPicture(name) ? spriteAssets : objectAssets).emplace(name, std::move(asset));
}

GameAssetManager::BundlePtr GameAssetManager::GetAssetBundleForName(const std::string& name) const {
    return Lookup(assetBundles, name);
}

// The flag must agree with what IsPicture said of the name in AddAsset, or the wrong map is
// searched and the asset comes back empty.
GameAssetManager::Asset GameAssetManager::GetAsset(const std::string& name, bool isSprite) const {
    return Lookup(isSprite ? spriteAssets : objectAssets, name);
}

bool GameAssetManager::AssetsContain(const std::string& name) const {
    return spriteAssets.contains(name) || objectAssets.contains(name);
}

void GameAssetManager::ClearObjectAsset() {
    objectAssets.clear();
    spriteAssets.clear();
}

void GameAssetManager::ClearBundleAssets() {
    // Unmounting needs the pointers in the map, so it comes before the clearing. ReleaseUnused
    // comes last, when the registry no longer holds the bundles and assets.
    for (const auto& [name, bundle] : assetBundles) Assets().Folder().Unmount(bundle);
    assetBundles.clear();
    ClearObjectAsset();
    Assets().ReleaseUnused();
}

} // namespace fennow
