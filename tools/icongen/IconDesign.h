#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "ui/art/ArtCanvas.h"

namespace zorbel {

/// A picture made of a few shapes in a 128 x 128 design space (y up), in the house style of the UI art:
/// painted at any pixel size through ArtCanvas, or written as SVG with the same shapes, so the desktop's
/// icons of every size come from one drawing.
class IconDesign {
public:
    static constexpr float SIDE = 128.0f;

    /// One shape of a layer. Distances are in design units, negative inside.
    struct Part {
        enum class Kind { Circle, RoundBox, Segment, Polygon, Ring };
        Kind kind = Kind::Circle;
        Vector2 a;          // centre (circle, box, ring), first end (segment)
        Vector2 b;          // half size (box), second end (segment)
        float size = 0.0f;  // radius (circle, ring), corner radius (box), thickness (segment)
        float width = 0.0f; // a ring's half width
        std::vector<Vector2> points;

        static Part Circle(Vector2 centre, float radius);
        static Part RoundBox(Vector2 centre, Vector2 half, float radius);
        static Part Segment(Vector2 from, Vector2 to, float thickness);
        static Part Polygon(std::vector<Vector2> points);
        /// The band of `halfWidth` either side of a circle.
        static Part Ring(Vector2 centre, float radius, float halfWidth);

        float Distance(Vector2 p) const;
    };

    /// A solid colour (bottom == top) or a vertical gradient from `bottom` at y0 to `top` at y1.
    struct Fill {
        Color bottom;
        Color top;
        float y0 = 0.0f;
        float y1 = 0.0f;
        Color At(float y) const;
        bool solid() const;
    };

    /// The union of its parts, grown by `grow`, moved by `offset`, cut to what lies above `above`, filled;
    /// with `soft` > 0 the edge fades out over that many units instead (shadows and glows).
    struct Layer {
        std::vector<Part> parts;
        Fill fill;
        float grow = 0.0f;
        Vector2 offset;
        float above = -SIDE;
        float soft = 0.0f;
        float Distance(Vector2 p) const;
    };

    void Add(Layer layer) { m_layers.push_back(std::move(layer)); }
    /// The UI art's badge: a soft drop shadow, an ink outline, a gradient body and a gloss over its top.
    void Badge(const std::vector<Part>& parts, const Color& top, const Color& bottom, float yBottom,
               float yTop, float outline, bool shadow = true, bool gloss = true);
    const std::vector<Layer>& layers() const { return m_layers; }

    /// Paints the design into a `side` x `side` canvas (bottom row first).
    ArtCanvas Paint(int side) const;
    /// The same design as an SVG document of `SIDE` x `SIDE` units.
    std::string Svg() const;

private:
    std::vector<Layer> m_layers;
};

} // namespace zorbel
