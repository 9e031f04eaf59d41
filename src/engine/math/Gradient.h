#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace zorbel {

/// A colour stop of a Gradient (its alpha is ignored: alpha has its own keys).
struct GradientColorKey {
    Color color = Color::white;
    float time = 0.0f; // 0..1

    bool operator==(const GradientColorKey&) const = default;
};

/// An alpha stop of a Gradient.
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f; // 0..1

    bool operator==(const GradientAlphaKey&) const = default;
};

/// A colour over 0..1 (a particle's life, an animation's progress): colour and alpha blend between their own
/// keys, so fading out never needs the colours repeated. With no keys it is opaque white.
class Gradient {
public:
    /// Blend interpolates between keys; Fixed holds each key's colour until the next key.
    enum class Mode { Blend, Fixed };

    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             Mode mode = Mode::Blend);

    /// From one colour (its alpha included) to another over 0..1.
    static Gradient Between(const Color& from, const Color& to);

    /// Replaces the keys; each list is sorted by time, times are clamped to 0..1.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    /// The colour at time (clamped to 0..1).
    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& colorKeys() const { return m_colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_alphaKeys; }
    Mode mode() const { return m_mode; }
    void SetMode(Mode mode) { m_mode = mode; }

    /// Same keys and mode.
    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientColorKey> m_colorKeys; // sorted by time
    std::vector<GradientAlphaKey> m_alphaKeys; // sorted by time
    Mode m_mode = Mode::Blend;
};

} // namespace zorbel
