#include "app/models/ModelParts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/models/MeshBuilder.h"
#include "app/models/ModelPalette.h"

namespace zorbel {

std::shared_ptr<Mesh> ModelParts::Wheel(const std::string& name, float radius, float width, const Color& hub,
                                        int segments) {
    MeshBuilder b;
    // Widen the polygon so its flats, not just its corners, sit one radius from the axle: the wheel then
    // rests on the ground exactly when the axle is one radius up.
    const float corner = radius / std::cos(3.14159265f / static_cast<float>(std::max(segments, 3)));
    b.CylinderX(Vector3::zero, corner, width, segments, ModelPalette::TYRE);
    // A rim inside the tyre's wall and a dark hub cap at its centre, both standing out a little from the
    // tyre so they read from the side.
    b.CylinderX(Vector3::zero, radius * 0.68f, width + 0.02f, 8, hub);
    b.CylinderX(Vector3::zero, radius * 0.24f, width + 0.05f, 6, ModelPalette::DARK_METAL);
    return b.Build(name);
}

std::shared_ptr<Mesh> ModelParts::Lamp(const std::string& name, const Vector3& size, const Color& color,
                                       const ModelLook& look) {
    MeshBuilder b;
    b.Box(Vector3::zero, size, ModelPalette::Light(color, look));
    return b.Build(name);
}

std::shared_ptr<Mesh> ModelParts::RoundLamp(const std::string& name, float radius, float depth,
                                            const Color& color, const ModelLook& look) {
    MeshBuilder b;
    b.CylinderZ(Vector3::zero, radius, depth, 8, ModelPalette::Light(color, look));
    return b.Build(name);
}

namespace {

constexpr int RING = 20;

// A point of a rounded rectangle (a superellipse) of half-size a x b around the y axis, in the ground plane.
Vector3 Rounded(float angle, float a, float b) {
    const float c = std::cos(angle), s = std::sin(angle);
    const auto bend = [](float v) { return std::copysign(std::sqrt(std::abs(v)), v); };
    return {bend(c) * a, 0.0f, bend(s) * b};
}

// A flat fan from `centre` to an inner ring, then a band out to an outer ring, colours blended between:
// clockwise from above is angles falling, which these loops walk.
void Fan(MeshBuilder& b, const std::vector<Vector3>& inner, const std::vector<Vector3>& outer,
         const Color& centre, const Color& innerColor, const Color& outerColor) {
    const std::size_t n = inner.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        b.Triangle(Vector3::zero, inner[j], inner[i], centre, innerColor, innerColor);
        b.Triangle(inner[i], inner[j], outer[j], innerColor, innerColor, outerColor);
        b.Triangle(inner[i], outer[j], outer[i], innerColor, outerColor, outerColor);
    }
}

Color WithAlpha(const Color& c, float alpha) {
    return Color(c.r, c.g, c.b, alpha);
}

} // namespace

std::shared_ptr<Mesh> ModelParts::ShadowBlob(const std::string& name, const Vector2& halfSize, float soft,
                                             float strength) {
    std::vector<Vector3> inner, outer;
    for (int i = 0; i < RING; ++i) {
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / RING;
        inner.push_back(Rounded(angle, halfSize.x, halfSize.y));
        outer.push_back(Rounded(angle, halfSize.x + soft, halfSize.y + soft));
    }
    MeshBuilder b;
    const Color full(1.0f, 1.0f, 1.0f, strength);
    Fan(b, inner, outer, full, WithAlpha(full, strength * 0.8f), WithAlpha(full, 0.0f));
    return b.Build(name);
}

std::shared_ptr<Mesh> ModelParts::RoundPool(const std::string& name, float radius, const Color& color) {
    std::vector<Vector3> inner, outer;
    for (int i = 0; i < RING; ++i) {
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / RING;
        inner.push_back(Vector3(std::cos(angle), 0.0f, std::sin(angle)) * (radius * 0.4f));
        outer.push_back(Vector3(std::cos(angle), 0.0f, std::sin(angle)) * radius);
    }
    MeshBuilder b;
    Fan(b, inner, outer, color, WithAlpha(color, color.a * 0.55f), WithAlpha(color, 0.0f));
    return b.Build(name);
}

std::shared_ptr<Mesh> ModelParts::LightPool(const std::string& name, float nearWidth, float farWidth,
                                            float length, const Color& color) {
    // Rows along the pool, three columns across: the middle one lit, the sides dark.
    constexpr int ROWS = 6;
    MeshBuilder b;
    const auto at = [&](int row, float side) {
        const float t = static_cast<float>(row) / ROWS;
        const float half = 0.5f * (nearWidth + (farWidth - nearWidth) * t);
        return Vector3(side * half, 0.0f, t * length);
    };
    const auto light = [&](int row) {
        const float t = static_cast<float>(row) / ROWS;
        // Rises quickly in front of the lamps, then fades out towards the far end.
        const float k = row == 0 ? 0.35f : (1.0f - t) * (1.0f - t) * 1.1f;
        return WithAlpha(color, color.a * std::min(k, 1.0f));
    };
    const Color dark = WithAlpha(color, 0.0f);
    for (int row = 0; row < ROWS; ++row) {
        const Vector3 l0 = at(row, -1.0f), c0l = at(row, -0.45f), c0r = at(row, 0.45f), r0 = at(row, 1.0f);
        const Vector3 l1 = at(row + 1, -1.0f), c1l = at(row + 1, -0.45f), c1r = at(row + 1, 0.45f),
                      r1 = at(row + 1, 1.0f);
        const Color a = light(row), c = light(row + 1);
        b.Triangle(l0, l1, c1l, dark, dark, c);
        b.Triangle(l0, c1l, c0l, dark, c, a);
        b.Triangle(c0l, c1l, c1r, a, c, c);
        b.Triangle(c0l, c1r, c0r, a, c, a);
        b.Triangle(c0r, c1r, r1, a, c, dark);
        b.Triangle(c0r, r1, r0, a, dark, dark);
    }
    return b.Build(name);
}

std::shared_ptr<Mesh> ModelParts::Halo(const std::string& name, float radius, const Color& color,
                                       bool crossed) {
    MeshBuilder b;
    const Color rim = WithAlpha(color, 0.0f);
    const Quaternion turns[] = {Quaternion::identity, Quaternion::Euler(0, 180, 0),
                                Quaternion::Euler(0, 90, 0), Quaternion::Euler(0, -90, 0),
                                Quaternion::Euler(-90, 0, 0)};
    const int faces = crossed ? 5 : 2;
    for (int f = 0; f < faces; ++f) {
        b.SetTransform(Vector3::zero, turns[f]);
        constexpr int SEGMENTS = 12;
        for (int i = 0; i < SEGMENTS; ++i) {
            const float a0 = 2.0f * 3.14159265f * static_cast<float>(i) / SEGMENTS;
            const float a1 = 2.0f * 3.14159265f * static_cast<float>(i + 1) / SEGMENTS;
            // Facing -z: clockwise seen from -z is angles rising in (x, y).
            b.Triangle(Vector3::zero, Vector3(std::cos(a0), std::sin(a0), 0.0f) * radius,
                       Vector3(std::cos(a1), std::sin(a1), 0.0f) * radius, color, rim, rim);
        }
    }
    return b.Build(name);
}

} // namespace zorbel
