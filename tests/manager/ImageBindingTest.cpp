/*
 * Binds images to pictures by path and checks what they show before, during and after loading,
 * then checks how long AtlasManager keeps sheets loaded. Started as a phone, the client shows
 * placeholders until a picture arrives, so the tests look at an image, await a path and look
 * again. The second half moves the clock through a scene and compares which of the watched sheets
 * are still loaded. Callbacks write into a list, which shows bindings that were overtaken or
 * failed as missing entries.
 */
#include "manager/ImageBinding.h"

#include "engine/device/Device.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "manager/AtlasManager.h"
#include "support/ResourceTest.h"
#include "utils/AyncLoader.h"
#include "utils/Loader.h"

namespace jade {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class Binding : public ResourceTest {
protected:
    Binding() {
        addPicture("UI/a", 10);
        addPicture("UI/b", 20);
        addPage("UI/Icon/Icon_1", {"first", "second"});
    }
    Callback<> note(const std::string& what) {
        return [this, what] { calls.push_back(what); };
    }

    std::vector<std::string> calls;
};

TEST_F(Binding, ShowsThePlaceholderAndThenOnlyTheLatestPicture) {
    startPhone();
    Image &image = Image::create(), &gone = Image::create();
    image.setSize(5, 5);
    gone.setUrl("UI/b", false, note("gone"));
    // The node goes before its picture comes, yet the callback still runs, so a callback must not
    // rely on its image.
    gone.node().destroy();
    image.setUrl("UI/a", false, note("a"));
    // This replaces the binding to "UI/a", whose callback is dropped: "a" does not appear in the
    // calls.
    image.setUrl("UI/b", false, note("b"));
    EXPECT_EQ(image.sprite(), Loader::defalutImage());
    // The placeholder leaves the size set above alone; the picture itself changes it to 20 by 8.
    EXPECT_EQ(image.getSize(), Vec2(5));

    AtlasManager::free(false);
    await("UI/a"); // The earlier binding's picture comes last.
    EXPECT_EQ(image.getSize(), Vec2(20, 8));
    // Binding the picture already shown does not call back, so "again" stays out of the list.
    image.setUrl("UI/b", false, note("again"));
    EXPECT_THAT(calls, UnorderedElementsAre("gone", "b"));
}

class BindingOnBothRoads : public Binding, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Binding, BindingOnBothRoads, testing::Bool());

TEST_P(BindingOnBothRoads, ReportsAMissingPictureOnceAndFindsSpritesOfSheets) {
    // Both ways of starting must give the same results, with pictures that arrive later or at
    // once.
    GetParam() ? startPhone() : startDesktop();
    Image &image = Image::create(), &named = Image::create();
    image.setUrl("UI/absent", false, note("absent"));
    // The second binding of a missing path adds no second error, and the callback of the first
    // does not run.
    image.setUrl("UI/absent");
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("UI/absent")));

    named.setUrlByName("UI/Icon/Icon_1", "second");
    await("UI/Icon/Icon_1");
    EXPECT_EQ(named.sprite()->name, "second");
    // No file has this path. The sprite is found by its name in the sheet loaded above, so the
    // callback needs no further wait.
    image.setUrl("UI/Icon/second", false, note("second"));
    EXPECT_EQ(image.sprite(), named.sprite());
    image.setUrl("UI/Icon/third");
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("UI/Icon/third")));
    EXPECT_THAT(calls, ElementsAre("second"));
}

TEST_F(Binding, ATemplatesPicturesWaitUntilTheyAreShownAndYieldToTheOwners) {
    addPicture("UI/hidden");
    addPicture("UI/replaced");
    package->files["UI/t.xml"] = R"(<Node><Image name="kept" image="UI/Icon/Icon_1**second"/>
        <Image name="owned" image="UI/replaced"/><Image name="hidden" image="UI/hidden"/></Node>)";
    startPhone();
    Node& original = Loader::load("UI/t");
    original.find("hidden")->SetActive(false);
    // The copy is made while the pictures are still outstanding and the original is then
    // destroyed, so the copy must carry its bindings itself.
    Node& copy = original.clone();
    original.destroy();
    // Setting a picture before the template's own has been fetched cancels that one: "UI/replaced"
    // is still not loaded at the end.
    copy.find<Image>("owned").setUrl("UI/b");
    await("UI/Icon/Icon_1");
    EXPECT_EQ(copy.find<Image>("kept").sprite()->name, "second");
    // Once the picture is there, the node is left with its Image and nothing that was waiting for
    // it.
    EXPECT_EQ(copy.find("kept")->components().size(), 1u);
    EXPECT_EQ(copy.find<Image>("owned").sprite()->name, "b");
    EXPECT_FALSE(AyncLoader::isLoaded("UI/hidden"));

    copy.find("hidden")->SetActive(true);
    await("UI/hidden");
    EXPECT_FALSE(AyncLoader::isLoaded("UI/replaced"));
}

class SceneLifetime : public ResourceTest {
protected:
    /// Makes a sheet of each path and of the default models, and binds each of the former once.
    void start(const std::vector<std::string>& paths) {
        for (const char* path :
             {"Model/Npc/2026", "Model/Monster/bq1", "Model/Hero/10001", "Model/Hero/10002"})
            addAtlas(path, {"0_0_0"});
        for (const std::string& path : paths) addAtlas(path, {"0_0_0"});
        startPhone();
        // The result is the 3 passed in plus the four default models. A later call with the same
        // set finds them present and gives 3.
        EXPECT_EQ(AtlasManager::initDefalutModel(preload, 3), 7);
        // Drawing is what requests a sheet on a phone, so each path is drawn before it is awaited.
        for (const std::string& path : paths) draw(path);
        for (const std::string& path : paths) await(path);
        watched = paths;
    }
    static const Material& draw(const std::string& path) {
        AtlasInfo& info = *AtlasManager::load(path);
        return *AtlasManager::getMaterial(info, *info.frame(0, 0, 0));
    }
    // Keeps the order given to start, which lets the tests compare with ElementsAre.
    std::vector<std::string> loaded() const {
        std::vector<std::string> paths;
        std::ranges::copy_if(watched, std::back_inserter(paths), AyncLoader::isLoaded);
        return paths;
    }

    std::set<std::string> preload;
    std::vector<std::string> watched;
};

TEST_F(SceneLifetime, IdlePicturesGoTwoAtATimeAndComeBackWhenDrawn) {
    start({"Effect/1", "Effect/2", "Effect/3", "Effect/4", "Effect/5", "Effect/busy"});
    // A weak pointer tells whether the memory was really released, without holding it itself.
    const std::weak_ptr<Texture> texture = draw("Effect/1").texture;
    AtlasManager::enterScene();
    frame(299);
    draw("Effect/busy");
    // At 299 seconds nothing has gone. The step to 309.5 passes the idle limit and frees two, the
    // next two more, then the last idle one; "busy", drawn at 299, stays.
    for (const std::size_t left : {6, 4, 2, 1, 1}) {
        EXPECT_EQ(loaded().size(), left);
        frame(10.5);
    }
    EXPECT_THAT(loaded(), ElementsAre("Effect/busy"));
    EXPECT_TRUE(texture.expired()) << "its material still holds the memory";

    const AtlasInfo& info = *AtlasManager::load("Effect/1");
    EXPECT_TRUE(AtlasManager::checkIsUnload(info));
    // Drawing a freed sheet returns the placeholder texture and starts the fetch, so the sheet
    // stops counting as unloaded before its picture arrives.
    EXPECT_EQ(draw("Effect/1").texture, Loader::defalutTexture());
    EXPECT_FALSE(AtlasManager::checkIsUnload(info));
    await("Effect/1");
    EXPECT_TRUE(AtlasManager::isLoadedAllModelAtlas(info));
    EXPECT_EQ(draw("Effect/1").texture->width(), 64);
}

TEST_F(SceneLifetime, LowMemorySparesTheMapAndWhatIsInViewAndAMapEntrySparesTheHero) {
    start({"Map/old", "Map/shared", "Model/Hero/10001", "Model/Hero/mine", "Model/Npc/seen", "Model/Npc/left",
           "Model/Shadow/shadow", "UI/Effect/1"});
    EXPECT_EQ(AtlasManager::initDefalutModel(preload, 3), 3);
    // The list may name a sheet that was not loaded.
    const std::vector<std::string> hero{"Model/Hero/mine", "Model/never/loaded"}, npc{"Model/Npc/seen"};
    AtlasManager::instance().retainLiveObjects = [&] {
        AtlasManager::setRetain(hero);
        // Passing true adds to the hero's list instead of replacing it; otherwise the hero's own
        // sheet would lose its protection.
        AtlasManager::setRetain(npc, true);
    };
    AtlasManager::enterScene();
    clock.advance(301);
    frame(0);
    Device::instance().onLowMemory();
    EXPECT_THAT(loaded(), ElementsAre("Map/old", "Map/shared", "Model/Hero/10001", "Model/Hero/mine",
                                      "Model/Npc/seen", "Model/Shadow/shadow", "UI/Effect/1"));

    AtlasManager::setRetainHero(hero);
    // From here until enterScene no sheet is freed, not even on low memory.
    AtlasManager::destroy();
    Device::instance().onLowMemory();
    EXPECT_EQ(loaded().size(), 7u) << "nothing is freed between maps";
    // Names what the next map uses before it is entered. Entry then frees "Map/old" and both the
    // NPC sheets, though one was in view.
    AtlasManager::addSceneUsedRes("Map/shared");
    AtlasManager::enterScene();
    EXPECT_THAT(loaded(), ElementsAre("Map/shared", "Model/Hero/10001", "Model/Hero/mine",
                                      "Model/Shadow/shadow", "UI/Effect/1"));
}

} // namespace
} // namespace jade
