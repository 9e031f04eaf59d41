/*
 * Describes a picture as a stack of layers and turns that one description into either pixels or
 * SVG text. The factories build parts, Badge bundles them into up to four layers, and the order of
 * adding is the order of painting, back to front. Paint asks each layer for its signed distance at
 * a point and leaves the edges to ArtCanvas, while Svg has no distances to ask for and rebuilds
 * the same shapes from masks, strokes and blurs. The two paths share only the layer data, so a
 * change to what a part or layer means has to be made in both.
 */
#include "IconDesign.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace zorbel {

namespace {

// The outline and the shadow every piece of the UI art shares.
const Color INK{0.09f, 0.07f, 0.2f, 1.0f};
const Color SHADOW{0.0f, 0.0f, 0.08f, 0.4f};

// Rounds each channel to a byte and holds it in range first, so a channel is two digits and the
// text fills the 8 bytes exactly, with its end mark. INK becomes #171233. Alpha is left out: Svg
// writes it as a separate opacity.
std::string Hex(const Color& c) {
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

// Short, locale-free numbers for the SVG.
std::string Num(float v) {
    char text[32];
    // Keeps three significant digits, so 50.44 is written as 50.4. Values next to zero, which
    // cosines and sums leave behind, become a plain 0 instead of an exponent or "-0".
    std::snprintf(text, sizeof text, "%.3g", std::fabs(v) < 1e-4f ? 0.0f : v);
    return text;
}

// A part as SVG elements for a mask: white where the part (grown by `grow`) is. A polygon can only be grown
// (by a stroke), never shrunk: the designs shrink circles and boxes only.
void WritePart(std::ostream& out, const IconDesign::Part& part, float grow) {
    using Kind = IconDesign::Part::Kind;
    // A stroke lies half inside and half outside its outline, so growing by 5 takes a stroke 10
    // wide. Round joins match the rounded corners a grown distance has.
    const std::string stroke =
        grow > 0.0f ? " stroke=\"#fff\" stroke-width=\"" + Num(2.0f * grow) + "\" stroke-linejoin=\"round\""
                    : "";
    switch (part.kind) {
    case Kind::Circle:
        // The radius stops at 0, since SVG has no negative radius.
        out << "<circle cx=\"" << Num(part.a.x) << "\" cy=\"" << Num(part.a.y) << "\" r=\""
            << Num(std::max(part.size + grow, 0.0f)) << "\" fill=\"#fff\"/>";
        break;
    case Kind::Ring:
        // The part's width is already half the band, hence the doubling of both it and the growth.
        out << "<circle cx=\"" << Num(part.a.x) << "\" cy=\"" << Num(part.a.y) << "\" r=\"" << Num(part.size)
            << "\" fill=\"none\" stroke=\"#fff\" stroke-width=\"" << Num(2.0f * (part.width + grow))
            << "\"/>";
        break;
    case Kind::RoundBox: {
        // The box's b is a half size, so growth moves each side out by that amount and rounds the
        // corners further. Half sizes 13.5 by 10.8 with corner 5.4, grown by 4, give a rect 35 by
        // 29.6 with rx 9.4. A shrink must not take a half size below zero, or the limits of the
        // clamp would cross.
        const Vector2 half{part.b.x + grow, part.b.y + grow};
        const float r = std::clamp(part.size + grow, 0.0f, std::min(half.x, half.y));
        out << "<rect x=\"" << Num(part.a.x - half.x) << "\" y=\"" << Num(part.a.y - half.y) << "\" width=\""
            << Num(2.0f * half.x) << "\" height=\"" << Num(2.0f * half.y) << "\" rx=\"" << Num(r)
            << "\" fill=\"#fff\"/>";
        break;
    }
    case Kind::Segment:
        // Here size is the full thickness, so growth counts twice: 5 grown by 2 is 9.
        out << "<line x1=\"" << Num(part.a.x) << "\" y1=\"" << Num(part.a.y) << "\" x2=\"" << Num(part.b.x)
            << "\" y2=\"" << Num(part.b.y) << "\" stroke=\"#fff\" stroke-linecap=\"round\" stroke-width=\""
            << Num(std::max(part.size + 2.0f * grow, 0.0f)) << "\"/>";
        break;
    case Kind::Polygon:
        out << "<polygon points=\"";
        for (std::size_t i = 0; i < part.points.size(); ++i)
            out << (i ? " " : "") << Num(part.points[i].x) << "," << Num(part.points[i].y);
        out << "\" fill=\"#fff\"" << stroke << "/>";
        break;
    }
}

} // namespace

IconDesign::Part IconDesign::Part::Circle(Vector2 centre, float radius) {
    Part p;
    p.kind = Kind::Circle;
    p.a = centre;
    p.size = radius;
    return p;
}

IconDesign::Part IconDesign::Part::RoundBox(Vector2 centre, Vector2 half, float radius) {
    Part p;
    p.kind = Kind::RoundBox;
    p.a = centre;
    p.b = half;
    p.size = radius;
    return p;
}

IconDesign::Part IconDesign::Part::Segment(Vector2 from, Vector2 to, float thickness) {
    Part p;
    p.kind = Kind::Segment;
    p.a = from;
    p.b = to;
    p.size = thickness;
    return p;
}

IconDesign::Part IconDesign::Part::Polygon(std::vector<Vector2> points) {
    Part p;
    p.kind = Kind::Polygon;
    p.points = std::move(points);
    return p;
}

IconDesign::Part IconDesign::Part::Ring(Vector2 centre, float radius, float halfWidth) {
    Part p;
    p.kind = Kind::Ring;
    p.a = centre;
    p.size = radius;
    p.width = halfWidth;
    return p;
}

// Ring folds the circle's distance around its line: with radius 20 and half width 3, a point 22
// from the centre gives |2| - 3 = -1, which is inside.
float IconDesign::Part::Distance(Vector2 p) const {
    switch (kind) {
    case Kind::Circle:
        return ArtCanvas::Circle(p, a, size);
    case Kind::Ring:
        return std::fabs(ArtCanvas::Circle(p, a, size)) - width;
    case Kind::RoundBox:
        return ArtCanvas::RoundBox(p, a, b, size);
    case Kind::Segment:
        return ArtCanvas::Segment(p, a, b, size);
    case Kind::Polygon:
        return ArtCanvas::Polygon(p, points);
    }
    return 1e9f;
}

// Below y0 the colour stays `bottom` and beyond y1 it stays `top`. With y0 = 20 and y1 = 100, y =
// 60 is halfway. Equal ends, as in a fill given only its colours, take `bottom` and avoid a
// division by zero.
Color IconDesign::Fill::At(float y) const {
    const float t = y1 != y0 ? std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f) : 0.0f;
    return Color(bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                 bottom.b + (top.b - bottom.b) * t, bottom.a + (top.a - bottom.a) * t);
}

// Exact comparison is enough, as solid fills are made by giving the same colour twice.
bool IconDesign::Fill::solid() const {
    return bottom.r == top.r && bottom.g == top.g && bottom.b == top.b && bottom.a == top.a;
}

// Moves the point back rather than moving the parts forward. The cut uses the unmoved point, so
// `above` stays where it is whatever the offset. A layer with no parts keeps the huge starting
// distance and covers nothing.
float IconDesign::Layer::Distance(Vector2 p) const {
    const Vector2 q = p - offset;
    float d = 1e9f;
    for (const Part& part : parts)
        d = ArtCanvas::Union(d, part.Distance(q));
    return ArtCanvas::Intersect(d - grow, above - p.y);
}

void IconDesign::Badge(const std::vector<Part>& parts, const Color& top, const Color& bottom, float yBottom,
                       float yTop, float outline, bool shadow, bool gloss) {
    auto layer = [&parts](const Fill& fill, float grow) {
        Layer l;
        l.parts = parts;
        l.fill = fill;
        l.grow = grow;
        return l;
    };
    // The shadow is grown as far as the outline, so it shows around the whole badge, and drops 5
    // units because y points up.
    if (shadow) {
        Layer s = layer({SHADOW, SHADOW}, outline);
        s.offset = {0.0f, -5.0f};
        s.soft = 6.0f;
        Add(s);
    }
    Add(layer({INK, INK}, outline));
    // Badge takes the top colour first, but Fill lists the bottom one first. The ungrown body
    // hides the middle of the ink layer, leaving a rim as wide as `outline`.
    Add(layer({bottom, top, yBottom, yTop}, 0.0f));
    if (gloss) {
        // For a body from 0 to 100 the gloss starts at 55, with no opacity there and 0.45 at the
        // top, so the cut shows no edge. The growth of -4 keeps it clear of the outline.
        const float mid = yBottom + (yTop - yBottom) * 0.55f;
        Layer g = layer({Color(1, 1, 1, 0.0f), Color(1, 1, 1, 0.45f), mid, yTop}, -4.0f);
        g.above = mid;
        Add(g);
    }
}

ArtCanvas IconDesign::Paint(int side) const {
    ArtCanvas canvas(side, side);
    // At side 64 the scale is 0.5. Points are divided by it to reach design units and distances
    // multiplied by it to come back to pixels, so edges are measured in pixels at any size.
    const float scale = static_cast<float>(side) / SIDE;
    for (const Layer& layer : m_layers) {
        const ArtCanvas::Shape shape = [&layer, scale](Vector2 p) {
            return layer.Distance(p / scale) * scale;
        };
        if (layer.soft > 0.0f) {
            // A soft layer is one colour; its fade is what the alpha does.
            canvas.Glow(0, 0, side, side, shape, layer.fill.bottom, layer.soft * scale);
        } else {
            const Fill fill = layer.fill;
            canvas.Fill(0, 0, side, side, shape, [fill, scale](Vector2 p) { return fill.At(p.y / scale); });
        }
    }
    return canvas;
}

std::string IconDesign::Svg() const {
    std::ostringstream out;
    const std::string side = Num(SIDE);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side
        << "\" viewBox=\"0 0 " << side << " " << side << "\">\n"
        << "<g transform=\"matrix(1 0 0 -1 0 " << side << ")\">\n"; // the design's y points up
    // Each layer paints a rectangle through a mask of its parts, so overlapping parts make one shape, as the
    // union does when painted.
    int id = 0;
    for (const Layer& layer : m_layers) {
        ++id;
        // The square runs from -32 to 160, a margin of 32 round the design, so that blurs and
        // grown shapes aren't cut off at the design's border.
        const std::string region = "x=\"-32\" y=\"-32\" width=\"192\" height=\"192\"";
        out << "<defs>";
        if (layer.soft > 0.0f)
            out << "<filter id=\"b" << id << "\" filterUnits=\"userSpaceOnUse\" " << region
                << "><feGaussianBlur stdDeviation=\"" << Num(layer.soft * 0.35f) << "\"/></filter>";
        // The gradient is placed in design units, not relative to the painted rectangle, so y0 and
        // y1 mean what they do in Fill.
        if (!layer.fill.solid())
            out << "<linearGradient id=\"g" << id << "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\""
                << Num(layer.fill.y0) << "\" x2=\"0\" y2=\"" << Num(layer.fill.y1) << "\"><stop offset=\"0\" "
                << "stop-color=\"" << Hex(layer.fill.bottom) << "\" stop-opacity=\""
                << Num(layer.fill.bottom.a) << "\"/><stop offset=\"1\" stop-color=\"" << Hex(layer.fill.top)
                << "\" stop-opacity=\"" << Num(layer.fill.top.a) << "\"/></linearGradient>";
        // Only the parts are moved, inside the mask; the rectangle painted through it stays put,
        // as the cut does in Layer::Distance.
        out << "<mask id=\"m" << id << "\" maskUnits=\"userSpaceOnUse\" " << region
            << "><g transform=\"translate(" << Num(layer.offset.x) << " " << Num(layer.offset.y) << ")\""
            << (layer.soft > 0.0f ? " filter=\"url(#b" + std::to_string(id) + ")\"" : "") << ">";
        // A soft edge reaches about half its width beyond the shape before it has faded.
        const float grow = layer.grow + layer.soft * 0.4f;
        // With grow 5 and soft 6, each part is grown by 7.4.
        for (const Part& part : layer.parts)
            WritePart(out, part, grow);
        out << "</g></mask></defs>\n";
        // The cut is made by starting the rectangle at `above`: 60 gives a height of 100. The
        // default lies below the margin and is raised to -32, for the full 192.
        const float bottom = std::max(layer.above, -32.0f);
        out << "<rect x=\"-32\" y=\"" << Num(bottom) << "\" width=\"192\" height=\"" << Num(160.0f - bottom)
            << "\" mask=\"url(#m" << id << ")\" ";
        if (layer.fill.solid())
            out << "fill=\"" << Hex(layer.fill.bottom) << "\" fill-opacity=\"" << Num(layer.fill.bottom.a)
                << "\"";
        else
            out << "fill=\"url(#g" << id << ")\"";
        out << "/>\n";
    }
    out << "</g>\n</svg>\n";
    return out.str();
}

} // namespace zorbel
