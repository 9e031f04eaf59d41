/*
 * Paints the sprites of the UI sheet one after another and records where each went. For each
 * piece, PaintAll takes a cell from Shelf, wraps it in a Painter and runs that piece's recipe,
 * which combines distance functions and fills them back to front. Recipes work in coordinates
 * local to their cell, so they don't depend on the sheet position. The order of the add calls
 * decides the layout, so inserting or resizing a piece shifts those after it.
 */
#include "ui/art/UiArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/math/Mathf.h"

namespace zorbel {

namespace {

using Shape = ArtCanvas::Shape;

const Color INK{0.09f, 0.07f, 0.2f, 1.0f}; // the outline every piece shares
const Color SHADOW{0.0f, 0.0f, 0.08f, 0.4f};

struct Hue {
    Color top, bottom;
};
const Hue ORANGE{{1.0f, 0.78f, 0.25f}, {0.97f, 0.42f, 0.04f}};
const Hue GREEN{{0.62f, 0.97f, 0.32f}, {0.12f, 0.68f, 0.2f}};
const Hue BLUE{{0.4f, 0.85f, 1.0f}, {0.1f, 0.42f, 0.95f}};
const Hue RED{{1.0f, 0.48f, 0.5f}, {0.86f, 0.1f, 0.22f}};
const Hue GOLD{{1.0f, 0.95f, 0.45f}, {0.96f, 0.62f, 0.05f}};
const Hue PURPLE{{0.85f, 0.6f, 1.0f}, {0.5f, 0.18f, 0.9f}};
const Hue WHITE{{1.0f, 1.0f, 1.0f}, {0.84f, 0.87f, 0.95f}};
const Hue BONE{{1.0f, 0.98f, 0.9f}, {0.8f, 0.78f, 0.72f}};
const Hue STEEL{{0.86f, 0.9f, 0.96f}, {0.45f, 0.5f, 0.62f}};

// Scales the colour channels and keeps alpha: the orange top (1.0, 0.78, 0.25) times 0.85 becomes
// (0.85, 0.663, 0.2125).
Color Darker(const Color& c, float k) {
    return Color(c.r * k, c.g * k, c.b * k, c.a);
}

// Samples the shape at p - by, which shifts it by +by: a circle centred at (64, 64) and moved by
// (0, -5) has its centre at (64, 59). The shape is captured by value, so the result may outlive
// its source.
Shape Moved(const Shape& s, Vector2 by) {
    return [s, by](Vector2 p) { return s(p - by); };
}

// Subtracting from the distance pushes the edge outwards by that many pixels and rounds off sharp
// outer corners. A later gradient or fill isn't affected, just the silhouette.
Shape Grown(const Shape& s, float by) {
    return [s, by](Vector2 p) { return s(p) - by; };
}

// The house style: soft drop shadow, thick ink outline, a vertical gradient body and a gloss over the top.
struct Painter {
    // The canvas is borrowed, and x0, y0, w and h are the cell of one sprite. A painter lasts for
    // one add call.
    ArtCanvas& canvas;
    int x0, y0, w, h;

    // Paints shadow, ink, body and gloss in that order, each over the last. yBottom and yTop are
    // the span of the gradient and should follow the body's own extent, as in the coin: centre 64
    // and radius 50 give 14 to 114. When a shape moves, move them with it.
    void Badge(const Shape& shape, const Hue& hue, float outline = 6.0f, bool shadow = true,
               bool gloss = true, float yBottom = 0.0f, float yTop = -1.0f) {
        // A negative yTop, the default, stands for the full height of the cell.
        if (yTop < 0.0f) yTop = static_cast<float>(h);
        // Built from the outlined silhouette, so the shadow shows outside the ink, 5 px lower and
        // fading over 6 px.
        if (shadow) canvas.Glow(x0, y0, w, h, Moved(Grown(shape, outline), {0.0f, -5.0f}), SHADOW, 6.0f);
        // The ink is a full silhouette, not a ring; the body painted on it next leaves a rim
        // `outline` pixels wide.
        canvas.Fill(x0, y0, w, h, Grown(shape, outline), ArtCanvas::Solid(INK));
        canvas.Fill(x0, y0, w, h, shape, ArtCanvas::Vertical(hue.bottom, hue.top, yBottom, yTop));
        if (gloss) {
            // The gloss starts 55% of the way up: for a span of 14 to 114 that is y = 69.
            const float mid = yBottom + (yTop - yBottom) * 0.55f;
            // The shape shrunk by 4 px, cut to the part above mid, where mid - p.y is negative.
            // The white then rises from clear at mid to 45% at the top, so the cut itself doesn't
            // show.
            const Shape top = [shape, mid](Vector2 p) {
                return ArtCanvas::Intersect(shape(p) + 4.0f, mid - p.y);
            };
            canvas.Fill(x0, y0, w, h, top,
                        ArtCanvas::Vertical(Color(1, 1, 1, 0.0f), Color(1, 1, 1, 0.45f), mid, yTop));
        }
    }
    void Detail(const Shape& shape, const Color& color) {
        canvas.Fill(x0, y0, w, h, shape, ArtCanvas::Solid(color));
    }
};

// Returns 2 * points corners, alternating between the outer and inner radius and 180 / points
// degrees apart. The first is an outer tip at `turn`, which is straight up by default: Star(C, 27,
// 12, 5) begins at (64, 91) and steps by 36 degrees.
std::vector<Vector2> Star(Vector2 c, float outer, float inner, int points, float turn = 90.0f) {
    std::vector<Vector2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = (turn + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * Mathf::Deg2Rad;
        const float r = i % 2 == 0 ? outer : inner;
        v.emplace_back(c.x + std::cos(a) * r, c.y + std::sin(a) * r);
    }
    return v;
}

// Turns the points counter-clockwise about c, with y pointing up. The list is taken by value, so
// the caller's copy stays as it was. The arrow's tip (112, 64) turned by 90 degrees about (64, 64)
// lands on (64, 112).
std::vector<Vector2> Rotated(std::vector<Vector2> v, Vector2 c, float degrees) {
    const float a = degrees * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
    for (Vector2& p : v) {
        const Vector2 d = p - c;
        p = Vector2(c.x + d.x * cs - d.y * sn, c.y + d.x * sn + d.y * cs);
    }
    return v;
}

// The shape owns its points, so it can be built from a temporary list and still be called later.
Shape Poly(std::vector<Vector2> v) {
    return [v = std::move(v)](Vector2 p) { return ArtCanvas::Polygon(p, v); };
}

// Sheet layout: shelves filled left to right, bottom to top, with a gap so mip-maps don't bleed.
struct Shelf {
    // Set from the canvas; x and y are the lower-left corner of the next free place, and rowHeight
    // is the tallest piece in the current row.
    int width;
    int x = 0, y = 0, rowHeight = 0;
    static constexpr int GAP = 6;
    // Starts a new row when the piece would pass the right edge. With a width of 2048, "white"
    // takes x = 0 to 8, the first round button starts at 14 and the first pill at 196. The width
    // of a piece must not exceed the sheet's. Height isn't tracked against the canvas, so the
    // sheet must be tall enough for all rows.
    Rect Take(int w, int h) {
        if (x + w > width) {
            x = 0;
            y += rowHeight + GAP;
            rowHeight = 0;
        }
        const Rect r(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                     static_cast<float>(h));
        x += w + GAP;
        rowHeight = std::max(rowHeight, h);
        return r;
    }
};

} // namespace

std::vector<UiArt::Piece> UiArt::PaintAll(ArtCanvas& canvas) {
    std::vector<Piece> pieces;
    Shelf shelf{canvas.width()};
    // Reserves the cell, paints it at once and records the piece. Because the recipe runs before
    // add returns, the lambdas below may capture locals and loop variables by reference.
    auto add = [&](const std::string& name, int w, int h, const Vector4& border,
                   const std::function<void(Painter&)>& paint) {
        const Rect r = shelf.Take(w, h);
        Painter painter{canvas, static_cast<int>(r.x), static_cast<int>(r.y), w, h};
        paint(painter);
        pieces.push_back({name, r, border});
    };

    // A white square for plain rectangles, so they batch with everything else.
    add("white", 8, 8, Vector4(), [](Painter& p) { p.Detail([](Vector2) { return -10.0f; }, Color::white); });

    // These names become part of the sprite names, such as "button_round_orange" and
    // "button_pill_red_pressed", so renaming one changes what callers must ask the atlas for.
    const std::pair<const char*, Hue> hues[] = {
        {"orange", ORANGE}, {"green", GREEN}, {"blue", BLUE}, {"red", RED}};
    for (const auto& [hueName, hue] : hues) {
        for (bool pressed : {false, true}) {
            const std::string suffix = std::string(hueName) + (pressed ? "_pressed" : "");
            // Round button, 176 px: the ball sits up, pressed it sits down with no shadow and darker.
            add("button_round_" + suffix, 176, 176, Vector4(), [&](Painter& p) {
                // Both states use the same cell size, so swapping sprites doesn't move the layout.
                // At rest the ball spans y = 20 to 164, its ink 13 to 171, and the shadow reaches
                // down to 2; pressed, the ball drops by 8.
                const Vector2 c{88.0f, pressed ? 84.0f : 92.0f};
                const Hue h2 = pressed ? Hue{Darker(hue.top, 0.85f), Darker(hue.bottom, 0.8f)} : hue;
                p.Badge([c](Vector2 q) { return ArtCanvas::Circle(q, c, 72.0f); }, h2, 7.0f, !pressed, true,
                        c.y - 72.0f, c.y + 72.0f);
            });
            // Pill button, nine-sliced: 256 x 128 with a 60 px border.
            add("button_pill_" + suffix, 256, 128, Vector4(60, 60, 60, 60), [&](Painter& p) {
                const Vector2 c{128.0f, pressed ? 60.0f : 66.0f};
                const Hue h2 = pressed ? Hue{Darker(hue.top, 0.85f), Darker(hue.bottom, 0.8f)} : hue;
                p.Badge(
                    [c](Vector2 q) {
                        // The corner radius equals half the height, so both ends are half circles.
                        return ArtCanvas::RoundBox(q, c, {112.0f, 46.0f}, 46.0f);
                    },
                    h2, 7.0f, !pressed, true, c.y - 46.0f, c.y + 46.0f);
            });
        }
    }

    // Panels: a dark glassy one for pages, a light one for cards.
    add("panel", 128, 128, Vector4(44, 44, 44, 44), [](Painter& p) {
        const Shape s = [](Vector2 q) { return ArtCanvas::RoundBox(q, {64, 64}, {56, 56}, 30.0f); };
        // The blue fill covers the whole silhouette, not just the 4 px rim. The body over it has
        // an alpha of 0.9, so a little of that blue shows through. The corners end at 8 + 30 = 38,
        // inside the 44 px border, so slicing leaves them undistorted.
        p.canvas.Fill(p.x0, p.y0, p.w, p.h, Grown(s, 4.0f),
                      ArtCanvas::Solid(Color(0.45f, 0.62f, 1.0f, 0.95f)));
        p.canvas.Fill(
            p.x0, p.y0, p.w, p.h, s,
            ArtCanvas::Vertical(Color(0.06f, 0.07f, 0.22f, 0.9f), Color(0.16f, 0.2f, 0.46f, 0.9f), 8, 120));
    });
    add("panel_light", 128, 128, Vector4(44, 44, 44, 44), [](Painter& p) {
        p.Badge(
            [](Vector2 q) {
                // Centre 66 and half size 52 give the 14 and 118 passed as the gradient's span.
                // The shape sits 2 px above the middle of the cell, which leaves more room below
                // for the shadow.
                return ArtCanvas::RoundBox(q, {64, 66}, {52, 52}, 26.0f);
            },
            WHITE, 5.0f, true, false, 14, 118);
    });

    // Bars: a trough frame (sliced) and a white fill the image colours.
    add("bar_frame", 256, 64, Vector4(30, 30, 30, 30), [](Painter& p) {
        const Shape s = [](Vector2 q) { return ArtCanvas::RoundBox(q, {128, 32}, {118, 22}, 22.0f); };
        p.canvas.Fill(p.x0, p.y0, p.w, p.h, Grown(s, 5.0f), ArtCanvas::Solid(INK));
        // Lighter at the bottom than at the top, the reverse of the Badge hues, which makes the
        // trough look sunken.
        p.canvas.Fill(p.x0, p.y0, p.w, p.h, s,
                      ArtCanvas::Vertical(Color(0.2f, 0.2f, 0.36f), Color(0.05f, 0.05f, 0.14f), 10, 54));
    });
    add("bar_fill", 256, 40, Vector4(20, 20, 20, 20), [](Painter& p) {
        // The rounded ends run from x = 2 to 20, which is exactly the 20 px border, so slicing
        // stretches the straight part alone.
        const Shape s = [](Vector2 q) { return ArtCanvas::RoundBox(q, {128, 20}, {126, 18}, 18.0f); };
        p.canvas.Fill(p.x0, p.y0, p.w, p.h, s,
                      ArtCanvas::Vertical(Color(0.72f, 0.72f, 0.75f), Color::white, 2, 38));
        p.canvas.Fill(
            p.x0, p.y0, p.w, p.h,
            [](Vector2 q) {
                // A thin highlight from y = 25 to 33, in the upper half of the bar.
                return ArtCanvas::RoundBox(q, {128, 29}, {116, 4}, 4.0f);
            },
            ArtCanvas::Solid(Color(1, 1, 1, 0.6f)));
    });

    // Toggle, slider knob, dial ring, glow.
    add("checkbox", 96, 96, Vector4(), [](Painter& p) {
        p.Badge(
            [](Vector2 q) {
                return ArtCanvas::RoundBox(q, {48, 50}, {36, 36}, 14.0f);
            },
            WHITE, 6.0f, true, false, 14, 86);
    });
    add("slider_knob", 96, 96, Vector4(), [](Painter& p) {
        p.Badge(
            [](Vector2 q) {
                return ArtCanvas::Circle(q, {48, 50}, 36.0f);
            },
            WHITE, 6.0f, true, true, 14, 86);
    });
    add("dial_ring", 192, 192, Vector4(), [](Painter& p) {
        p.Detail(
            [](Vector2 q) {
                // Taking the absolute distance and subtracting 14 turns the circle's edge into a
                // band 28 px wide, with radii from 64 to 92. That leaves 4 px clear to the edge of
                // the cell.
                return std::fabs(ArtCanvas::Circle(q, {96, 96}, 78.0f)) - 14.0f;
            },
            Color::white);
    });
    add("glow", 128, 128, Vector4(), [](Painter& p) {
        p.canvas.Glow(
            p.x0, p.y0, p.w, p.h,
            [](Vector2 q) {
                // A small core of radius 10 with a fade of 52 ends at radius 62, just before the
                // cell's edge at 64, so the glow isn't cut off square.
                return ArtCanvas::Circle(q, {64, 64}, 10.0f);
            },
            Color(1, 1, 1, 0.9f), 52.0f);
    });

    // Focus ring: a bright rounded outline with a soft glow, sliced so it fits around a pill or a ball.
    add("focus_ring", 128, 128, Vector4(64, 64, 64, 64), [](Painter& p) {
        // With a half size and radius of 50 the box is a circle, and the band covers radii 46 to
        // 54. The glow adds 10 and ends at 64, the edge of the cell. The 64 px borders meet in the
        // middle, so each corner slice holds a quarter of the ring.
        const Shape ring = [](Vector2 q) {
            return std::fabs(ArtCanvas::RoundBox(q, {64, 64}, {50, 50}, 50.0f)) - 4.0f;
        };
        p.canvas.Glow(p.x0, p.y0, p.w, p.h, ring, Color(1, 1, 1, 0.6f), 10.0f);
        p.canvas.Fill(p.x0, p.y0, p.w, p.h, ring, ArtCanvas::Solid(Color::white));
    });

    // Icons, 128 px each.
    const Vector2 C{64.0f, 64.0f};
    add("icon_coin", 128, 128, Vector4(), [&](Painter& p) {
        p.Badge([C](Vector2 q) { return ArtCanvas::Circle(q, C, 50.0f); }, GOLD, 6.0f, true, true, 14, 114);
        // An engraved ring around radius 39, 5 px wide, by the same absolute-distance trick as the
        // dial ring.
        p.Detail([C](Vector2 q) { return std::fabs(ArtCanvas::Circle(q, C, 39.0f)) - 2.5f; },
                 Color(0.8f, 0.45f, 0.0f, 0.9f));
        p.Detail(Poly(Star(C, 27.0f, 12.0f, 5)), Color(0.85f, 0.5f, 0.02f));
    });
    add("icon_skull", 128, 128, Vector4(), [&](Painter& p) {
        // Cranium and jaw are joined into one shape before painting, so the ink runs around both
        // and no line is drawn where they overlap. Other compound icons below do the same.
        const Shape head = [](Vector2 q) {
            return ArtCanvas::Union(ArtCanvas::Circle(q, {64, 74}, 42.0f),
                                    ArtCanvas::RoundBox(q, {64, 36}, {26, 22}, 10.0f));
        };
        p.Badge(head, BONE, 6.0f, true, true, 14, 116);
        p.Detail(
            [](Vector2 q) {
                return ArtCanvas::Union(ArtCanvas::Circle(q, {47, 70}, 13.0f),
                                        ArtCanvas::Circle(q, {81, 70}, 13.0f));
            },
            INK);
        p.Detail(Poly({{64, 56}, {57, 44}, {71, 44}}), INK);
        for (float x : {52.0f, 64.0f, 76.0f})
            p.Detail([x](Vector2 q) { return ArtCanvas::Segment(q, {x, 18}, {x, 30}, 4.0f); }, INK);
    });
    add("icon_health", 128, 128, Vector4(), [&](Painter& p) {
        // Two lobes and a triangle pointing down, joined so that the outline follows the whole
        // heart.
        const Shape heart = [](Vector2 q) {
            const float lobes = ArtCanvas::Union(ArtCanvas::Circle(q, {44, 78}, 25.0f),
                                                 ArtCanvas::Circle(q, {84, 78}, 25.0f));
            return ArtCanvas::Union(lobes, ArtCanvas::Polygon(q, {{21, 72}, {107, 72}, {64, 20}}));
        };
        p.Badge(heart, RED, 6.0f, true, true, 20, 104);
        // Two crossing bars form the plus; the white is opaque, so their overlap doesn't show.
        p.Detail([](Vector2 q) { return ArtCanvas::RoundBox(q, {64, 66}, {6, 20}, 3.0f); }, Color::white);
        p.Detail([](Vector2 q) { return ArtCanvas::RoundBox(q, {64, 66}, {20, 6}, 3.0f); }, Color::white);
    });
    add("icon_nitro", 128, 128, Vector4(), [&](Painter& p) {
        const Shape flame = [](Vector2 q) {
            return ArtCanvas::Union(ArtCanvas::Circle(q, {64, 46}, 32.0f),
                                    ArtCanvas::Polygon(q, {{33, 52}, {95, 52}, {70, 118}, {60, 92}}));
        };
        p.Badge(flame, BLUE, 6.0f, true, true, 14, 118);
        p.Detail(
            [](Vector2 q) {
                return ArtCanvas::Union(ArtCanvas::Circle(q, {64, 42}, 16.0f),
                                        ArtCanvas::Polygon(q, {{49, 46}, {79, 46}, {66, 82}}));
            },
            Color(0.85f, 0.97f, 1.0f));
    });
    add("icon_shield", 128, 128, Vector4(), [&](Painter& p) {
        // Growing the polygon by 4 px rounds its corners.
        const Shape shield =
            Grown(Poly({{28, 100}, {64, 112}, {100, 100}, {96, 56}, {64, 18}, {32, 56}}), 4.0f);
        p.Badge(shield, GREEN, 6.0f, true, true, 14, 116);
        // A 30% white layer over the half right of x = 64 gives the shield a lit side and a centre
        // ridge.
        p.Detail(Poly({{64, 104}, {64, 26}, {90, 58}, {93, 96}}), Color(1, 1, 1, 0.3f));
        p.Detail(Poly(Star({64, 66}, 20.0f, 9.0f, 5)), Color::white);
    });
    add("icon_godhand", 128, 128, Vector4(), [&](Painter& p) {
        const Shape hand = [](Vector2 q) {
            float d = ArtCanvas::RoundBox(q, {62, 44}, {28, 26}, 12.0f);
            const float tops[4] = {92, 100, 98, 88};
            for (int i = 0; i < 4; ++i) {
                // Four fingers at x = 42, 55.5, 69 and 82.5, each rising from the palm at y = 50
                // to its own height; the thumb is joined on afterwards.
                const float x = 42.0f + 13.5f * static_cast<float>(i);
                d = ArtCanvas::Union(d, ArtCanvas::Segment(q, {x, 50}, {x, tops[i]}, 13.0f));
            }
            return ArtCanvas::Union(d, ArtCanvas::Segment(q, {38, 40}, {20, 66}, 14.0f));
        };
        // The glow takes the place of the shadow, which is why Badge gets false for it. It must
        // come first, or it would tint the hand.
        p.canvas.Glow(p.x0, p.y0, p.w, p.h, hand, Color(1.0f, 0.95f, 0.5f, 0.5f), 14.0f);
        p.Badge(hand, GOLD, 5.0f, false, true, 16, 106);
    });
    add("icon_rocket", 128, 128, Vector4(), [&](Painter& p) {
        const Shape fins = Poly({{34, 22}, {50, 50}, {78, 50}, {94, 22}, {78, 34}, {50, 34}});
        const Shape body = [](Vector2 q) {
            return ArtCanvas::Union(ArtCanvas::RoundBox(q, {64, 62}, {17, 32}, 12.0f),
                                    ArtCanvas::Polygon(q, {{47, 86}, {81, 86}, {64, 118}}));
        };
        // The fins go first so that the body covers their middle. The body casts no shadow of its
        // own, which would otherwise darken the fins; the saucer over the dome works the same way.
        p.Badge(fins, RED, 5.0f, true, false, 20, 50);
        p.Badge(body, WHITE, 5.0f, false, true, 28, 118);
        p.Detail([](Vector2 q) { return ArtCanvas::Circle(q, {64, 72}, 9.0f); }, Color(0.2f, 0.55f, 1.0f));
        p.Detail(Poly({{54, 28}, {74, 28}, {64, 6}}), Color(1.0f, 0.65f, 0.1f));
    });
    add("icon_ufo", 128, 128, Vector4(), [&](Painter& p) {
        const Shape dome = [](Vector2 q) { return ArtCanvas::Circle(q, {64, 66}, 24.0f); };
        const Shape saucer = [](Vector2 q) {
            // Stretching y by 2.8 turns a circle into an ellipse 54 px in half width and about
            // 19.3 in half height. The result isn't a true distance, so an outline of 5 comes out
            // 10 px wide at the sides and about 3.6 at the top and bottom.
            const Vector2 s{(q.x - 64.0f), (q.y - 54.0f) * 2.8f};
            return (s.magnitude() - 54.0f) / 2.0f;
        };
        p.Badge(dome, BLUE, 5.0f, true, true, 44, 90);
        p.Badge(saucer, STEEL, 5.0f, false, true, 36, 74);
        for (float x : {38.0f, 64.0f, 90.0f})
            p.Detail([x](Vector2 q) { return ArtCanvas::Circle(q, {x, 50}, 5.0f); }, Color(1.0f, 0.9f, 0.2f));
    });
    add("icon_teleport", 128, 128, Vector4(), [&](Painter& p) {
        p.Badge([C](Vector2 q) { return ArtCanvas::Circle(q, C, 50.0f); }, PURPLE, 6.0f, true, false, 14,
                114);
        // The rings fade towards the middle: alpha is 0.825 at radius 38, 0.6625 at 25 and 0.5 at
        // 12.
        for (float r : {38.0f, 25.0f, 12.0f})
            p.Detail([C, r](Vector2 q) { return std::fabs(ArtCanvas::Circle(q, C, r)) - 3.5f; },
                     Color(1, 1, 1, 0.35f + r / 80.0f));
        p.Detail(Poly(Star({96, 100}, 14.0f, 4.0f, 4)), Color::white);
        p.Detail(Poly(Star({30, 32}, 10.0f, 3.0f, 4)), Color::white);
    });

    // Arrows: one shape turned four ways.
    const std::vector<Vector2> arrow = {{18, 48},  {66, 48}, {66, 22}, {112, 64},
                                        {66, 106}, {66, 80}, {18, 80}};
    const std::pair<const char*, float> turns[] = {
        {"right", 0.0f}, {"up", 90.0f}, {"left", 180.0f}, {"down", 270.0f}};
    for (const auto& [dir, turn] : turns)
        add(std::string("icon_arrow_") + dir, 128, 128, Vector4(), [&, turn = turn](Painter& p) {
            // The points are turned, not the finished picture, so gradient, gloss and shadow keep
            // the same direction in all four arrows.
            p.Badge(Grown(Poly(Rotated(arrow, C, turn)), 3.0f), WHITE, 6.0f, true, true, 14, 114);
        });

    // Pedals: ridged plates, the throttle tall and green, the brake wide and red.
    add("icon_pedal_accelerate", 128, 128, Vector4(), [&](Painter& p) {
        p.Badge(
            [](Vector2 q) {
                return ArtCanvas::RoundBox(q, {64, 64}, {30, 52}, 14.0f);
            },
            GREEN, 6.0f, true, true, 12, 116);
        for (float y : {36.0f, 56.0f, 76.0f, 96.0f})
            p.Detail(
                [y](Vector2 q) {
                    return ArtCanvas::Segment(q, {46, y}, {82, y}, 6.0f);
                },
                Color(0.05f, 0.35f, 0.1f, 0.8f));
    });
    add("icon_pedal_brake", 128, 128, Vector4(), [&](Painter& p) {
        p.Badge(
            [](Vector2 q) {
                return ArtCanvas::RoundBox(q, {64, 64}, {50, 36}, 14.0f);
            },
            RED, 6.0f, true, true, 28, 100);
        for (float y : {48.0f, 64.0f, 80.0f})
            p.Detail(
                [y](Vector2 q) {
                    return ArtCanvas::Segment(q, {30, y}, {98, y}, 6.0f);
                },
                Color(0.45f, 0.02f, 0.08f, 0.8f));
    });
    add("icon_check", 128, 128, Vector4(), [&](Painter& p) {
        const Shape tick = [](Vector2 q) {
            // Both strokes share the point (54, 40), so they join without a gap.
            return ArtCanvas::Union(ArtCanvas::Segment(q, {30, 66}, {54, 40}, 20.0f),
                                    ArtCanvas::Segment(q, {54, 40}, {100, 94}, 20.0f));
        };
        p.Badge(tick, GREEN, 5.0f, true, false, 28, 104);
    });
    add("icon_star", 128, 128, Vector4(), [&](Painter& p) {
        p.Badge(Grown(Poly(Star(C, 54.0f, 24.0f, 5)), 2.0f), GOLD, 6.0f, true, true, 10, 118);
    });
    add("icon_pause", 128, 128, Vector4(), [&](Painter& p) {
        p.Badge(
            [](Vector2 q) {
                return ArtCanvas::Union(ArtCanvas::RoundBox(q, {44, 64}, {13, 40}, 6.0f),
                                        ArtCanvas::RoundBox(q, {84, 64}, {13, 40}, 6.0f));
            },
            WHITE, 6.0f, true, true, 24, 104);
    });
    add("icon_clock", 128, 128, Vector4(), [&](Painter& p) {
        p.Badge([C](Vector2 q) { return ArtCanvas::Circle(q, C, 48.0f); }, WHITE, 6.0f, true, true, 16, 112);
        p.Detail(
            [C](Vector2 q) {
                // The long hand points straight up and the short one to the right and slightly
                // down. The hub is painted after them to cover the joint.
                return ArtCanvas::Union(ArtCanvas::Segment(q, C, {64, 98}, 8.0f),
                                        ArtCanvas::Segment(q, C, {86, 56}, 8.0f));
            },
            INK);
        p.Detail([C](Vector2 q) { return ArtCanvas::Circle(q, C, 7.0f); }, RED.bottom);
    });
    return pieces;
}

} // namespace zorbel
