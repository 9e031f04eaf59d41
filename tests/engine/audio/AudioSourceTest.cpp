/*
 * Drives audio sources and listeners frame by frame on the null backend, where time passes without
 * any mixing. Each test makes a source through the fixture, changes its fields or its object, and
 * runs frames so the system can carry the change to the voice. The outcome is then read from the
 * source, from the system's counters, or from the parameters the backend was last given. Changes
 * to gain, position and listener need a frame before they are checked, while Play, Pause and Stop
 * show at once.
 */
#include "AudioFixture.h"

namespace zorbel::enginetest {
namespace {

using AudioSourceTest = AudioTest;

TEST_F(AudioSourceTest, AOneShotPlaysToItsEndAndThenGivesItsVoiceBack) {
    AudioSource* source = MakeSource(Tone("beep", 440, 0.5));
    source->Play();
    ASSERT_TRUE(source->isPlaying());
    Frames(15); // 0.25 s
    EXPECT_NEAR(source->time(), 0.25f, 0.01f);
    EXPECT_EQ(audio.stats().voices, 1);
    // 15 + 18 = 33 frames are 0.55 s, just beyond the 0.5 s clip.
    Frames(18); // past the end
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(source->voice(), 0u);
    EXPECT_EQ(audio.stats().voices, 0);
}

TEST_F(AudioSourceTest, ALoopWrapsAndPitchPlaysItFaster) {
    AudioSource* source = MakeSource(Tone("hum", 100, 0.5));
    source->loop = true;
    source->pitch = 2.0f;
    source->Play();
    Frames(21); // 0.35 s at double speed: 0.7 s of clip, wrapped to 0.2
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 0.02f);
}

TEST_F(AudioSourceTest, UnPauseGoesOnFromThePauseButNeverReplaysAFinishedSound) {
    AudioSource* source = MakeSource(Tone("beep", 440, 0.5));
    source->Play();
    Frames(6);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    const float held = source->time();
    // A full second, twice the length of the clip, so a sound that had kept running would have
    // ended by now.
    Frames(60);
    EXPECT_EQ(source->time(), held) << "a paused sound keeps its place";
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // Six frames used 0.1 s before the pause, which leaves 0.4 s or 24 frames; 40 are sure to pass
    // the end.
    Frames(40);
    ASSERT_FALSE(source->isPlaying());
    source->UnPause();
    Frame();
    EXPECT_FALSE(source->isPlaying()) << "the finished one-shot stays finished";
    source->Play();
    EXPECT_TRUE(source->isPlaying()) << "Play starts it again";
}

TEST_F(AudioSourceTest, SwitchingASourceOffStopsItAndPlayOnAwakeStartsItWhenSwitchedOn) {
    AudioSource* source = MakeSource(Tone("engine", 80, 0.5));
    source->loop = true;
    source->playOnAwake = true;
    // playOnAwake was set after the component had been added, so the source is switched off and on
    // again to be enabled with the flag in place.
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "a switched-off source does not play";
    source->SetEnabled(true);
    ASSERT_TRUE(source->isPlaying());
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "its object going inactive stops it too";
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "and it won't play on an inactive object";
}

TEST_F(AudioSourceTest, TheBackendHearsVolumeTimesTheGroupsOwnLevels) {
    AudioSource* source = MakeSource(Tone("engine", 80, 1.0), "Engine");
    source->loop = true;
    source->volume = 0.5f;
    source->Play();
    Frame();
    EXPECT_NEAR(Heard(source)->gain, 0.5f, 1e-6f);
    audio.mixer().SetFloat("SFX Volume", -6.0f); // the Engine group sits under SFX
    Frame();
    // Engine has no level of its own, so the gain is 0.5 * 0.501, about 0.251.
    EXPECT_NEAR(Heard(source)->gain, 0.5f * std::pow(10.0f, -6.0f / 20.0f), 1e-5f);
    audio.mixer().SetFloat("SFX Volume", -80.0f);
    Frame();
    EXPECT_EQ(Heard(source)->gain, 0.0f) << "-80 dB is silence, not a faint sound";
}

TEST_F(AudioSourceTest, ASpatialSourceIsPlacedAtItsObjectAndSilentBeyondItsReach) {
    AudioSource* source = MakeSource(Tone("horn", 300, 1.0));
    source->spatial = true;
    source->maxDistance = 50.0f;
    source->loop = true;
    source->transform()->SetPosition({3, 0, 10});
    source->Play();
    Frame();
    EXPECT_TRUE(VecNear(Heard(source)->position, {3, 0, 10}));
    EXPECT_TRUE(Heard(source)->spatial);
    EXPECT_GT(Heard(source)->gain, 0.0f);
    // Moving 0.5 along z within one 1/60 s frame is a speed of 30 per second. The frame before has
    // to run first, as it supplies the position the move is measured from.
    source->transform()->SetPosition({3, 0, 10.5f});
    Frame();
    EXPECT_NEAR(Heard(source)->velocity.z, 0.5f / FRAME, 0.1f)
        << "the move this frame gives the Doppler speed";
    // This puts the source past its maxDistance of 50. The step of 59.5 would come to 3570 per
    // second if it were taken as movement.
    source->transform()->SetPosition({3, 0, 70});
    Frame();
    EXPECT_EQ(Heard(source)->gain, 0.0f);
    EXPECT_EQ(Heard(source)->velocity.z, 0.0f)
        << "a jump of 60 m in a frame is no speed to shift the pitch by";
}

TEST_F(AudioSourceTest, ADestroyedSourceStopsAndLeavesNothingBehind) {
    AudioSource* source = MakeSource(Tone("engine", 80, 1.0));
    source->loop = true;
    source->Play();
    Frame();
    // Proves a voice was really held, without which the zero after the destroy would show nothing.
    ASSERT_EQ(null().liveVoices(), 1);
    Object::Destroy(source->gameObject());
    Frames(2);
    EXPECT_EQ(audio.stats().voices, 0);
}

TEST_F(AudioSourceTest, WhenNoVoiceIsLeftASoundIsRefusedAndCounted) {
    // The backend is swapped for one with two voices before any source plays, so the third Play in
    // the loop is the one to be refused.
    audio.SetBackend(std::make_unique<NullAudioBackend>(2));
    std::shared_ptr<AudioClip> clip = Tone("beep", 440, 1.0);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 3; ++i) {
        sources.push_back(MakeSource(clip));
        sources.back()->Play();
    }
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_TRUE(sources[1]->isPlaying());
    EXPECT_FALSE(sources[2]->isPlaying());
    EXPECT_EQ(audio.stats().voicesRefused, 1);
    // No frame runs between Stop and Play: the voice has to be free as soon as Stop returns.
    sources[0]->Stop();
    sources[2]->Play();
    EXPECT_TRUE(sources[2]->isPlaying()) << "a stopped sound's voice is free again";
}

TEST_F(AudioSourceTest, TheLastListenerSwitchedOnIsHeardThroughAndSwitchingItOffHandsBack) {
    GameObject* menu = GameObject::Create("menu ears");
    menu->transform()->SetPosition({1, 0, 0});
    auto* first = menu->AddComponent<AudioListener>();
    GameObject* rider = GameObject::Create("rider ears");
    rider->transform()->SetPosition({0, 0, 50});
    auto* second = rider->AddComponent<AudioListener>();
    // Both listeners are on, and the one added later wins; the frame hands its position to the
    // backend.
    Frame();
    EXPECT_EQ(audio.activeListener(), second);
    EXPECT_TRUE(VecNear(null().listenerPosition(), {0, 0, 50}));
    second->SetEnabled(false);
    Frame();
    EXPECT_EQ(audio.activeListener(), first);
    EXPECT_TRUE(VecNear(null().listenerPosition(), {1, 0, 0}));
    // Switched on again so that it is the active listener when destroyed. The hand-back below is
    // then due to the destruction and not to the earlier switching off.
    second->SetEnabled(true);
    Object::Destroy(rider);
    Frame();
    EXPECT_EQ(audio.activeListener(), first) << "a destroyed listener leaves the list";
}

} // namespace
} // namespace zorbel::enginetest
