#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/RandomGenerator.h"

namespace zorbel {

class ICameraRider;
class Mesh;

/// Streaks of light rushing past the race camera at high speed, more and longer under nitro: thin lines
/// around the view, running along it, drawn as added light and depth-tested, so they pass behind the
/// traffic and the buildings. Sits on the camera's object (after the follow camera and its shake) and draws
/// through a child it makes, whose mesh it rebuilds each frame in the camera's own frame. The streaks are
/// placed by a generator of their own: the game's random numbers are left alone.
class SpeedLines : public Component {
public:
    /// Speed (metres per second) from which streaks show, and at which they are all there.
    float fromSpeed = 30.0f;
    float fullSpeed = 46.0f;
    /// Streaks at full speed, and how many more nitro adds.
    int count = 36;
    int nitroCount = 20;
    /// How bright a streak is at full strength (its alpha), and how long, in seconds of the speed.
    float brightness = 0.6f;
    float lengthSeconds = 0.09f;
    /// How quickly the streaks follow the speed (per second).
    float damp = 3.0f;

    /// 0 none, 1 full; above 1 under nitro.
    float strength() const { return m_strength; }
    /// Streaks drawn in the last frame.
    int drawn() const { return m_drawn; }

    void Start() override;
    void LateUpdate() override;

private:
    struct Streak {
        float angle;  // around the view axis
        float radius; // from it, metres
        float depth;  // ahead of the camera, metres
        float width;
    };
    ICameraRider* Rider() const;
    Streak NewStreak(float depth);
    void Rebuild(float speed);

    Ref<Component> m_riderOwner;
    ICameraRider* m_rider = nullptr;
    std::shared_ptr<Mesh> m_mesh;
    std::vector<Streak> m_streaks;
    RandomGenerator m_random{0x73706565ULL};
    float m_strength = 0.0f;
    float m_nitro = 0.0f;
    int m_drawn = 0;
};

} // namespace zorbel
