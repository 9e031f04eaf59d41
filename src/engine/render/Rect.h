#pragma once

#include <ostream>

namespace zorbel {

/// An axis-aligned rectangle: x, y of its lower-left corner, then width and height. Screen rectangles are in
/// pixels from the bottom-left of the screen; texture rectangles in 0..1 from the bottom-left of the image.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr bool Contains(float px, float py) const {
        return px >= x && px < xMax() && py >= y && py < yMax();
    }
};

constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ')';
}

} // namespace zorbel
