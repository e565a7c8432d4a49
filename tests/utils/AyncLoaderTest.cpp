/*
 * Checks how pictures are brought in over several frames: who is answered, in which order, and
 * what a failure leaves behind. Each test adds its pictures, starts as a desktop or a phone, and
 * asks through load, whose two callbacks both write to answers. On a phone requests stay open
 * until frames run, so the tests step frames with awaitAnswers or await and then compare the
 * answers.
 */
#include "utils/AyncLoader.h"

#include "engine/core/Failure.h"
#include "engine/io/FileUtils.h"
#include "loading/VersionUpgrade.h"
#include "manager/AtlasManager.h"
#include "support/ResourceTest.h"
#include "utils/Loader.h"

namespace jade {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

/// Makes every picture take a while to read.
struct SlowSource : MemorySource {
    SlowSource(SteppedClock& time) : MemorySource(Resources::instance().source()), clock(time) {}
    std::optional<std::string> read(std::string_view file) override {
        // The stepped clock moves on inside the read, so a picture seems to cost 0.3 seconds and
        // the frame that reads it stutters, without any real waiting.
        if (file.ends_with(".png")) clock.advance(0.3);
        return MemorySource::read(file);
    }
    SteppedClock& clock;
};

class ImageLoading : public ResourceTest {
protected:
    void load(const std::string& path) {
        AyncLoader::load(
            path, [this](const std::string& asked) { answers.push_back(asked); },
            [this](const std::string& asked) { answers.push_back("failed " + asked); });
    }
    void use(const std::string& path) {
        AtlasManager::addSceneUsedRes(path);
        load(path);
    }
    // A failed ASSERT leaves only this helper, so the checks that follow in the test still run.
    void awaitAnswers(std::size_t count) {
        ASSERT_TRUE(framesUntil([&] { return answers.size() >= count; }));
    }

    std::vector<std::string> answers;
};

TEST_F(ImageLoading, TheDesktopAnswersAtOnce) {
    addPicture("UI/a");
    startDesktop();
    load("UI/a");
    load("UI/absent");
    EXPECT_THAT(answers, ElementsAre("UI/a", "failed UI/absent"));
}

TEST_F(ImageLoading, SpritesOfOnePageShareALoadAndAFailingWaiterHarmsNoOther) {
    addPage("UI/Icon/Icon_1", {"a", "b", "c"});
    addPicture("UI/next");
    startPhone();
    load("UI/Icon/a");
    // This waiter throws between two others for the same page. Its fault must end up as one logged
    // error, with a and b still answered.
    AyncLoader::load("UI/Icon/c", [] { fail("a waiter's own fault"); });
    load("UI/Icon/b");
    load("UI/next");
    EXPECT_THAT(answers, ElementsAre());
    awaitAnswers(1);
    EXPECT_THAT(answers, UnorderedElementsAre("UI/Icon/a", "UI/Icon/b"));
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("a waiter's own fault")));
    // The page is in by now, so the answer comes within the call and no frame is needed.
    load("UI/Icon/c");
    EXPECT_EQ(answers.back(), "UI/Icon/c");
    await("UI/next");
}

TEST_F(ImageLoading, AFailureIsFinalAndTheQueueGoesOn) {
    addPicture("UI/cut");
    addPicture("UI/good");
    package->files["UI/noPicture.png"] = "text";
    startPhone();
    const std::string bundle = VersionUpgrade::instance().RemoteVersion().find("UI/cut")->image->path;
    const std::string archive = FileUtils::read(bundle).value();
    // The bundle is cut down to two characters after the start, so the manifest still lists it but
    // it cannot be unpacked.
    FileUtils::create(bundle, "PK");
    for (const char* path : {"UI/absent", "UI/cut", "UI/noPicture", "UI/good"}) load(path);
    awaitAnswers(4);
    FileUtils::create(bundle, archive);
    // The bundle is whole again, yet the request fails at once: a failure is remembered and the
    // file is not tried a second time.
    load("UI/cut");
    EXPECT_THAT(answers, ElementsAre("failed UI/absent", "failed UI/cut", "failed UI/noPicture", "UI/good",
                                     "failed UI/cut"));
}

TEST_F(ImageLoading, HeroesGoFirstAndWhatTheMapDoesNotUseWaitsForALaterRequest) {
    for (const char* path : {"UI/a", "UI/b", "Effect/1", "Model/Hero/1"}) addPicture(path);
    startPhone();
    load("UI/a");
    load("Effect/1");
    load("UI/b");
    use("Model/Hero/1");
    awaitAnswers(3);
    EXPECT_THAT(answers, ElementsAre("UI/a", "Model/Hero/1", "UI/b"));
    answers.clear();
    // Marking the effect and asking again also frees the first request, so both waiters are
    // answered and the path appears twice.
    use("Effect/1");
    awaitAnswers(2);
    EXPECT_THAT(answers, ElementsAre("Effect/1", "Effect/1"));
}

TEST_F(ImageLoading, RestsForFiveSecondsAtTheSecondStutter) {
    const std::vector<std::string> paths{"Effect/1", "UI/a", "Effect/2", "Effect/3", "Effect/4", "Effect/5"};
    for (const std::string& path : paths) addPicture(path);
    startPhone();
    Resources::instance().setSource(std::make_shared<SlowSource>(clock));
    for (const std::string& path : paths) use(path);
    // Effect/4 is loaded here but its waiter has not been told, which is why the last answer below
    // is still Effect/3.
    await("Effect/4");
    frame(4.5);
    EXPECT_EQ(answers.back(), "Effect/3");
    EXPECT_FALSE(AyncLoader::isLoaded("Effect/5"));

    AyncLoader::unload("Effect/4"); // Its waiter must not be told that it is there.
    // 4.5 + 0.6 = 5.1 seconds have now passed, just over the rest of five, so the queue moves
    // again and Effect/4 is read anew.
    frame(0.6);
    awaitAnswers(6);
    EXPECT_TRUE(Loader::texture("Effect/4"));
}

} // namespace
} // namespace jade
