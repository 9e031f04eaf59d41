#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "items/GameItem.h"

namespace zorbel {

class AnimatedObject;
class Transform;

/// A coin on the road. The run's coin counter takes it (adds `money`, then sets IsAnimated); a taken coin
/// rises above the rider in the rider's own frame and shrinks away, and is switched off after
/// FLY_SECONDS or as soon as it leaves the view. Its per-frame step runs only while it is in view.
class CoinItem : public GameItem {
public:
    static const Vector3 UP;
    static const Vector3 ZERO;
    /// Longest flight of a taken coin.
    static constexpr float FLY_SECONDS = 3.0f;

    /// Coins the run gains.
    int money = 10;
    /// Rise of a taken coin, units per second in the rider's frame.
    float speed = 100.0f;

    /// Taken and flying away.
    bool IsAnimated() const { return m_isAnimated; }
    /// True on a coin not yet taken: the coin leaves with the current rider (Player::instance). False only
    /// clears the flag.
    void SetIsAnimated(bool value);
    /// As SetIsAnimated(true), following `rider` instead of the current rider.
    void Collect(Transform* rider);

    /// The pickup tag and layer, as every pickup.
    void Reset() override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnVisible();
    void OnInvisible();
    void SwitchOffCoin();
    Routine FlyAway();

    bool m_isAnimated = false;
    bool m_inView = false;
    Ref<AnimatedObject> m_animatedObject;
    Ref<Transform> m_playerTransform;
    Vector3 m_position;
    RoutineHandle m_flight;
};

} // namespace zorbel
