/*
 * Covers the menu side of the sound: when the menu music starts and stops, and what the two kinds
 * of mute button do. HomeAudioManager and PlayMusicEvent act on the MusicManager when their scene
 * starts and again when they are called, so the tests run a frame between creating them and
 * listening. The plain MuteButton only displays a setting, whereas UI::MuteButton changes it and
 * brings the mixer and its picture along.
 */
#include "AudioFixture.h"
#include "audio/HomeAudioManager.h"
#include "audio/MuteButton.h"
#include "audio/PlayMusicEvent.h"
#include "audio/UI/MuteButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace zorbel::audiotest {
namespace {

using E = MusicManager::MusicEvents;

class MenuAudioTest : public AudioGameTest {
protected:
    MusicManager* Music() {
        MusicManager::Music menu;
        menu.clips = {Clip("menu", 10.0)};
        MusicManager* m = MakeMusicManager(menu);
        // The garage music has a clip of its own, so the clip's name tells which event is playing.
        m->menuStore.clips = {Clip("garage", 10.0)};
        return m;
    }
    static bool Sounding(MusicManager* m) { return m->source()->isPlaying(); }
};

TEST_F(MenuAudioTest, TheFirstHomePageWaitsForItsIntroAndEveryLaterOnePlaysTheMenuMusicAtOnce) {
    MusicManager* music = Music();
    // Music is already playing when the page appears, so the silence after the frame is the page's
    // doing.
    music->Play(E::Menu);
    GameObject* first = GameObject::Create("Home");
    auto* home = first->AddComponent<HomeAudioManager>();
    Frame();
    EXPECT_FALSE(Sounding(music)) << "the intro starts it";
    home->PlayMusic();
    EXPECT_TRUE(Sounding(music));
    Object::Destroy(first);
    // Stopped by hand, so that the music heard after the next frame must have been started by the
    // second page. That page behaves unlike the first although the first is destroyed, so the
    // knowledge that a home page has been shown outlives the page.
    music->Stop();
    Frame();
    GameObject::Create("Home again")->AddComponent<HomeAudioManager>();
    Frame();
    EXPECT_TRUE(Sounding(music));
    EXPECT_EQ(music->CurrentEvent(), E::Menu);
}

TEST_F(MenuAudioTest, AMusicCueSilencesTheMenuWhenItsSceneStartsAndPlaysItsEventWhenCalled) {
    MusicManager* music = Music();
    music->Play(E::Menu);
    auto* cue = GameObject::Create("Garage")->AddComponent<PlayMusicEvent>();
    // Set before the frame in which the cue starts; the start silences the menu and leaves this
    // event for Play().
    cue->musicEvent = E::MenuStore;
    Frame();
    EXPECT_FALSE(Sounding(music));
    cue->Play();
    EXPECT_TRUE(Sounding(music));
    EXPECT_EQ(music->currentClip()->name(), "garage");
}

TEST_F(MenuAudioTest, MuteButtonsShowTheSettingOfTheirKind) {
    struct Case {
        MuteButton::MuteType type;
        bool musicMute, sfxMute, showsOn;
    };
    // The first four rows give music and effects opposite mutes, so a button reading the other
    // kind's setting would show the wrong state. In the last row a MusicIngame button shows off
    // with only the music mute set.
    const Case cases[] = {
        {MuteButton::MuteType::Music, false, true, true},
        {MuteButton::MuteType::Music, true, false, false},
        {MuteButton::MuteType::SFX, true, false, true},
        {MuteButton::MuteType::SFX, false, true, false},
        {MuteButton::MuteType::MusicIngame, true, false, false},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("mute");
        auto* button = go->AddComponent<MuteButton>();
        button->on = GameObject::Create("on", go->transform());
        button->off = GameObject::Create("off", go->transform());
        button->type = c.type;
        // The settings are written before the frame, in which the button picks them up.
        GamePrefs::SetMusicMute(c.musicMute);
        GamePrefs::SetSfxMute(c.sfxMute);
        Frame();
        EXPECT_EQ(button->on->activeSelf(), c.showsOn);
        EXPECT_EQ(button->off->activeSelf(), !c.showsOn);
        const bool setting = GamePrefs::MusicMute();
        PointerEventData click;
        button->OnPointerClick(click);
        EXPECT_EQ(GamePrefs::MusicMute(), setting) << "it only shows the setting";
    }
}

TEST_F(MenuAudioTest, TheHomePagesMusicButtonTogglesTheMusicMuteAndShowsIt) {
    MakeAudioManager();
    GamePrefs::SetMusicLevel(-20.0f);
    auto on = std::make_shared<Sprite>();
    auto off = std::make_shared<Sprite>();
    GameObject* go = GameObject::Create("music button");
    auto* image = go->AddComponent<Image>();
    UI::MuteButton* button = nullptr;
    {
        // The button wakes when the scope closes, by which time both sprites are set. The image
        // was added earlier and shows the right sprite at once, without a frame.
        Engine::BuildScope build;
        button = go->AddComponent<UI::MuteButton>();
        button->on = on;
        button->off = off;
    }
    EXPECT_EQ(image->sprite(), on);
    // One press changes three things that are checked without a frame or an UpdateMute in between:
    // the setting, the mixer parameter and the sprite. The second press must bring back the -20 dB
    // set above.
    button->Press();
    EXPECT_TRUE(GamePrefs::MusicMute());
    EXPECT_EQ(Param(AudioManager::MUSIC_VOLUME), -80.0f);
    EXPECT_EQ(image->sprite(), off);
    button->Press();
    EXPECT_FALSE(GamePrefs::MusicMute());
    EXPECT_EQ(Param(AudioManager::MUSIC_VOLUME), -20.0f);
    EXPECT_EQ(image->sprite(), on);
}

} // namespace
} // namespace zorbel::audiotest
