#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"

namespace zorbel {

class GameObject;
class RectTransform;

/// A stream of coin pictures flying along a cubic Bézier curve over the page: while it plays a coin starts
/// every 1/`rate` seconds and flies for 1/`speed` seconds; after Stop the coins in the air land, then it
/// stops by itself.
class StatsAnimationCoins : public Component {
public:
    /// One coin in the air: its object and its place along the curve (0 to 1).
    struct AnimatedObject {
        Ref<GameObject> object;
        float time = 0.0f;
    };

    /// The four control points: the curve leaves A towards B and lands on D coming from C.
    Ref<RectTransform> pointA, pointB, pointC, pointD;
    /// The coin picture copied for every coin (kept inactive).
    Ref<GameObject> coin;
    /// Curve parameter per second of each coin.
    float speed = 3.0f;
    /// Coins started per second.
    float rate = 3.0f;
    /// Uniform scale of each coin.
    float scale = 50.0f;

    /// The point of the cubic Bézier curve of a, b, c, d at t.
    static Vector2 Bezier(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d, float t);

    void Play();
    /// No more new coins; those in the air land.
    void Stop();
    bool running() const { return m_active; }
    bool stopped() const { return m_stop; }
    const std::vector<AnimatedObject>& animatedObjects() const { return m_animatedObjects; }
    /// The control points in this object's own units (origin at its pivot), as last read.
    const std::array<Vector2, 4>& points() const { return m_points; }

    void Awake() override;
    void Update() override;

private:
    void ReadPoints();
    void Launch();

    static constexpr std::size_t CAPACITY = 1000;

    std::array<Vector2, 4> m_points{};
    std::vector<AnimatedObject> m_animatedObjects;
    bool m_active = false;
    bool m_stop = false;
    float m_time = 0.0f;
};

} // namespace zorbel
