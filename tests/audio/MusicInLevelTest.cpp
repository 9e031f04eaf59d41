/*
 * Runs the in-level playlist through simulated frames and reads back its audio source: which clip
 * is loaded, whether it plays or is paused, its volume and its position. A clip is already loaded
 * once the playlist is built, but sound waits for Play. The cases cover the change near each
 * track's end, pauses before and during playback, empty or partly missing lists, and random order.
 */
#include "AudioFixture.h"

namespace zorbel::audiotest {
namespace {

class MusicInLevelTest : public AudioGameTest {
protected:
    static std::string Track(const MusicInLevel& m) {
        AudioSource* s = m.source();
        return s && s->clip ? s->clip->name() : std::string("(none)");
    }
};

TEST_F(MusicInLevelTest, TracksPlayInListOrderFromTheSecondChangingOneSecondBeforeEachEnds) {
    MusicInLevel* music = MakePlaylist({Clip("t0", 3.0), Clip("t1", 3.0), Clip("t2", 3.0)});
    EXPECT_EQ(Track(*music), "t1");
    EXPECT_EQ(music->clipLength(), 3.0f);
    music->Play();
    std::vector<std::string> heard{Track(*music)};
    // Recording starts with t1, so the six expected names stand for five changes, with t2 wrapping
    // round to t0.
    for (int i = 0; i < 300; ++i) {
        Frame();
        if (heard.back() != Track(*music)) {
            heard.push_back(Track(*music));
            // The change began a second before the old track's end and took a short fade.
            EXPECT_GT(music->source()->volume, 0.99f);
        }
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"t1", "t2", "t0", "t1", "t2", "t0"}));
}

TEST_F(MusicInLevelTest, TheTrackChangeFadesBeforeTheEndAndNeverLetsTheOldTrackRunOut) {
    MusicInLevel* music = MakePlaylist({Clip("t0", 4.0), Clip("t1", 4.0)});
    music->Play();
    // On a 4 s track the change begins at 3 s, so the checks fall at 2.9 s (full volume), 3.3 s
    // (fading, still t1) and 4.0 s (t0 playing).
    RunFor(2.9f);
    EXPECT_EQ(music->source()->volume, 1.0f);
    RunFor(0.4f);
    EXPECT_LT(music->source()->volume, 1.0f) << "fading from one second before the end";
    EXPECT_EQ(Track(*music), "t1");
    RunFor(0.7f);
    EXPECT_EQ(Track(*music), "t0") << "the next track took over before the old one ended";
    EXPECT_TRUE(music->source()->isPlaying());
}

TEST_F(MusicInLevelTest, PausingBeforeTheRaceMusicStartedLeavesItSilent) {
    MusicInLevel* music = MakePlaylist({Clip("t0", 30.0), Clip("t1", 30.0)});
    music->Pause(); // the pause page during the countdown
    RunFor(0.5f);
    EXPECT_FALSE(music->source()->isPlaying());
    EXPECT_EQ(music->source()->playCount(), 0u);
    music->UnPause();
    EXPECT_FALSE(music->source()->isPlaying()) << "resuming what never started starts nothing";
    music->Play(); // the start button
    RunFor(1.0f);
    music->Pause();
    const float at = music->source()->time();
    RunFor(1.0f);
    EXPECT_EQ(music->source()->time(), at);
    music->UnPause();
    EXPECT_TRUE(music->source()->isPlaying());
}

TEST_F(MusicInLevelTest, ATrackChangeDuringAPauseWaitsPausedAtTheNextTracksStart) {
    MusicInLevel* music = MakePlaylist({Clip("t0", 2.0), Clip("t1", 2.0)});
    music->Play();
    // With 2 s tracks the fade starts at 1 s, so the pause lands 0.2 s into it. The swap to t0
    // still completes during the paused second.
    RunFor(1.2f); // the change has begun
    music->Pause();
    RunFor(1.0f);
    EXPECT_EQ(Track(*music), "t0");
    EXPECT_TRUE(music->source()->isPaused()) << "a paused game stays silent";
    music->UnPause();
    EXPECT_TRUE(music->source()->isPlaying());
}

TEST_F(MusicInLevelTest, ALevelWithoutTracksRacesInSilence) {
    // The capture has to exist before the playlist is built, because the warning is expected from
    // the building itself.
    LogCapture log;
    MusicInLevel* music = MakePlaylist({});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no music tracks"));
    music->Play();
    music->Pause();
    music->UnPause();
    RunFor(1.0f);
    EXPECT_FALSE(music->source()->isPlaying());
    MusicInLevel* missing = MakePlaylist({nullptr, Clip("real", 5.0)});
    EXPECT_EQ(Track(*missing), "real") << "a track whose file is missing leaves the list";
}

TEST_F(MusicInLevelTest, RandomOrderPicksAmongTheTracks) {
    MusicInLevel* music = MakePlaylist({Clip("t0", 1.5), Clip("t1", 1.5), Clip("t2", 1.5)}, true);
    music->Play();
    std::vector<std::string> heard;
    for (int i = 0; i < 600; ++i) {
        Frame();
        // Neighbouring repeats collapse into one entry, so only the presence of each name can be
        // checked, not the order or number of picks.
        if (heard.empty() || heard.back() != Track(*music)) heard.push_back(Track(*music));
    }
    for (const char* t : {"t0", "t1", "t2"})
        EXPECT_NE(std::find(heard.begin(), heard.end(), t), heard.end()) << t;
}

} // namespace
} // namespace zorbel::audiotest
