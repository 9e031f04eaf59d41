#pragma once

#include "engine/Component.h"
#include "engine/math/Color.h"

namespace zorbel {

/// A directional light, like the sun: it shines along its transform's forward axis with a colour and an
/// intensity. The renderer lights the scene with the first enabled one.
class Light : public Component {
public:
    Light() = default;
    Light(const Light& other) : Component(other), m_color(other.m_color), m_intensity(other.m_intensity) {}

    const Color& color() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    float intensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    void Awake() override;

private:
    Color m_color = Color::white;
    float m_intensity = 1.0f;
};

} // namespace zorbel
