/*
 * Gives a rider its own set of sound channels and mixes the engine, idle and wind ones from the
 * engine's state. Awake builds a child object with an AudioSource for each usable entry in clips
 * and moves the listening from the menus' listener to one on the rider. Update then works out
 * pitch and volumes into members, and Apply copies them to the sources. The other channels are
 * started and stopped by event through Play and Stop. s_live counts the riders alive, so that the
 * last one to go gives the listening back to the menus.
 */
#include "audio/PlayerAudio.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "core/Game.h"
#include "core/Hermes.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "rider/IPlayerEngineInput.h"
#include "rider/IPlayerGround.h"
#include "rider/Player.h"
#include "rider/PlayerEngine.h"
#include "rider/SpeedScale.h"

namespace zorbel {

namespace {

float Lerp(float a, float b, float t) {
    // The clamp lets a long frame's step land on b but not pass it.
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// Where the speed lies in the band, 0 to 1; a band with equal bounds has no inside to lie in.
float InBand(float low, float high, float speed) {
    // Equal bounds of 20 give 0 at speed 19 and 1 at speed 20, with no division by zero.
    if (!(high > low)) return speed >= high ? 1.0f : 0.0f;
    return std::clamp((speed - low) / (high - low), 0.0f, 1.0f);
}

// The channels that always run, looping, whatever the table says.
bool AlwaysOn(PlayerAudioEvents event) {
    return event == PlayerAudioEvents::EngineAcceleration ||
           event == PlayerAudioEvents::EngineAcceleration2 || event == PlayerAudioEvents::EngineIdle ||
           event == PlayerAudioEvents::Wind;
}

AudioListener* MenuListener() {
    AudioManager* manager = AudioManager::instnace;
    return manager ? manager->GetComponent<AudioListener>() : nullptr;
}

} // namespace

// Copies the settings only. Members not named here are default-initialised, so a copy does not
// take over the original's channel sources; its own Awake creates them.
PlayerAudio::PlayerAudio(const PlayerAudio& other)
    : Component(other), IPlayerSound(other), minSpeed(other.minSpeed), maxSpeed(other.maxSpeed),
      clips(other.clips), physicItemEvent(other.physicItemEvent) {}

void PlayerAudio::Awake() {
    m_engine = GetComponent<PlayerEngine>();
    m_ground.Find(gameObject());
    m_input.Find(gameObject());
    m_roadEdgeStatus = RoadEdge::None;
    CreateChannels();
    m_enginePitch = 1.0f;
    m_engineVolume = m_idleVolume = m_windVolume = 0.0f;
    m_minSpeed = minSpeed * SPEED_SCALE;
    Keep(Hermes::Subscribe(HermesEvent::LevelDone, Hermes::Callback::From<&PlayerAudio::Pause>(this)));
    // The race is heard from the rider from now on.
    if (AudioListener* menu = MenuListener()) menu->SetEnabled(false);
    // CreateChannels has already started the channels that always run. This sets their volumes to
    // the zeros above in the same call, and so has to come after it.
    Apply();
    m_playerAudioListener = gameObject()->AddComponent<AudioListener>();
    // m_counted records that this rider is in the count, so OnDestroy takes off only what Awake
    // added.
    s_live = s_live + 1;
    m_counted = true;
}

void PlayerAudio::CreateChannels() {
    for (const PlayerAudioClip& entry : clips) {
        const std::string_view name = PlayerAudioEventName(entry.audioEvent);
        // An entry without an event or a name gets no channel; calls for that event then find no
        // source and do nothing.
        if (entry.audioEvent == PlayerAudioEvents::None || name.empty()) continue;
        GameObject* channel = GameObject::Create(std::string(name), transform());
        auto* source = channel->AddComponent<AudioSource>();
        source->clip = entry.clip;
        source->outputAudioMixerGroup = entry.mixer;
        source->loop = entry.loop || AlwaysOn(entry.audioEvent);
        source->playOnAwake = false;
        m_channels[Slot(entry.audioEvent)] = source;
        if (entry.playInAwake || AlwaysOn(entry.audioEvent)) source->Play();
    }
}

void PlayerAudio::OnDestroy() {
    if (AudioListener* own = m_playerAudioListener.Get()) {
        own->SetEnabled(false);
        Destroy(own);
    }
    if (!m_counted) return;
    m_counted = false;
    // With two riders the first to go brings the count from 2 to 1 and the menus' listener stays
    // off; the second brings it to 0 and turns it on.
    s_live = std::max(0, s_live - 1);
    // Another rider may still be racing: the menus' listener must not take over from its one.
    if (s_live == 0)
        if (AudioListener* menu = MenuListener()) menu->SetEnabled(true);
}

AudioSource* PlayerAudio::GetAudioSource(PlayerAudioEvents event) const {
    const auto i = static_cast<std::int32_t>(event);
    // The range check comes before the conversion to an index, so a value outside the table gives
    // null, which Play and Stop take as nothing to do.
    if (i <= 0 || i >= PLAYER_AUDIO_EVENT_COUNT) return nullptr;
    return m_channels[static_cast<std::size_t>(i)].Get();
}

void PlayerAudio::Play(PlayerAudioEvents event) {
    if (AudioSource* source = GetAudioSource(event)) source->Play();
}

void PlayerAudio::Stop(PlayerAudioEvents event) {
    if (AudioSource* source = GetAudioSource(event)) source->Stop();
}

void PlayerAudio::Pause() {
    for (const Ref<AudioSource>& channel : m_channels)
        if (AudioSource* source = channel.Get()) source->Pause();
}

void PlayerAudio::Resume() {
    for (const Ref<AudioSource>& channel : m_channels)
        if (AudioSource* source = channel.Get()) source->UnPause();
}

void PlayerAudio::PauseRider() {
    if (Player* rider = Player::instance)
        if (auto* sound = rider->GetComponent<PlayerAudio>()) sound->Pause();
}

void PlayerAudio::ResumeRider() {
    if (Player* rider = Player::instance)
        if (auto* sound = rider->GetComponent<PlayerAudio>()) sound->Resume();
}

void PlayerAudio::DisableAll() {
    for (const Ref<AudioSource>& channel : m_channels)
        if (AudioSource* source = channel.Get()) source->SetEnabled(false);
}

float PlayerAudio::EnginePitch() const {
    return std::max(0.0f, m_enginePitch);
}

void PlayerAudio::CallPhysicItemEvent() {
    AudioEvents::Post(physicItemEvent, gameObject());
}

void PlayerAudio::PlayCrashSound() {
    Play(PlayerAudioEvents::Crash);
}

void PlayerAudio::SetNitroSound(bool on) {
    if (on)
        Play(PlayerAudioEvents::Nitro);
    else
        Stop(PlayerAudioEvents::Nitro);
}

void PlayerAudio::PostAudioEvent(const std::string& event) {
    AudioEvents::Post(event, gameObject());
}

void PlayerAudio::Update() {
    // During the countdown pitch and volumes stay as they last were, which for a new rider means
    // the zero volumes from Awake.
    if (Game::Status() == GameStatus::CountDown) return;
    PlayerEngine* engine = m_engine.Get();
    if (!engine) return;
    const float dt = Time::deltaTime();

    const IPlayerGround* ground = m_ground.Get();
    const RoadEdge edge = ground ? ground->GetRoadEdge() : RoadEdge::None;
    // Acts only when the edge changes, so the rumble is not stopped or started anew each frame.
    if (edge != m_roadEdgeStatus) {
        if (edge == RoadEdge::None) {
            Stop(PlayerAudioEvents::RoadEdge);
        } else {
            // From one verge straight onto the other the rumble goes on rather than starting again.
            AudioSource* verge = GetAudioSource(PlayerAudioEvents::RoadEdge);
            if (verge && !verge->isPlaying()) verge->Play();
        }
        m_roadEdgeStatus = edge;
    }

    // Any difference counts, so a shift down sounds the same as a shift up.
    if (engine->TorqueIndex != m_lastIndex) {
        m_lastIndex = engine->TorqueIndex;
        Play(PlayerAudioEvents::Switch);
    }

    const float speed = engine->Speed();
    const float t = InBand(engine->TorqueMinSpeed, engine->TorqueMaxSpeed, speed);
    const IPlayerEngineInput* input = m_input.Get();
    // On the throttle the pitch follows the speed within the gear's band: speed 20 in a band of 10
    // to 30 gives t 0.5, and pitches of 0.8 to 1.6 then give 1.2. Off the throttle it drifts back
    // towards 1, in a frame of 0.02 seconds from 1.6 to 1.588.
    if (input && input->Accelerate())
        m_enginePitch = Lerp(engine->TorqueMinPitch, engine->TorqueMaxPitch, t);
    else
        m_enginePitch = Lerp(m_enginePitch, 1.0f, dt);

    m_windVolume = 1.0f;
    if (speed > m_minSpeed) {
        // The idle sound goes almost at once: a frame of 0.02 seconds gives a factor of 1 and
        // silences it in one step. Below the minimum speed it returns slowly, by 1% of the
        // remaining way in such a frame.
        m_idleVolume = Lerp(m_idleVolume, 0.0f, dt * 50.0f);
        // As written, so a band whose bounds cross still gives its lower bound.
        const float raised = m_enginePitch - 1.0f;
        // The volume comes from how far the pitch lies above 1. With bounds of 0.3 and 0.8, a
        // pitch of 1.2 gives 0.3, 1.5 gives 0.5 and 2 gives 0.8.
        m_engineVolume = raised < engine->TorqueMinVolume   ? engine->TorqueMinVolume
                         : raised > engine->TorqueMaxVolume ? engine->TorqueMaxVolume
                                                            : raised;
    } else {
        m_idleVolume = Lerp(m_idleVolume, 1.0f, dt * 0.5f);
        m_engineVolume = Lerp(m_engineVolume, 0.0f, dt * 0.5f);
    }
    Apply();
}

// Both acceleration channels get the same volume and pitch; wind and idle get a volume only. A
// channel the rider's table lacks is passed over.
void PlayerAudio::Apply() {
    for (PlayerAudioEvents e :
         {PlayerAudioEvents::EngineAcceleration, PlayerAudioEvents::EngineAcceleration2})
        if (AudioSource* source = GetAudioSource(e)) {
            source->volume = m_engineVolume;
            source->pitch = m_enginePitch;
        }
    if (AudioSource* wind = GetAudioSource(PlayerAudioEvents::Wind)) wind->volume = m_windVolume;
    if (AudioSource* idle = GetAudioSource(PlayerAudioEvents::EngineIdle)) idle->volume = m_idleVolume;
}

} // namespace zorbel
