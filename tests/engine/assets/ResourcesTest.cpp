/*
 * Checks that an asset path leads to the right bytes, or to a refusal, across mounted bundles,
 * ordered folders, zip packs and language tables. Each test lays out its own files in a
 * TemporaryFolder, so no test depends on another. Archives come from WriteZip, and a damaged one
 * is made by editing the bytes of a good one.
 */
#include "engine/assets/Bundle.h"
#include "engine/assets/ResourceFolder.h"
#include "engine/assets/Strings.h"
#include "engine/assets/TextStore.h"
#include "engine/platform/desktop/DesktopAssetPacks.h"
#include "tests/support/Await.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <zip.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Uncompressed, so that a test can damage a chosen file.
void WriteZip(const std::string& path, const std::map<std::string, std::string>& files) {
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : files) {
        // The source borrows the bytes instead of copying them, and they are read only in
        // zip_close, so the map has to live until then.
        const auto index = zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
    }
    zip_close(zip);
}

TEST(ResourceFolder, BundlesComeBeforeFoldersAndFoldersInOrder) {
    const TemporaryFolder folder;
    folder.Write("first/Images/cat.jpg", "first");
    folder.Write("second/Images/cat.png", "second");
    folder.Write("second/Images/Map/road.png", "road");
    WriteZip(folder / "pack.zip", {{"Images/cat.png", "packed"}, {"Images/key.png", ""}});
    ResourceFolder resources({folder / "first", folder / "second"});
    constexpr std::string_view pictures[] = {".png", ".jpg"};

    const auto bundle = std::make_shared<const Bundle>(folder / "pack.zip");
    resources.Mount(bundle);
    EXPECT_EQ(resources.Read("Images/cat", pictures), "packed");
    EXPECT_EQ(resources.Read("Images/key", pictures), "");
    // An asset held in several places is listed once and without its extension; road lies one
    // folder deeper and is left out.
    EXPECT_THAT(resources.List("Images"), ElementsAre("Images/cat", "Images/key"));

    resources.Unmount(bundle);
    // Folder order outranks extension order: .png is asked for first, yet the .jpg of the first
    // folder wins over the .png of the second.
    EXPECT_EQ(resources.Read("Images/cat", pictures), "first");
    EXPECT_TRUE(resources.Exists("Images/Map/road"));
    // In turn: gone with its bundle, only the beginning of a name, a folder, and nothing at all.
    for (const char* path : {"Images/key", "Images/ca", "Images/Map", ""}) EXPECT_FALSE(resources.Exists(path)) << path;
}

TEST(ResourceFolder, NoPathLeavesTheRoot) {
    const TemporaryFolder folder;
    folder.Write("secret.xml", "secret");
    folder.Write("data/Levels/Study.xml", "study");
    const ResourceFolder resources(folder / "data");
    // Each path does lead to the existing secret.xml, so only the check against the root can make
    // the lookup fail.
    for (const std::string& path : std::vector<std::string>{"../secret", "Levels/../../secret", folder / "secret"}) {
        EXPECT_FALSE(resources.Read(path, ".xml") || resources.Exists(path)) << path;
    }
    EXPECT_TRUE(resources.List("..").empty());
}

TEST(AssetPacks, OnlyASoundBundleInsideTheFolderLoads) {
    const TemporaryFolder folder;
    folder.Write("packs/rubbish.zip", "not a zip file");
    WriteZip(folder / "packs/good.zip", {{"a.xml", "precious"}});
    WriteZip(folder / "packs/escaping.zip", {{"../a.xml", "x"}});
    const std::string good = *folder.Read("packs/good.zip");
    // Both words have eight letters, so sizes and offsets in the archive still agree and only the
    // checksum of the content gives the change away.
    folder.Write("packs/flipped.zip", ReplaceAll(good, "precious", "previous"));
    folder.Write("outside.zip", good);

    DesktopAssetPacks packs(folder / "packs");
    EXPECT_TRUE(Await(packs, packs.Load("good")).Ok());
    for (const char* name : {"absent", "rubbish", "escaping", "flipped", "../outside"}) {
        EXPECT_THAT(Await(packs, packs.Load(name)).error, HasSubstr(name));
    }
}

TEST(TextStore, SwitchesWholeTablesAndKeepsTheOldOneOnFailure) {
    const TemporaryFolder folder;
    folder.Write("Texts/en.json", R"({"play": "Play", "quit": "Quit"})");
    folder.Write("Texts/de.json", R"({"play": "Spielen"})");
    folder.Write("Texts/fr.json", R"({"play": )");
    const ResourceFolder resources(folder.Path());
    TextStore texts(resources);
    const CapturedLog log;

    EXPECT_TRUE(texts.SetLanguage("en") && texts.SetLanguage("de"));
    EXPECT_FALSE(texts.SetLanguage("fr") || texts.SetLanguage("xx"));
    EXPECT_EQ(texts.Language(), "de");
    EXPECT_EQ(texts.Get("play"), "Spielen");
    // A switch replaces the table and does not merge the two: quit was in the English one only.
    EXPECT_FALSE(texts.Has("quit"));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Texts/fr"), HasSubstr("Texts/xx")));
}

} // namespace
} // namespace engine
