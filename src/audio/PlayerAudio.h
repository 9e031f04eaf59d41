#pragma once

#include <array>
#include <string>
#include <vector>

#include "audio/PlayerAudioClip.h"
#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"
#include "rider/IPlayerSound.h"
#include "rider/RiderPart.h"
#include "road/RoadEdge.h"

namespace zorbel {

class AudioListener;
class AudioSource;
class IPlayerEngineInput;
class IPlayerGround;
class PlayerEngine;

/// The motorcycle's own sound: up to ten channels made for the rider when it appears (engine, idle, wind,
/// nitro, crash, gear switch, verge, brake, top speed), driven each frame from the speed model and the ground
/// follower. It also makes the rider the place the race is heard from.
///
/// The engine's pitch follows the speed within the current torque band while the throttle is held and
/// glides back to 1 when it is let go; each band change plays the gear switch once; at idle speed the engine
/// fades out and the idle fades in. Nothing moves during the countdown.
class PlayerAudio : public Component, public IPlayerSound {
public:
    /// Table speed below which the engine idles (scaled like every table speed).
    float minSpeed = 6.0f;
    /// Not used by the sound model.
    float maxSpeed = 80.0f;
    std::vector<PlayerAudioClip> clips;
    /// Posted when the rider knocks a loose prop.
    std::string physicItemEvent = "rider_prop";

    PlayerAudio() = default;
    PlayerAudio(const PlayerAudio& other);

    void Play(PlayerAudioEvents event);
    void Stop(PlayerAudioEvents event);
    /// The channel of that event, or null.
    AudioSource* GetAudioSource(PlayerAudioEvents event) const;
    /// Holds every channel; Resume lets those that were held go on (a sound that had finished stays
    /// finished).
    void Pause();
    void Resume();
    /// Switches every channel off.
    void DisableAll();
    /// Pause and Resume for the live rider, for callers that may run without one (the pause page, the HUD's
    /// pause and resume): they do nothing then.
    static void PauseRider();
    static void ResumeRider();

    float EnginePitch() const override;
    void CallPhysicItemEvent() override;
    void PlayCrashSound() override;
    void SetNitroSound(bool on) override;
    void PostAudioEvent(const std::string& event) override;

    float engineVolume() const { return m_engineVolume; }
    float idleVolume() const { return m_idleVolume; }
    float windVolume() const { return m_windVolume; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct LiveTag;
    /// Riders whose sound is alive: the menus' listener comes back only when the last one goes.
    static constexpr ContextValue<int, LiveTag> s_live{0};

    void CreateChannels();
    void Apply();
    static std::size_t Slot(PlayerAudioEvents event) { return static_cast<std::size_t>(event); }

    float m_minSpeed = 0.0f;
    int m_lastIndex = 0;
    RoadEdge m_roadEdgeStatus = RoadEdge::None;
    float m_enginePitch = 1.0f;
    float m_engineVolume = 0.0f;
    float m_idleVolume = 0.0f;
    float m_windVolume = 0.0f;
    std::array<Ref<AudioSource>, PLAYER_AUDIO_EVENT_COUNT> m_channels;
    Ref<AudioListener> m_playerAudioListener;
    Ref<PlayerEngine> m_engine;
    RiderPart<IPlayerGround> m_ground;
    RiderPart<IPlayerEngineInput> m_input;
    bool m_counted = false;
};

} // namespace zorbel
