#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/math/AnimationCurve.h"

namespace zorbel {

/// One animated value: which object (a path relative to the animator's, "" for itself) and which property.
///
/// Properties: "localPosition.x|y|z", "localEulerAngles.x|y|z", "localScale.x|y|z", "active" (above 0.5 means
/// on), "material.<colour>.r|g|b|a" (e.g. "material._Color.a") and "material.<float>" on the object's
/// renderer.
struct AnimationCurveBinding {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

/// Shared animation data: curves over `length` seconds, played once or looped, with events along the way.
class AnimationClip {
public:
    enum class WrapMode { Once, Loop };

    AnimationClip() = default;
    explicit AnimationClip(std::string name, float length = 1.0f, WrapMode wrap = WrapMode::Once)
        : m_name(std::move(name)), m_length(length), m_wrap(wrap) {}

    const std::string& name() const { return m_name; }
    float length() const { return m_length; }
    void SetLength(float seconds) { m_length = seconds; }
    WrapMode wrapMode() const { return m_wrap; }
    void SetWrapMode(WrapMode wrap) { m_wrap = wrap; }
    bool isLooping() const { return m_wrap == WrapMode::Loop; }

    void SetCurve(std::string path, std::string property, AnimationCurve curve);
    const std::vector<AnimationCurveBinding>& curves() const { return m_curves; }

    /// Adds an event, kept in time order.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return m_events; }

private:
    std::string m_name;
    float m_length = 1.0f;
    WrapMode m_wrap = WrapMode::Once;
    std::vector<AnimationCurveBinding> m_curves;
    std::vector<AnimationEvent> m_events; // sorted by time
};

} // namespace zorbel
