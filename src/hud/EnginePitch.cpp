/*
 * Read returns the pitch of the rider's sound component or, without one, a pitch that Model works
 * out and m_pitch keeps between frames.
 */
#include "hud/EnginePitch.h"

#include "core/Game.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "rider/Player.h"
#include "rider/PlayerEngine.h"

namespace zorbel {

float EnginePitch::Read() {
    Player* rider = Player::instance;
    if (!rider) return 1.0f;
    // A new rider needs its own sound lookup and must not inherit the last one's pitch.
    if (m_rider.Get() != rider) {
        m_rider = rider;
        m_sound.Find(rider->gameObject());
        m_pitch = 1.0f;
    }
    if (const IPlayerSound* sound = m_sound.Get()) return Mathf::Max(0.0f, sound->EnginePitch());
    const std::uint64_t frame = Time::frameCount();
    // Without this check, several reads in one frame would ease the pitch several times.
    if (m_frame != frame) {
        m_frame = frame;
        m_pitch = Model(*rider);
    }
    return Mathf::Max(0.0f, m_pitch);
}

float EnginePitch::Model(const Player& rider) {
    // The engine sound freezes during the countdown; so does its pitch.
    const PlayerEngine* engine = rider.GetPlayerEngine();
    if (!engine || Game::Status() == GameStatus::CountDown) return m_pitch;
    if (rider.Accelerate()) {
        const float t = Mathf::InverseLerp(engine->TorqueMinSpeed, engine->TorqueMaxSpeed, engine->Speed());
        return Mathf::Lerp(engine->TorqueMinPitch, engine->TorqueMaxPitch, t);
    }
    // At 1.5 with a frame of 0.02 s, the pitch eases to 1.49.
    return Mathf::Lerp(m_pitch, 1.0f, Time::deltaTime());
}

} // namespace zorbel
