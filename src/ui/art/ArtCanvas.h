#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace zorbel {

/// A small software painter for the generated UI art: shapes are signed distance functions (negative
/// inside, in pixels), painted with one pixel of anti-aliasing into an RGBA image stored bottom row first.
class ArtCanvas {
public:
    using Shape = std::function<float(Vector2)>;
    using Paint = std::function<Color(Vector2)>;

    ArtCanvas(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }
    std::vector<std::uint8_t>&& TakePixels() { return std::move(m_pixels); }

    /// Paints `shape` with `paint` over what is there, inside the window [x0, x0 + w) × [y0, y0 + h); shape
    /// and paint see coordinates relative to the window's lower-left corner.
    void Fill(int x0, int y0, int w, int h, const Shape& shape, const Paint& paint);
    /// A soft-edged fill: coverage fades over `softness` pixels outside the shape (shadows, glows).
    void Glow(int x0, int y0, int w, int h, const Shape& shape, const Color& color, float softness);

    // Shapes.
    static float Circle(Vector2 p, Vector2 centre, float radius);
    /// A rectangle with rounded corners, centred, with half sizes.
    static float RoundBox(Vector2 p, Vector2 centre, Vector2 half, float radius);
    /// A thick line from a to b.
    static float Segment(Vector2 p, Vector2 a, Vector2 b, float thickness);
    /// A closed polygon (any winding, may be concave).
    static float Polygon(Vector2 p, const std::vector<Vector2>& points);
    static float Union(float a, float b) { return a < b ? a : b; }
    static float Subtract(float a, float b) { return a > -b ? a : -b; }
    static float Intersect(float a, float b) { return a > b ? a : b; }

    /// A vertical gradient between two colours over [y0, y1].
    static Paint Vertical(const Color& bottom, const Color& top, float y0, float y1);
    static Paint Solid(const Color& color);

private:
    void Blend(int x, int y, const Color& c, float coverage);

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
};

} // namespace zorbel
