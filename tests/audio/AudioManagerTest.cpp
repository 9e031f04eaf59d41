/*
 * Follows the player's volume settings from GamePrefs through AudioManager into the mixer, where
 * the tests read them back as decibels. Two kinds of mute meet here: the settings, which belong to
 * the player, and the temporary mutes that pages switch on and off through static calls. The
 * temporary ones must change the mixer alone, and lifting one must lead back to whatever the
 * settings say. The last tests cover what outlives a race and what happens when a second manager
 * appears.
 */
#include "AudioFixture.h"
#include "audio/InGameAudio.h"

namespace zorbel::audiotest {
namespace {

using AudioManagerTest = AudioGameTest;

TEST_F(AudioManagerTest, TheFourParametersFollowTheSettingsAndEachMuteSilencesItsOwn) {
    struct Case {
        bool musicMute, ingameMute, sfxMute;
        float music, ingame, sfx, ui;
    };
    // A muted parameter reads -80 dB. The effects mute takes the interface down with it, so the
    // last row has -80 for both sfx and ui, while the two music mutes work apart from each other.
    const Case cases[] = {
        {false, false, false, -20.0f, -20.0f, -30.0f, -30.0f},
        {true, false, false, -80.0f, -20.0f, -30.0f, -30.0f},
        {false, true, false, -20.0f, -80.0f, -30.0f, -30.0f},
        {false, false, true, -20.0f, -20.0f, -80.0f, -80.0f},
    };
    MakeAudioManager();
    GamePrefs::SetMusicLevel(-20.0f);
    GamePrefs::SetSfxLevel(-30.0f);
    for (const Case& c : cases) {
        GamePrefs::SetMusicMute(c.musicMute);
        GamePrefs::SetMusicIngameMute(c.ingameMute);
        GamePrefs::SetSfxMute(c.sfxMute);
        AudioManager::UpdateMute();
        EXPECT_EQ(Param(AudioManager::MUSIC_VOLUME), c.music);
        EXPECT_EQ(Param(AudioManager::MUSIC_INGAME_VOLUME), c.ingame);
        EXPECT_EQ(Param(AudioManager::SFX_VOLUME), c.sfx);
        EXPECT_EQ(Param(AudioManager::UI_VOLUME), c.ui);
    }
}

TEST_F(AudioManagerTest, MutingEffectsLeavesTheInterfaceAndUnmutingReturnsToTheSetting) {
    MakeAudioManager();
    GamePrefs::SetSfxLevel(-12.0f);
    AudioManager::UpdateMute();
    AudioManager::MuteSFX();
    EXPECT_EQ(Param(AudioManager::SFX_VOLUME), -80.0f);
    EXPECT_EQ(Param(AudioManager::UI_VOLUME), -12.0f) << "interface sounds stay";
    AudioManager::UnMuteSFX();
    EXPECT_EQ(Param(AudioManager::SFX_VOLUME), -12.0f);
    // With the setting itself muted, UnMuteSFX has to return to -80 dB and not to the stored level
    // of -12.
    GamePrefs::SetSfxMute(true);
    AudioManager::MuteSFX();
    AudioManager::UnMuteSFX();
    EXPECT_EQ(Param(AudioManager::SFX_VOLUME), -80.0f) << "the player's own mute holds";
    AudioManager::MuteMusic();
    EXPECT_EQ(Param(AudioManager::MUSIC_VOLUME), -80.0f);
    AudioManager::UnMuteMusic();
    // No test value was set for the music, so the expected one is read from the record.
    EXPECT_EQ(Param(AudioManager::MUSIC_VOLUME), GamePrefs::MusicLevel());
}

TEST_F(AudioManagerTest, ThePagesMutingAndUnmutingInAnyOrderNeverTouchTheSettings) {
    MakeAudioManager();
    GamePrefs::SetSfxLevel(-10.0f);
    GamePrefs::SetMusicLevel(-14.0f);
    // A copy by value, so later writes to the record show up as a difference.
    const AudioData before = prefs->gameData->audio;
    // Death page, results page, the race's pages going: each order they may come and go in.
    const std::vector<std::vector<void (*)()>> orders = {
        {AudioManager::MuteSFX, AudioManager::MuteSFX, AudioManager::UnMuteSFX, AudioManager::UnMuteMusic},
        {AudioManager::MuteSFX, AudioManager::UnMuteSFX, AudioManager::MuteMusic, AudioManager::UnMuteSFX,
         AudioManager::UnMuteMusic},
        {AudioManager::MuteMusic, AudioManager::MuteSFX, AudioManager::UpdateMute, AudioManager::UnMuteMusic,
         AudioManager::UnMuteSFX},
    };
    for (const auto& order : orders) {
        for (auto step : order)
            step();
        EXPECT_EQ(prefs->gameData->audio, before);
        EXPECT_EQ(Param(AudioManager::SFX_VOLUME), -10.0f);
        EXPECT_EQ(Param(AudioManager::MUSIC_VOLUME), -14.0f);
    }
}

TEST_F(AudioManagerTest, ARaceStartsWithThePlayersVolumesWhateverTheLastRacesPagesLeftMuted) {
    MakeAudioManager();
    GamePrefs::SetSfxLevel(-10.0f);
    AudioManager::UpdateMute();
    GameObject* race = GameObject::Create("race");
    race->AddComponent<InGameAudio>();
    AudioManager::MuteSFX(); // the death page
    Object::Destroy(race);   // the race goes and unmutes...
    // The frame lets the destruction take effect; the volume is back without a call to UnMuteSFX
    // in the test.
    Frame();
    EXPECT_EQ(Param(AudioManager::SFX_VOLUME), -10.0f);
    AudioManager::MuteSFX(); // ...but a results page that outlived it muted again and never came back
    GameObject::Create("next race")->AddComponent<InGameAudio>();
    EXPECT_EQ(Param(AudioManager::SFX_VOLUME), -10.0f) << "the next race is heard";
    EXPECT_FALSE(GamePrefs::SfxMute());
}

TEST_F(AudioManagerTest, ASecondManagerGoesAndTheFirstKeepsTheListenerTheMenusAreHeardThrough) {
    AudioManager* first = MakeAudioManager();
    // A Ref reads as null once its object is destroyed, which a plain pointer would not, so the
    // check after the frame can tell that the second manager is gone.
    Ref<AudioManager> second = MakeAudioManager();
    Frame();
    EXPECT_EQ(AudioManager::instnace.Get(), first);
    EXPECT_FALSE(second.Get()) << "the second destroys its own object";
    EXPECT_EQ(audio.activeListener(), first->GetComponent<AudioListener>());
}

} // namespace
} // namespace zorbel::audiotest
