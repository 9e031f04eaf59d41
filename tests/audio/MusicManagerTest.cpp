/*
 * Drives the event music through simulated time and checks which clip is audible, at what volume
 * and how often the source was started. Each event selects a list of clips: a single menu clip
 * loops, several take turns with a fade, and a list marked as one-shot ends after its last clip.
 * The last case adds a race playlist, because the two kinds of music silence each other.
 */
#include "AudioFixture.h"

namespace zorbel::audiotest {
namespace {

using E = MusicManager::MusicEvents;

class MusicManagerTest : public AudioGameTest {
protected:
    static MusicManager::Music Of(std::vector<std::shared_ptr<AudioClip>> clips, bool oneShoot = false) {
        MusicManager::Music m;
        m.clips = std::move(clips);
        m.oneShoot = oneShoot;
        return m;
    }
    // A source that still holds a clip but is not playing reads as silence, so the name alone
    // never counts as being heard.
    std::string Playing(MusicManager& m) {
        AudioSource* s = m.source();
        return s && s->isPlaying() && s->clip ? s->clip->name() : std::string("(silence)");
    }
};

TEST_F(MusicManagerTest, PlayingTheMusicThatIsAlreadyPlayingDoesNotRestartIt) {
    MusicManager* music = MakeMusicManager(Of({Clip("menu", 10.0)}));
    music->Play(E::Menu);
    RunFor(2.0f);
    const float at = music->source()->time();
    music->Play(E::Menu);
    // No frame runs between the two readings, so the position must match exactly; a restart would
    // have put it back at zero.
    EXPECT_EQ(music->source()->time(), at);
    EXPECT_EQ(music->source()->playCount(), 1u);
}

TEST_F(MusicManagerTest, OneClipLoopsAndSeveralChangeFadeTimeBeforeEachEnd) {
    MusicManager* music = MakeMusicManager(Of({Clip("one", 2.0)}));
    music->menuLevelMusic = Of({Clip("a", 3.0), Clip("b", 3.0)});
    music->fadeTime = 1.0f;
    music->Play(E::MenuLevel);
    // The 3 s clip with a 1 s fade begins to change at 2 s. The checks fall at 1.9 s (full
    // volume), 2.4 s (fading), 3.15 s (b at full volume) and 6.15 s (a again).
    RunFor(1.9f);
    EXPECT_EQ(Playing(*music), "a");
    EXPECT_EQ(music->source()->volume, 1.0f) << "no change before fadeTime from the end";
    RunFor(0.5f);
    EXPECT_EQ(Playing(*music), "a");
    EXPECT_LT(music->source()->volume, 1.0f) << "fading out";
    RunFor(0.75f);
    EXPECT_EQ(Playing(*music), "b");
    EXPECT_EQ(music->source()->volume, 1.0f);
    RunFor(3.0f);
    EXPECT_EQ(Playing(*music), "a") << "and round again";
    music->Stop();
    music->Play(E::Menu);
    // Counted after Play, so the 5 s that follow, more than two lengths of the 2 s clip, must pass
    // without another start.
    const auto started = music->source()->playCount();
    RunFor(5.0f);
    EXPECT_EQ(Playing(*music), "one") << "a single clip simply loops";
    EXPECT_EQ(music->source()->playCount(), started) << "without being started again";
}

TEST_F(MusicManagerTest, WithNoFadeTimeTheClipsStillChangeAtEachEnd) {
    MusicManager* music = MakeMusicManager();
    music->menuLevelMusic = Of({Clip("a", 1.0), Clip("b", 1.0)});
    // A zero fade leaves no window before the end in which to begin the change, yet b must be
    // playing 0.2 s after a's 1 s is up.
    music->fadeTime = 0.0f;
    music->Play(E::MenuLevel);
    RunFor(1.2f);
    EXPECT_EQ(Playing(*music), "b");
    EXPECT_EQ(music->source()->volume, 1.0f);
}

TEST_F(MusicManagerTest, WinAndLostPlayOnceAndAOneShotMusicEndsOnItsLastClip) {
    MusicManager* music = MakeMusicManager();
    music->winMusic = Of({Clip("win", 1.0)});
    music->lostMusic = Of({Clip("lost", 1.0)});
    music->menuStore = Of({Clip("a", 2.0), Clip("b", 2.0)}, true);
    for (E jingle : {E::Win, E::Lost}) {
        music->Play(jingle);
        // Win and Lost have one clip each, like the looping menu music above, but must not loop:
        // after 1.5 s the 1 s clip is over.
        EXPECT_FALSE(music->source()->loop);
        RunFor(1.5f);
        EXPECT_EQ(Playing(*music), "(silence)");
    }
    music->Play(E::MenuStore);
    RunFor(2.2f);
    EXPECT_EQ(Playing(*music), "b") << "faded over from the first clip before its end";
    RunFor(1.0f);
    EXPECT_EQ(Playing(*music), "(silence)") << "stopped as its last clip's end approached";
    RunFor(5.0f);
    EXPECT_EQ(Playing(*music), "(silence)") << "and stays silent";
    music->Play(E::MenuStore);
    RunFor(0.1f);
    EXPECT_EQ(Playing(*music), "a") << "until it is asked for again";
}

TEST_F(MusicManagerTest, StopEndsTheMusicAndAnyChangeUnderWay) {
    MusicManager* music = MakeMusicManager(Of({Clip("a", 3.0), Clip("b", 3.0)}));
    music->Play(E::Menu);
    // The stop comes at 2.3 s of a 3 s clip; the next 2 s run past its end, where a change left
    // pending would have started b.
    RunFor(2.3f); // fading toward b
    music->Stop();
    RunFor(2.0f);
    EXPECT_EQ(Playing(*music), "(silence)");
}

TEST_F(MusicManagerTest, AMenuMusicPausesTheRaceMusicAndTheRaceMusicStopsTheMenuMusic) {
    MusicManager* music = MakeMusicManager(Of({Clip("menu", 10.0)}));
    music->menuPause = Of({Clip("pause", 10.0)});
    MusicInLevel* playlist = MakePlaylist({Clip("track", 30.0)});
    playlist->Play();
    RunFor(1.0f);
    // Both handovers are checked with no frame in between, so they have to take effect within the
    // Play and UnPause calls themselves.
    music->Play(E::Pause);
    EXPECT_TRUE(playlist->source()->isPaused());
    EXPECT_EQ(Playing(*music), "pause");
    playlist->UnPause();
    EXPECT_TRUE(playlist->source()->isPlaying());
    EXPECT_EQ(Playing(*music), "(silence)");
}

} // namespace
} // namespace zorbel::audiotest
