/*
 * Drives AudioManager with short silent sounds and judges it by the names AudioOutput lists as
 * audible. The clock moves when a test advances it, so a sound keeps its source until then. Map,
 * interface, player and background sounds are started in turn to show which of them share sources,
 * switches and volumes.
 */
#include "manager/AudioManager.h"

#include "engine/audio/AudioOutput.h"
#include "manager/AudioTables.h"
#include "support/ResourceTest.h"
#include "support/Sounds.h"

namespace jade {
namespace {

using testing::ElementsAre;

class Sound : public ResourceTest {
protected:
    Sound() {
        for (const std::string name : {"a", "b", "music"}) package->files[name + ".wav"] = silentWav(1);
    }
    static std::vector<std::string> audible() { return AudioOutput::instance().audible(); }
};

TEST_F(Sound, MapAndInterfaceSoundsAreDroppedWhenTheirSourcesAreBusy) {
    // Five map sounds fill the sources. Id 2 alone passes true, which keeps it audible after the
    // clock has moved on.
    for (AudioId id = 1; id <= 5; ++id) EXPECT_EQ(AudioManager::play("a", id == 2), id);
    EXPECT_EQ(AudioManager::play("b"), std::nullopt);
    // Three calls leave two "b" audible, so the third is dropped.
    for (int i = 0; i < 3; ++i) AudioManager::playUI("b");
    EXPECT_THAT(audible(), ElementsAre("a", "a", "a", "a", "a", "b", "b"));

    clock.advance(1);
    AudioManager::setAllowPlayUI(false);
    AudioManager::playUI("b");
    // A sound that does not exist still gets an id.
    EXPECT_TRUE(AudioManager::play("absent"));
    AudioManager::play("b");
    AudioManager::stop(1); // Its source has gone on to another sound.
    AudioManager::stop(99);
    EXPECT_THAT(audible(), ElementsAre("b", "a"));
    AudioManager::stop(2);
    EXPECT_THAT(audible(), ElementsAre("b"));
}

TEST_F(Sound, EverySystemSoundIsShipped) {
    for (const auto& [key, row] : excel::SystemAudios) {
        AudioManager::playPlayer(AudioManager::systemAudio(key));
        EXPECT_THAT(audible(), ElementsAre("Audio/" + key));
    }
}

TEST_F(Sound, TheHerosSoundsAndTheMusicReplaceTheirOwnKind) {
    int starts = 0;
    // Counting starts shows that asking for the current music again does not restart it.
    AudioOutput::instance().onPlay.add([&starts] { ++starts; });
    AudioManager::playBackgroundMusic("music");
    AudioManager::playBackgroundMusic("music");
    EXPECT_EQ(starts, 1);
    clock.advance(60);
    AudioManager::playPlayer("a");
    AudioManager::playPlayer("b");
    EXPECT_THAT(audible(), ElementsAre("music", "b"));
    AudioManager::playBackgroundMusic("a");
    EXPECT_THAT(audible(), ElementsAre("a", "b"));
}

TEST_F(Sound, SwitchesAndVolumesKeepMusicAndSoundsApart) {
    // Sounds begun while switched off are muted rather than dropped: muteSound(false) makes them
    // audible without another play.
    AudioManager::instance().isSoundOn = [] { return false; };
    AudioManager::playBackgroundMusic("music");
    AudioManager::playPlayer("a");
    AudioManager::playUI("b");
    EXPECT_THAT(audible(), ElementsAre("music"));
    AudioManager::muteSound(false);
    AudioManager::muteBackground(true);
    EXPECT_THAT(audible(), ElementsAre("a", "b"));

    AudioManager::volumeSound(0);
    AudioManager::volumeBackground(0);
    EXPECT_THAT(audible(), ElementsAre());
    AudioManager::volumeSound(1);
    AudioManager::volumeBackground(1);
    EXPECT_THAT(audible(), ElementsAre("a", "b")) << "a volume does not unmute";
}

} // namespace
} // namespace jade
