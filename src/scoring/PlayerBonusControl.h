#pragma once

#include <vector>

#include "core/Timer.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "rider/IRiderBonus.h"
#include "scoring/ITrafficView.h"
#include "scoring/ScoringRider.h"

namespace zorbel {

class Collider;
class GameObject;

/// Watches the traffic around the rider and announces overtakes (a vehicle that goes from ahead of the
/// rider to behind it) and close overtakes (the same, inside a box around the rider) on the bus.
class PlayerBonusControl : public Component, public IRiderBonus {
public:
    /// The rider must be faster than this for overtakes to count.
    float minSpeed = 30.0f;
    /// Seconds of time bonus announced with each close overtake.
    float bonusTime = 1.3f;
    /// Cap of bonusMultiply.
    int maxBonusMultiply = 10;
    /// Size of the close-overtake box, in multiples of the rider's capsule radius.
    float detectDistance = 3.5f;
    /// Period of the pause after a crash.
    float delayCallParticle = 0.5f;
    /// Delay of the close-overtake effect after the last close overtake.
    float durationTimeCrahs = 2.0f;
    /// Seconds after the last bonus at which the multiplier falls back to 0.
    float maxBonusTime = 3.0f;
    /// The bonus multiplier the race display shows.
    int bonusMultiply = 0;

    /// Grows the multiplier (capped) and restarts its countdown.
    void AddBonus(int count);
    /// Forgets every vehicle counted so far and pauses the detection for delayCallParticle seconds.
    void Clear();

    bool DetectionPaused() const { return m_disableBonus; }
    /// Switched off while the rider blinks after a crash.
    void SetBonusEnabled(bool enabled) override { SetEnabled(enabled); }
    const Vector3& DetectExtents() const { return m_detectDistance; }

    PlayerBonusControl() = default;
    /// Copies the tunables only (for rider templates); the copy makes its own timers and lists when it wakes.
    PlayerBonusControl(const PlayerBonusControl& other);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static constexpr int BUFFER_SIZE = 100;
    static constexpr int LIST_CAPACITY = 50;

    void PlayParticle();
    void DisableBonus();
    void SpawnerOnRemove(GameObject* vehicle);
    void CheckTime();
    std::vector<Collider*> NearbyEnemies(const Vector3& position, const Quaternion& rotation) const;
    void CloseOvertakes(const Vector3& position, const Quaternion& rotation, const Vector3& forward,
                        bool countable);
    void Overtakes(const Vector3& position, const Vector3& forward, bool countable);

    ScoringRider m_rider;
    Timer m_particleTimer{2.0f, true};
    Timer m_disableBonusTimer{0.5f, true};
    std::vector<Ref<Collider>> m_nerbyEnemis;
    std::vector<Ref<GameObject>> m_backEnemis;
    float m_time = 0.0f;
    bool m_disableBonus = false;
    int m_mask = 0;
    Vector3 m_detectDistance = Vector3::one;
    Ref<Component> m_trafficOwner;
    ITrafficView* m_traffic = nullptr;
};

} // namespace zorbel
