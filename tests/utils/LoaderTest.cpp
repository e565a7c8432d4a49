/*
 * Checks what Loader finds, caches and refuses, on a desktop and on a phone. The fixture puts
 * files into the package, and starting as one or the other decides how they are reached: a desktop
 * reads pictures directly, while a phone works from bundles listed in a manifest and needs
 * AyncLoader to bring pictures in first. Files must therefore be added before the start if a phone
 * is to find them.
 */
#include "utils/Loader.h"

#include "engine/io/FileUtils.h"
#include "engine/nodes/Node.h"
#include "loading/PrefabConfig.h"
#include "loading/VersionUpgrade.h"
#include "manager/AtlasManager.h"
#include "support/ResourceTest.h"
#include "support/Sounds.h"
#include "utils/AssetManager.h"
#include "utils/AyncLoader.h"

namespace jade {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ResourceLoading : public ResourceTest {
protected:
    // The two pages split one folder's sprites, while own lies in the same folder as a picture of
    // its own. That gives expectSourcePaths a case for each way to resolve a path.
    ResourceLoading() {
        addPage("Map/Building/town/town_1", {"00001", "00002"});
        addPage("Map/Building/town/town_2", {"00005", "00006"});
        addPicture("Map/Building/town/own");
        addPicture("UI/plain");
    }

    // Runs after either start, since a path must resolve alike on both. A sprite leads to the page
    // that lists it, 00005 to town_2. A name that no page lists falls back to the folder's first
    // page, so unlisted gives town_1. Pages, single pictures and names without a folder stay as
    // they are.
    static void expectSourcePaths() {
        for (const auto& [path, source] :
             std::map<std::string, std::string>{{"Map/Building/town/00005", "Map/Building/town/town_2"},
                                                {"Map/Building/town/00001", "Map/Building/town/town_1"},
                                                {"Map/Building/town/unlisted", "Map/Building/town/town_1"},
                                                {"Map/Building/town/town_2", "Map/Building/town/town_2"},
                                                {"Map/Building/town/own", "Map/Building/town/own"},
                                                {"UI/plain", "UI/plain"},
                                                {"noFolder", "noFolder"}})
            EXPECT_EQ(Loader::getSourcePath(path), source);
    }
    // Gives the place of the bundle on disk, so that a test can damage it. The path must be in the
    // manifest, as the result of find is used unchecked.
    static std::string bundleOf(std::string_view path) {
        return VersionUpgrade::instance().RemoteVersion().find(path)->file->path;
    }
};

TEST_F(ResourceLoading, FindsSpritesOnTheirPagesAndCachesAPageAsAWhole) {
    startDesktop();
    expectSourcePaths();
    EXPECT_FALSE(Loader::isLoadedSprite("Map/Building/town/00006"));
    EXPECT_EQ(Loader::sprite("Map/Building/town/00005")->name, "00005");
    // Only 00005 was asked for, but 00006 shares its page and so came in with it, on the same
    // texture.
    EXPECT_EQ(Loader::isLoadedSprite("Map/Building/town/00006")->texture,
              Loader::texture("Map/Building/town/00005"));
    EXPECT_EQ(Loader::loadAll("Map/Building/town/00005")->size(), 2u);
    EXPECT_EQ(Loader::sprite("Map/Building/town/unlisted")->name, "00001");

    // Dropping one sprite drops its whole page town_2, while town_1 stays until unloadUnused.
    Loader::unloadSprites("Map/Building/town/00005");
    EXPECT_FALSE(Loader::isLoadedSprite("Map/Building/town/00006"));
    EXPECT_TRUE(Loader::isLoadedSprite("Map/Building/town/00002"));
    Loader::unloadUnused();
    EXPECT_FALSE(Loader::isLoadedSprite("Map/Building/town/00002"));
}

TEST_F(ResourceLoading, LoadsNothingThatIsMissingOrOutsideTheRoot) {
    package->files["../secret.json"] = "{}";
    addPicture("UI/../../secret");
    startDesktop();
    EXPECT_FALSE(Loader::text("../secret"));
    // Besides paths that climb out of the root, these are a missing picture, an empty path, a bare
    // slash and a folder. Each must give an empty result from all four calls instead of throwing.
    for (const char* path : {"UI/../../secret", "UI/absent", "", "/", "Map/Building/"})
        EXPECT_FALSE(Loader::sprite(path) || Loader::texture(path) || Loader::loadAll(path) ||
                     Loader::audio(path));
}

TEST_F(ResourceLoading, PhonesReadOnlyWhatTheManifestListsAndPicturesOnlyOnceBroughtIn) {
    package->files["Audio/dig.wav"] = silentWav(1);
    startPhone();
    package->files["late.json"] = "{}";
    expectSourcePaths();
    // The file was added after the start, so the manifest does not list it and the phone does not
    // see it.
    EXPECT_FALSE(Loader::text("late"));
    EXPECT_EQ(Loader::audio("Audio/dig")->length, 1);

    // A phone does not load a picture on demand: the sprite stays empty until AyncLoader has
    // brought its page in.
    EXPECT_FALSE(Loader::sprite("Map/Building/town/00005"));
    AtlasManager::addSceneUsedRes("Map/Building/town/00006");
    AyncLoader::load("Map/Building/town/00006", {});
    await("Map/Building/town/00006");
    // 00006 was the one requested; 00005 is there because it lies on the same page. Unloading
    // works the same way in reverse.
    EXPECT_EQ(Loader::sprite("Map/Building/town/00005")->name, "00005");
    AyncLoader::unload("Map/Building/town/00005");
    EXPECT_FALSE(Loader::sprite("Map/Building/town/00006"));
}

TEST_F(ResourceLoading, ABundleBringsItsDependenciesAndIsTriedAgainAfterAFailure) {
    package->files["UI/a.xml"] = R"(<Node><Include template="UI/b"/></Node>)";
    package->files["UI/b.xml"] = R"(<Image name="UI/a" image="UI/plain"/>)"; // The name closes a ring.
    package->files["Effect/1.json"] = "{}";
    startPhone();
    // UI/a includes UI/b, which names UI/a again. The load must end in spite of this ring.
    ASSERT_TRUE(AssetManager::Load("UI/a.xml"));
    EXPECT_TRUE(AssetManager::instance().loadedList.contains(bundleOf("UI/b")));
    // Two loads must give two separate nodes, so a change to one does not show in the other.
    EXPECT_NE(&Loader::load("UI/a"), &Loader::load("UI/a"));
    // The picture is named only in UI/b, so it is found by following the include.
    EXPECT_THAT(PrefabConfig::prefabs("UI/a"), ElementsAre("UI/plain"));
    EXPECT_THAT(PrefabConfig::prefabs("UI/absent"), ElementsAre());

    const std::string archive = FileUtils::read(bundleOf("Effect/1")).value();
    FileUtils::create(bundleOf("Effect/1"), archive.substr(0, archive.size() / 2));
    // Half an archive gives no text. Unlike a failed request to AyncLoader, this failure is not
    // kept, so the restored bundle is read below.
    EXPECT_FALSE(Loader::text("Effect/1"));
    FileUtils::create(bundleOf("Effect/1"), archive);
    EXPECT_EQ(Loader::text("Effect/1"), "{}");

    EXPECT_FALSE(AssetManager::srcLoad("unknown"));
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("verInfo==nil unknown")));
}

} // namespace
} // namespace jade
