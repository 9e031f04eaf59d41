/*
 * Checks how a rider's sound turns speed, torque band, throttle, road edge and race status into
 * the pitch, volume and play state of one audio channel per event. The test writes the inputs and
 * the engine's torque fields by hand, advances frames, and then reads the channels. Most cases
 * build the rider first and then start the race, since the sound model stands still during the
 * countdown. The later cases cover pause and resume, the finish, and which listener hears the
 * race.
 */
#include "audio/PlayerAudio.h"
#include "AudioFixture.h"
#include "core/Hermes.h"
#include "rider/IPlayerEngineInput.h"
#include "rider/IPlayerGround.h"
#include "rider/PlayerEngine.h"
#include "rider/SpeedScale.h"

namespace zorbel::audiotest {
namespace {

using P = PlayerAudioEvents;

/// The rider's controls and ground as the sound reads them, set by the test.
class RiderInputs : public Component, public IPlayerEngineInput, public IPlayerGround {
public:
    // The throttle starts held, so pitch follows speed unless a test lets go of it.
    bool accelerate = true;
    RoadEdge edge = RoadEdge::None;
    bool ControlsEnable() const override { return true; }
    bool Accelerate() const override { return accelerate; }
    bool Brake() const override { return false; }
    bool Nitro() const override { return false; }
    bool NitroBoost() const override { return false; }
    bool Wheelie() const override { return false; }
    bool IsFlying() const override { return false; }
    RoadEdge GetRoadEdge() const override { return edge; }
};

class PlayerAudioTest : public AudioGameTest {
protected:
    /// A rider with every channel; its speed model is held still so the test sets the band and speed.
    PlayerAudio* MakeRider(const std::string& name = "rider") {
        GameObject* go = GameObject::Create(name);
        // The scope lasts until the return, so it covers both the adding of components and the
        // filling of the clip list. Tests read the channels straight after this call, without a
        // frame in between.
        Engine::BuildScope build;
        inputs = go->AddComponent<RiderInputs>();
        engineModel = go->AddComponent<PlayerEngine>();
        engineModel->SetEnabled(false);
        auto* sound = go->AddComponent<PlayerAudio>();
        // Counting starts at 1, so the event with value 0 gets no clip.
        for (int i = 1; i < PLAYER_AUDIO_EVENT_COUNT; ++i) {
            const auto event = static_cast<P>(i);
            PlayerAudioClip entry;
            entry.audioEvent = event;
            // The crash lasts only 0.3 s so that a test can let it run out; the other clips last 2
            // s.
            entry.clip = Clip(std::string(PlayerAudioEventName(event)), event == P::Crash ? 0.3 : 2.0);
            entry.mixer = i <= 2 || event == P::EngineIdle ? "Engine" : "SFX";
            // Only these two ask for looping here. The engine, idle and wind channels are expected
            // to loop as well, without their entries saying so.
            entry.loop = event == P::Nitro || event == P::RoadEdge;
            sound->clips.push_back(entry);
        }
        return sound;
    }
    /// One torque band: speeds (already scaled), pitches and volumes.
    void Band(int index, float low, float high, float minPitch, float maxPitch, float minVolume = 0.2f,
              float maxVolume = 0.9f) {
        // The fields are written directly, and they keep these values because the engine component
        // is disabled.
        engineModel->TorqueIndex = index;
        engineModel->TorqueMinSpeed = low;
        engineModel->TorqueMaxSpeed = high;
        engineModel->TorqueMinPitch = minPitch;
        engineModel->TorqueMaxPitch = maxPitch;
        engineModel->TorqueMinVolume = minVolume;
        engineModel->TorqueMaxVolume = maxVolume;
    }
    /// The race is on, and its first frame has been heard.
    void Race() {
        // The status has to be set before the frame, or that frame would still count as one
        // outside the race and leave the model unmoved.
        Game::SetStatus(GameStatus::Playing);
        Frame();
    }
    AudioSource* Channel(PlayerAudio* sound, P event) { return sound->GetAudioSource(event); }

    RiderInputs* inputs = nullptr;
    PlayerEngine* engineModel = nullptr;
};

TEST_F(PlayerAudioTest, ChannelsAreNamedForTheirEventsAndTheEngineIdleAndWindAlwaysRunLooping) {
    PlayerAudio* sound = MakeRider();
    for (int i = 1; i < PLAYER_AUDIO_EVENT_COUNT; ++i) {
        const auto event = static_cast<P>(i);
        AudioSource* channel = Channel(sound, event);
        ASSERT_NE(channel, nullptr) << PlayerAudioEventName(event);
        EXPECT_EQ(channel->gameObject()->name(), PlayerAudioEventName(event));
        EXPECT_EQ(channel->transform()->parent(), sound->transform());
        const bool always = event == P::EngineAcceleration || event == P::EngineAcceleration2 ||
                            event == P::EngineIdle || event == P::Wind;
        EXPECT_EQ(channel->isPlaying(), always) << PlayerAudioEventName(event);
        if (always) {
            EXPECT_TRUE(channel->loop);
        }
    }
    EXPECT_EQ(Channel(sound, P::EngineAcceleration)->outputAudioMixerGroup, "Engine");
    EXPECT_EQ(Channel(sound, P::Crash)->outputAudioMixerGroup, "SFX");
    // No frame has run yet: the channels are already playing, but at zero volume until the race
    // model raises them.
    EXPECT_EQ(Channel(sound, P::EngineAcceleration)->volume, 0.0f) << "the initial volumes are applied";
    EXPECT_EQ(Channel(sound, P::Wind)->volume, 0.0f);
}

TEST_F(PlayerAudioTest, TheCountdownFreezesTheModel) {
    PlayerAudio* sound = MakeRider();
    Band(0, 0.0f, 20.0f, 0.8f, 1.4f);
    // Halfway through the 0 to 20 band the running model would give a pitch of 0.8 + 0.6 * 0.5 =
    // 1.1, so a pitch of exactly 1 shows that it did not run.
    engineModel->SetSpeed(10.0f);
    Game::SetStatus(GameStatus::CountDown);
    Frames(20);
    EXPECT_EQ(sound->EnginePitch(), 1.0f);
    EXPECT_EQ(sound->windVolume(), 0.0f);
    EXPECT_EQ(Channel(sound, P::EngineAcceleration)->volume, 0.0f);
}

TEST_F(PlayerAudioTest, TheVergeRumbleStartsOnAVergeGoesOnAcrossToTheOtherAndStopsOnTheRoad) {
    PlayerAudio* sound = MakeRider();
    Race();
    AudioSource* verge = Channel(sound, P::RoadEdge);
    inputs->edge = RoadEdge::Left;
    Frame();
    EXPECT_TRUE(verge->isPlaying());
    RunFor(0.5f);
    // About 0.5 s into a 2 s loop, so one more frame cannot wrap the position, and a larger time
    // means the sound went on.
    const float at = verge->time();
    inputs->edge = RoadEdge::Right; // straight over, never touching the road between
    Frame();
    EXPECT_EQ(verge->playCount(), 1u) << "not started again";
    EXPECT_GT(verge->time(), at);
    inputs->edge = RoadEdge::None;
    Frame();
    EXPECT_FALSE(verge->isPlaying());
}

TEST_F(PlayerAudioTest, EachChangeOfTorqueBandUpOrDownPlaysTheGearSwitchOnce) {
    PlayerAudio* sound = MakeRider();
    Race();
    // The changes are 0 to 1, 1 to 2, 2 to 3, 3 to 2 and 2 to 0, which makes five. Staying in a
    // band plays nothing, and dropping two bands at once counts as one switch.
    const int bands[] = {0, 0, 1, 1, 1, 2, 3, 3, 2, 2, 0};
    for (int band : bands) {
        engineModel->TorqueIndex = band;
        Frame();
    }
    EXPECT_EQ(Channel(sound, P::Switch)->playCount(), 5u);
}

TEST_F(PlayerAudioTest, WithTheThrottleHeldThePitchFollowsTheSpeedAcrossTheBand) {
    struct Case {
        float speed, pitch, volume;
    };
    // Band 10..20 m/s, pitch 0.8..1.4, volume between 0.2 and 0.3.
    const Case cases[] = {
        {10.0f, 0.8f, 0.2f}, {15.0f, 1.1f, 0.2f}, {17.5f, 1.25f, 0.25f}, {25.0f, 1.4f, 0.3f}};
    PlayerAudio* sound = MakeRider();
    Band(0, 10.0f, 20.0f, 0.8f, 1.4f, 0.2f, 0.3f);
    Race();
    for (const Case& c : cases) {
        engineModel->SetSpeed(c.speed);
        Frame();
        // Pitch is linear across the band and clamped at its ends: 17.5 is 0.75 of the way, so 0.8
        // + 0.6 * 0.75 = 1.25, while 25 stays at 1.4. Volume does not follow the same line, since
        // halfway up the band it is still at its minimum of 0.2.
        EXPECT_NEAR(sound->EnginePitch(), c.pitch, 1e-5f) << c.speed;
        for (P e : {P::EngineAcceleration, P::EngineAcceleration2}) {
            EXPECT_NEAR(Channel(sound, e)->pitch, c.pitch, 1e-5f) << c.speed;
            EXPECT_NEAR(Channel(sound, e)->volume, c.volume, 1e-5f) << c.speed;
        }
        // Wind is at full volume for each of these speeds, even at the bottom of the band.
        EXPECT_EQ(Channel(sound, P::Wind)->volume, 1.0f);
    }
}

TEST_F(PlayerAudioTest, LettingGoOfTheThrottleGlidesThePitchBackTowardOneByTheFrameTime) {
    // One speed lies inside the band and one above it; the expected pitches are the same, so the
    // glide must not depend on speed.
    for (float speed : {12.0f, 40.0f}) {
        // Each pass repoints the inputs and engine at the new rider, whose throttle is held again.
        PlayerAudio* sound = MakeRider();
        Band(0, 10.0f, 20.0f, 0.8f, 1.4f);
        engineModel->SetSpeed(20.0f);
        Race();
        ASSERT_NEAR(sound->EnginePitch(), 1.4f, 1e-5f);
        inputs->accelerate = false;
        engineModel->SetSpeed(speed);
        Frame(0.1f);
        // Each frame closes a share of the gap to 1 equal to the frame time: 1.4 goes to 1.36
        // after 0.1 s, then to 1.27 after another 0.25 s.
        EXPECT_NEAR(sound->EnginePitch(), 1.4f + (1.0f - 1.4f) * 0.1f, 1e-5f) << speed;
        Frame(0.25f);
        EXPECT_NEAR(sound->EnginePitch(), 1.36f + (1.0f - 1.36f) * 0.25f, 1e-5f) << speed;
        Object::Destroy(sound->gameObject());
        // A frame of zero length follows the destroy, so the old rider is dealt with before the
        // next one is built and no sound time passes.
        Frame(0.0f);
    }
}

TEST_F(PlayerAudioTest, AtIdleSpeedTheEngineFadesOutAndTheIdleInHalfTheGapInAboutOnePointFourSeconds) {
    PlayerAudio* sound = MakeRider();
    // Equal volume bounds pin the engine at 0.6, whatever the pitch, which gives the fade a known
    // start.
    Band(0, 0.0f, 20.0f, 1.0f, 2.0f, 0.6f, 0.6f);
    engineModel->SetSpeed(10.0f);
    Race();
    ASSERT_NEAR(sound->engineVolume(), 0.6f, 1e-5f);
    EXPECT_EQ(sound->idleVolume(), 0.0f);
    engineModel->SetSpeed(6.0f * SPEED_SCALE); // the idle speed itself
    // The expected values fit a pull of 0.5 per second: 70 frames of 0.02 s leave 0.99 to the
    // 70th, about 0.495, of each gap. The idle thus rises from 0 to about 0.5 on its way to 1, and
    // the engine falls from 0.6 to about 0.3 on its way to 0.
    RunFor(1.4f, 0.02f);
    EXPECT_NEAR(sound->idleVolume(), 0.5f, 0.02f);
    EXPECT_NEAR(sound->engineVolume(), 0.3f, 0.02f);
    EXPECT_NEAR(Channel(sound, P::EngineIdle)->volume, sound->idleVolume(), 1e-6f);
    engineModel->SetSpeed(10.0f);
    Frame(0.02f);
    EXPECT_EQ(sound->idleVolume(), 0.0f) << "back above idle speed the idle is gone at once";
}

TEST_F(PlayerAudioTest, ABandWithEqualBoundsGivesANumberNotADivisionByZero) {
    PlayerAudio* sound = MakeRider();
    Band(2, 20.0f, 20.0f, 0.9f, 1.3f);
    Race();
    // Dividing by the zero width would give minus infinity at 19, not-a-number at 20 and plus
    // infinity at 21, so each side of the bound needs its own check.
    for (float speed : {19.0f, 20.0f, 21.0f}) {
        engineModel->SetSpeed(speed);
        Frame();
        EXPECT_TRUE(std::isfinite(sound->EnginePitch())) << speed;
        EXPECT_GE(sound->EnginePitch(), 0.9f);
        EXPECT_LE(sound->EnginePitch(), 1.3f);
        EXPECT_TRUE(std::isfinite(Channel(sound, P::EngineAcceleration)->volume));
    }
}

TEST_F(PlayerAudioTest, ResumeLetsThePausedChannelsGoOnButNeverReplaysAFinishedOneShot) {
    PlayerAudio* sound = MakeRider();
    Race();
    sound->PlayCrashSound();
    RunFor(0.5f); // the crash (0.3 s) is over
    ASSERT_FALSE(Channel(sound, P::Crash)->isPlaying());
    sound->SetNitroSound(true);
    sound->Pause();
    EXPECT_TRUE(Channel(sound, P::EngineAcceleration)->isPaused());
    EXPECT_TRUE(Channel(sound, P::Nitro)->isPaused());
    RunFor(0.5f);
    sound->Resume();
    EXPECT_TRUE(Channel(sound, P::EngineAcceleration)->isPlaying());
    EXPECT_TRUE(Channel(sound, P::Nitro)->isPlaying());
    // Resume may only wake channels that were paused. The crash had already finished, and its play
    // count of 1 rules out a replay that ended unnoticed.
    EXPECT_FALSE(Channel(sound, P::Crash)->isPlaying());
    EXPECT_EQ(Channel(sound, P::Crash)->playCount(), 1u);
    sound->SetNitroSound(false);
    EXPECT_FALSE(Channel(sound, P::Nitro)->isPlaying());
}

TEST_F(PlayerAudioTest, TheFinishPausesEveryChannel) {
    PlayerAudio* sound = MakeRider();
    Race();
    Hermes::Broadcast(HermesEvent::LevelDone);
    // These four run throughout the race, so they are the ones playing when the broadcast arrives;
    // the pause must take effect without a further frame.
    for (P e : {P::EngineAcceleration, P::EngineAcceleration2, P::EngineIdle, P::Wind})
        EXPECT_TRUE(Channel(sound, e)->isPaused()) << PlayerAudioEventName(e);
}

TEST_F(PlayerAudioTest, TheRaceIsHeardFromTheLiveRiderUntilTheLastRiderGoes) {
    AudioManager* manager = MakeAudioManager();
    AudioListener* menu = manager->GetComponent<AudioListener>();
    Frame();
    EXPECT_EQ(audio.activeListener(), menu);
    PlayerAudio* first = MakeRider("first");
    Frame();
    EXPECT_FALSE(menu->enabled());
    // MakeRider adds no listener by name, so this one arrives along with the components it does
    // add.
    EXPECT_EQ(audio.activeListener(), first->GetComponent<AudioListener>());
    PlayerAudio* second = MakeRider("second");
    Frame();
    // Removing the older of two riders must hand hearing to the other one, not back to the menus;
    // that happens only after the second is gone too.
    Object::Destroy(first->gameObject());
    Frame();
    EXPECT_FALSE(menu->enabled()) << "a rider still races: the menus' listener stays off";
    EXPECT_EQ(audio.activeListener(), second->GetComponent<AudioListener>());
    Object::Destroy(second->gameObject());
    Frame();
    EXPECT_TRUE(menu->enabled());
    EXPECT_EQ(audio.activeListener(), menu);
}

} // namespace
} // namespace zorbel::audiotest
