/*
 * Rasterises distance functions into an RGBA byte buffer. Fill and Glow sample the shape at each
 * pixel centre of a window, turn the distance into coverage and hand the colour to Blend, which
 * clips to the canvas and composites. Painting order therefore decides what ends up on top.
 */
#include "ui/art/ArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace zorbel {

// Zeroed bytes make the canvas start fully transparent.
ArtCanvas::ArtCanvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height * 4, 0) {}

void ArtCanvas::Blend(int x, int y, const Color& c, float coverage) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    std::uint8_t* px = &m_pixels[(static_cast<std::size_t>(y) * m_width + x) * 4];
    // Straight alpha "over".
    const float da = px[3] / 255.0f;
    // Half-transparent white over opaque black gives outA 0.5 + 1 × 0.5 = 1 and a colour of 0.5,
    // stored as 128.
    const float outA = a + da * (1.0f - a);
    const float src[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        const float d = px[i] / 255.0f;
        const float v = outA > 0.0f ? (src[i] * a + d * da * (1.0f - a)) / outA : 0.0f;
        px[i] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
    px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(outA, 0.0f, 1.0f) * 255.0f));
}

void ArtCanvas::Fill(int x0, int y0, int w, int h, const Shape& shape, const Paint& paint) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Vector2 p{x + 0.5f, y + 0.5f};
            const float d = shape(p);
            // A pixel centre on the edge gets half coverage; half a pixel further in it is full,
            // half a pixel out it is none.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage > 0.0f) Blend(x0 + x, y0 + y, paint(p), coverage);
        }
}

void ArtCanvas::Glow(int x0, int y0, int w, int h, const Shape& shape, const Color& color, float softness) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float d = shape(Vector2(x + 0.5f, y + 0.5f));
            // Smoothstep eases the linear fade: t = 0.25 becomes about 0.16.
            const float t = d <= 0.0f ? 1.0f : std::max(0.0f, 1.0f - d / softness);
            if (t > 0.0f) Blend(x0 + x, y0 + y, color, t * t * (3.0f - 2.0f * t));
        }
}

float ArtCanvas::Circle(Vector2 p, Vector2 c, float r) {
    return (p - c).magnitude() - r;
}

float ArtCanvas::RoundBox(Vector2 p, Vector2 c, Vector2 half, float r) {
    // Measures to a box shrunk by r, then takes r off again, which rounds the corners.
    const float qx = std::fabs(p.x - c.x) - half.x + r, qy = std::fabs(p.y - c.y) - half.y + r;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float ArtCanvas::Segment(Vector2 p, Vector2 a, Vector2 b, float thickness) {
    const Vector2 pa = p - a, ba = b - a;
    const float len = Vector2::Dot(ba, ba);
    // A zero-length segment becomes a round dot at a.
    const float h = len > 0.0f ? std::clamp(Vector2::Dot(pa, ba) / len, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * h).magnitude() - thickness * 0.5f;
}

float ArtCanvas::Polygon(Vector2 p, const std::vector<Vector2>& v) {
    if (v.size() < 3) return 1e9f;
    // Distances stay squared until the single root at the end.
    float d = Vector2::Dot(p - v[0], p - v[0]);
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vector2 e = v[j] - v[i], w = p - v[i];
        const float len = Vector2::Dot(e, e);
        const float t = len > 0.0f ? std::clamp(Vector2::Dot(w, e) / len, 0.0f, 1.0f) : 0.0f;
        const Vector2 b = w - e * t;
        d = std::min(d, Vector2::Dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        // Each edge crossed by a ray from p flips the side, which is why winding does not matter.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

ArtCanvas::Paint ArtCanvas::Vertical(const Color& bottom, const Color& top, float y0, float y1) {
    return [=](Vector2 p) {
        const float t = y1 != y0 ? std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f) : 0.0f;
        return Color(bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                     bottom.b + (top.b - bottom.b) * t, bottom.a + (top.a - bottom.a) * t);
    };
}

ArtCanvas::Paint ArtCanvas::Solid(const Color& color) {
    return [color](Vector2) { return color; };
}

} // namespace zorbel
