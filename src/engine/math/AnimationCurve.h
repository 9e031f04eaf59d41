#pragma once

#include <vector>

namespace zorbel {

/// One point of an AnimationCurve: where it is and how steeply the curve leaves and enters it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;  // slope arriving from the previous key
    float outTangent = 0.0f; // slope leaving towards the next key

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_, float inTangent_ = 0.0f, float outTangent_ = 0.0f)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    bool operator==(const Keyframe&) const = default;
};

/// A value over time made of keys joined by cubic Hermite segments: sizes over a particle's life, animated
/// transform and material values. An infinite tangent on either side makes that segment a step.
class AnimationCurve {
public:
    /// What the curve does before its first key and after its last one.
    enum class WrapMode { Clamp, Loop, PingPong };

    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// The same value from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    /// A straight line between two points.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// An S-shaped ease between two points (flat at both ends).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    /// The curve's value at time; 0 with no keys, the key's value with one.
    float Evaluate(float time) const;

    /// Inserts a key in time order and returns its index; a key already at that time is replaced.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    /// Removes the key at index (ignored when out of range).
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return m_keys; }
    int length() const { return static_cast<int>(m_keys.size()); }

    WrapMode preWrapMode() const { return m_preWrap; }
    WrapMode postWrapMode() const { return m_postWrap; }
    void SetPreWrapMode(WrapMode mode) { m_preWrap = mode; }
    void SetPostWrapMode(WrapMode mode) { m_postWrap = mode; }
    /// Both ends at once.
    void SetWrapMode(WrapMode mode) { m_preWrap = m_postWrap = mode; }

    /// Same keys and wrap modes.
    bool operator==(const AnimationCurve&) const = default;

private:
    float EvaluateInside(float time) const;

    std::vector<Keyframe> m_keys; // sorted by time
    WrapMode m_preWrap = WrapMode::Clamp;
    WrapMode m_postWrap = WrapMode::Clamp;
};

} // namespace zorbel
