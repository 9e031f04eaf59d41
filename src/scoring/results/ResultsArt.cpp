/*
 * Paints the results page's pictures in code, as distance shapes on one shared sheet, and cuts a
 * named sprite from each. The constructor takes a place on the shelves, lets a painter fill it
 * through a Piece, and makes the texture and sprites once the last picture is done. Painters work
 * from back to front, so later strokes cover earlier ones. Get builds the sheet on first use in an
 * engine context; after that, lookups by name only read it.
 */
#include "scoring/results/ResultsArt.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "ui/art/ArtCanvas.h"

namespace zorbel {

namespace {

using Shape = ArtCanvas::Shape;
using A = ArtCanvas;

const Color INK{0.09f, 0.07f, 0.2f, 1.0f}; // the outline the game's art shares
const Color SHADOW{0.0f, 0.0f, 0.08f, 0.45f};

// The two ends of a skull's vertical gradient; PaintSkull hands them to Vertical with the bottom
// first.
struct Hue {
    Color top, bottom;
};
const Hue BONE{{1.0f, 0.98f, 0.9f}, {0.78f, 0.74f, 0.66f}};
const Hue DARK{{0.44f, 0.47f, 0.58f}, {0.2f, 0.22f, 0.31f}};
const Hue GOLD{{1.0f, 0.95f, 0.5f}, {0.93f, 0.55f, 0.04f}};

// Scales the point so that the ellipse becomes a unit circle, then scales the result back by the
// shorter radius. It is negative inside and 0 on the rim, but exact only along the shorter axis:
// with radii 90 and 84, a point 90 beyond the rim on the long axis reads 84.
float Ellipse(Vector2 p, Vector2 c, float rx, float ry) {
    const Vector2 q((p.x - c.x) / rx, (p.y - c.y) / ry);
    return (q.magnitude() - 1.0f) * std::min(rx, ry);
}

// Subtracting shifts the zero line outwards, so a shape grown by 7 also covers points up to about
// 7 units outside its old edge.
Shape Grown(Shape s, float by) {
    return [s = std::move(s), by](Vector2 p) { return s(p) - by; };
}

// Looks the shape up at the point shifted back, which moves it forward: {0, -6} sets a shadow 6
// units lower, since y grows upwards.
Shape Moved(Shape s, Vector2 by) {
    return [s = std::move(s), by](Vector2 p) { return s(p - by); };
}

/// One picture being painted: its window on the sheet, and the part of it a stroke may touch (all of it
/// unless boxed), so small details don't pay for the whole picture. Shapes see the picture's coordinates.
struct Piece {
    // Held by reference, so the copies Box makes paint on the same canvas, which must outlive
    // them.
    ArtCanvas& canvas;
    int x0, y0, w, h;
    // A negative width or height stands for "not boxed", and the stroke then covers the whole
    // picture.
    int bx = 0, by = 0, bw = -1, bh = -1;

    // Clips the box to the picture. The size is taken after the left side is clamped: x -10 with
    // width 50 gives bx 0 and bw 40. The box must overlap the picture, because a negative size
    // means unboxed.
    Piece Box(int x, int y, int width, int height) const {
        Piece p = *this;
        p.bx = std::max(0, x);
        p.by = std::max(0, y);
        p.bw = std::min(w, x + width) - p.bx;
        p.bh = std::min(h, y + height) - p.by;
        return p;
    }
    void Fill(const Shape& s, const ArtCanvas::Paint& paint) const {
        // The canvas counts points from the corner of the area it fills. Adding the box's offset
        // restores picture coordinates, so shapes and gradients stay in place whether boxed or
        // not.
        const Vector2 at(static_cast<float>(bx), static_cast<float>(by));
        canvas.Fill(
            x0 + bx, y0 + by, bw < 0 ? w : bw, bh < 0 ? h : bh, [&s, at](Vector2 p) { return s(p + at); },
            [&paint, at](Vector2 p) { return paint(p + at); });
    }
    void Solid(const Shape& s, const Color& c) const { Fill(s, A::Solid(c)); }
    void Glow(const Shape& s, const Color& c, float softness) const {
        const Vector2 at(static_cast<float>(bx), static_cast<float>(by));
        canvas.Glow(
            x0 + bx, y0 + by, bw < 0 ? w : bw, bh < 0 ? h : bh, [&s, at](Vector2 p) { return s(p + at); }, c,
            softness);
    }
};

// ---- the skull ----

Shape Head() {
    // The parts are joined before anything is grown, so the outline runs round the whole
    // silhouette instead of round each part.
    return [](Vector2 p) {
        const float cranium = Ellipse(p, {120, 142}, 90, 84);
        const float cheeks = A::RoundBox(p, {120, 92}, {72, 28}, 24);
        const float jaw = A::RoundBox(p, {120, 52}, {46, 32}, 16);
        return A::Union(A::Union(cranium, cheeks), jaw);
    };
}

Shape Eye(float x, float tilt) {
    return [x, tilt](Vector2 p) {
        // A rounded socket, its inner top pressed down a little for a frown.
        const float socket = Ellipse(p, {x, 118}, 30, 27);
        // The tilt of 1 or -1 shifts the cutting circle towards the nose, to x 109 for the left
        // eye and 131 for the right. It reaches down to y 130, below the socket's top at 145.
        const float brow = A::Circle(p, {x + tilt * 26.0f, 160}, 30);
        return A::Subtract(socket, brow);
    };
}

Shape Eyes() {
    return [l = Eye(83, 1), r = Eye(157, -1)](Vector2 p) { return A::Union(l(p), r(p)); };
}

Shape Nose() {
    return Grown([](Vector2 p) { return A::Polygon(p, {{120, 100}, {109, 78}, {131, 78}}); }, 3.0f);
}

// How the eyes of a skull look.
enum class EyeLook { Fire, Hollow, Gold };

// The order matters. Shadow and ink use the head grown by 7, so the plain head painted over them
// leaves an ink rim; the lights in the eyes must follow the sockets they sit in.
void PaintSkull(const Piece& piece, const Hue& hue, EyeLook eyes, bool cracked) {
    const Shape head = Head();
    piece.Glow(Moved(Grown(head, 7), {0, -6}), SHADOW, 8.0f);
    piece.Solid(Grown(head, 7), INK);
    // The gradient ends at 226, the crown: centre 142 plus radius 84.
    piece.Fill(head, A::Vertical(hue.bottom, hue.top, 14, 226));
    // Cheekbone shade and the gloss over the crown.
    piece.Box(36, 62, 168, 46)
        .Fill(
            [](Vector2 p) {
                return A::Union(Ellipse(p, {70, 84}, 26, 14), Ellipse(p, {170, 84}, 26, 14));
            },
            A::Solid(Color(0, 0, 0.1f, 0.12f)));
    piece.Box(44, 158, 124, 66)
        .Fill(
            [head](Vector2 p) {
                // Adding 10 is the reverse of Grown: it keeps the gloss about that far inside the
                // head's edge.
                return A::Intersect(head(p) + 10.0f, Ellipse(p, {104, 190}, 58, 30));
            },
            A::Vertical(Color(1, 1, 1, 0.0f), Color(1, 1, 1, 0.5f), 160, 224));
    if (cracked) {
        // Three segments sharing their end points make one jagged line from y 224 down to 160; the
        // box leaves room for the stroke's width.
        for (const auto& [a, b] : {std::pair{Vector2(150, 224), Vector2(140, 196)},
                                   std::pair{Vector2(140, 196), Vector2(152, 178)},
                                   std::pair{Vector2(152, 178), Vector2(144, 160)}})
            piece.Box(134, 154, 26, 74)
                .Solid([a = a, b = b](Vector2 p) { return A::Segment(p, a, b, 4.0f); }, INK);
    }
    // Sockets, nose and teeth.
    const Color hollow = eyes == EyeLook::Gold ? Color(0.35f, 0.16f, 0.02f) : INK;
    // The box must hold both sockets, x 53 to 187 and y 91 to 145, as nothing outside it is
    // painted.
    piece.Box(48, 86, 144, 62).Solid(Eyes(), hollow);
    piece.Box(100, 70, 40, 36).Solid(Nose(), hollow);
    piece.Box(78, 26, 84, 48)
        .Solid(
            [](Vector2 p) {
                float d = A::Segment(p, {84, 50}, {156, 50}, 5.0f);
                for (float x : {98.0f, 113.0f, 127.0f, 142.0f})
                    d = A::Union(d, A::Segment(p, {x, 32}, {x, 68}, 4.0f));
                return d;
            },
            hollow);
    if (eyes == EyeLook::Fire) {
        for (float x : {83.0f, 157.0f}) {
            // Reaches 26 units each way from the eye's centre, which leaves 20 round the disc of
            // radius 6 for the glow.
            const Piece eye = piece.Box(int(x) - 26, 88, 52, 52);
            eye.Glow(
                [x](Vector2 p) {
                    return A::Circle(p, {x, 114}, 6);
                },
                Color(1.0f, 0.45f, 0.05f, 0.9f), 18.0f);
            eye.Solid([x](Vector2 p) { return A::Circle(p, {x, 114}, 6); }, Color(1.0f, 0.92f, 0.55f));
        }
    } else if (eyes == EyeLook::Gold) {
        for (float x : {83.0f, 157.0f}) {
            std::vector<Vector2> star;
            for (int i = 0; i < 8; ++i) {
                // Eight points 45 degrees apart, with radii alternating between 15 and 4, make a
                // four-pointed star. Point 0 is the top tip at y 131; point 1 is a notch at 135
                // degrees.
                const float a = (90.0f + 45.0f * float(i)) * Mathf::Deg2Rad;
                const float r = i % 2 == 0 ? 15.0f : 4.0f;
                star.emplace_back(x + std::cos(a) * r, 116 + std::sin(a) * r);
            }
            piece.Box(int(x) - 18, 98, 36, 36)
                .Solid([star](Vector2 p) { return A::Polygon(p, star); }, Color(1.0f, 1.0f, 0.85f));
        }
    }
}

void PaintHalo(const Piece& piece, const Color& color) {
    // Centred on x 120 like the skull, so the two line up when drawn at the same place and size.
    piece.Glow([](Vector2 p) { return A::Circle(p, {120, 120}, 46); }, color, 72.0f);
}

// ---- fire, badges, banner ----

void PaintFlame(const Piece& piece) {
    // A circle topped by a triangle. The base corners, 0.93 r to the side and 0.35 r up, lie about
    // 0.99 r from the centre, so the sides leave the circle with hardly a step.
    const auto drop = [](float cx, float cy, float r, float tip) {
        return [=](Vector2 p) {
            return A::Union(A::Circle(p, {cx, cy}, r), A::Polygon(p, {{cx - r * 0.93f, cy + r * 0.35f},
                                                                      {cx + r * 0.93f, cy + r * 0.35f},
                                                                      {cx, tip}}));
        };
    };
    // Each layer keeps its colour most of the way up and burns out near its tip.
    const auto burn = [](Color bottom, Color top, float y0, float y1) {
        return [=](Vector2 p) {
            const float t = Mathf::Clamp01((p.y - y0) / (y1 - y0));
            Color c = Color::Lerp(bottom, top, t);
            // Alpha is untouched up to half height, then drops with the square: at t 0.75 fade is
            // 0.5 and alpha is scaled by 0.75, and at the tip it is 0.
            const float fade = Mathf::Clamp01((t - 0.5f) / 0.5f);
            c.a *= 1.0f - fade * fade;
            return c;
        };
    };
    // The three layers share the centre line x 60 while their tips sink from 178 to 136 to 92, so
    // a rim of each outer one stays visible.
    piece.Fill(drop(60, 52, 42, 178),
               burn(Color(1.0f, 0.4f, 0.05f, 0.95f), Color(0.92f, 0.12f, 0.04f, 0.9f), 14, 178));
    piece.Fill(drop(60, 46, 30, 136),
               burn(Color(1.0f, 0.92f, 0.45f, 1.0f), Color(1.0f, 0.55f, 0.08f, 1.0f), 18, 136));
    piece.Fill(drop(60, 40, 16, 92), burn(Color(1, 1, 0.9f, 1.0f), Color(1, 0.9f, 0.55f, 1.0f), 26, 92));
}

void PaintEmber(const Piece& piece) {
    piece.Glow([](Vector2 p) { return A::Circle(p, {16, 16}, 3); }, Color(1.0f, 0.6f, 0.15f, 1.0f), 12.0f);
    piece.Solid([](Vector2 p) { return A::Circle(p, {16, 16}, 3.5f); }, Color(1.0f, 0.95f, 0.7f));
}

void PaintCheck(const Piece& piece, bool on) {
    const Shape disc = [](Vector2 p) { return A::Circle(p, {60, 62}, 46); };
    piece.Glow(Moved(Grown(disc, 6), {0, -4}), SHADOW, 6.0f);
    piece.Solid(Grown(disc, 6), INK);
    if (on) {
        piece.Fill(disc, A::Vertical(Color(0.12f, 0.66f, 0.2f), Color(0.6f, 0.97f, 0.35f), 16, 108));
        piece.Solid(
            [](Vector2 p) {
                return A::Polygon(p, {{34, 66}, {46, 78}, {56, 66}, {82, 96}, {94, 84}, {56, 42}});
            },
            Color::white);
        // 70 - p.y is negative only above y 70, which limits the gloss to the upper disc. The
        // gradient starts there with alpha 0, so the cut does not show.
        piece.Fill([disc](Vector2 p) { return A::Intersect(disc(p) + 4, 70 - p.y); },
                   A::Vertical(Color(1, 1, 1, 0.0f), Color(1, 1, 1, 0.35f), 70, 106));
    } else {
        piece.Fill(disc, A::Vertical(Color(0.16f, 0.17f, 0.26f), Color(0.3f, 0.32f, 0.44f), 16, 108));
        piece.Solid(
            [](Vector2 p) {
                return A::Segment(p, {42, 62}, {78, 62}, 9.0f);
            },
            Color(0.5f, 0.53f, 0.66f));
    }
}

void PaintRibbon(const Piece& piece) {
    const Color deep(0.6f, 0.04f, 0.12f), mid(0.86f, 0.1f, 0.22f), light(1.0f, 0.45f, 0.42f);
    const auto tail = [](float x, float dir) {
        // dir mirrors the tail: -1 runs left, 1 runs right. The middle point at 92 between corners
        // at 120 cuts a notch 28 deep into the end.
        return [=](Vector2 p) {
            return A::Polygon(
                p, {{x, 36}, {x + dir * 120, 36}, {x + dir * 92, 76}, {x + dir * 120, 116}, {x, 116}});
        };
    };
    // The tails come before the band, which spans x 110 to 530 and so covers their inner ends at
    // 130 and 510.
    for (const Shape& t : {Shape(tail(130, -1)), Shape(tail(510, 1))}) {
        piece.Solid(Grown(t, 6), INK);
        piece.Fill(t, A::Vertical(deep, mid, 36, 116));
    }
    const Shape band = [](Vector2 p) { return A::RoundBox(p, {320, 86}, {210, 48}, 12); };
    piece.Glow(Moved(Grown(band, 6), {0, -6}), SHADOW, 8.0f);
    piece.Solid(Grown(band, 6), INK);
    piece.Fill(band, A::Vertical(mid, light, 38, 134));
    piece.Fill([band](Vector2 p) { return A::Intersect(band(p) + 6, 96 - p.y); },
               A::Vertical(Color(1, 1, 1, 0.0f), Color(1, 1, 1, 0.4f), 96, 132));
    // The folds where the band meets its tails.
    for (const auto& fold : {std::vector<Vector2>{{110, 38}, {130, 38}, {130, 20}},
                             std::vector<Vector2>{{510, 38}, {530, 38}, {510, 20}}})
        piece.Solid([fold](Vector2 p) { return A::Polygon(p, fold); }, INK);
}

/// Where each picture goes: shelves filled left to right, bottom to top, a gap between them so filtering and
/// mip-maps don't bleed.
struct Shelf {
    // x and y are the next free corner; row is the height of the tallest picture on the current
    // shelf.
    int x = 0, y = 0, row = 0;
    static constexpr int GAP = 8;
    Rect Take(int w, int h) {
        // A picture may end exactly at the right edge, as the gap is not counted. Only the width
        // is tested, so HEIGHT must have room for every shelf.
        if (x + w > ResultsArt::WIDTH) {
            x = 0;
            y += row + GAP;
            row = 0;
        }
        const Rect r{float(x), float(y), float(w), float(h)};
        x += w + GAP;
        row = std::max(row, h);
        return r;
    }
};

// Painted once per engine, with the engine's other textures.
struct PaintedSheet {
    // Null until Get first runs in that engine context.
    std::unique_ptr<ResultsArt> art;
};

} // namespace

const ResultsArt& ResultsArt::Get() {
    PaintedSheet& sheet = EngineContext::Current().Get<PaintedSheet>();
    if (!sheet.art) sheet.art = std::make_unique<ResultsArt>();
    return *sheet.art;
}

ResultsArt::ResultsArt() {
    ArtCanvas canvas(WIDTH, HEIGHT);
    Shelf shelf;
    std::vector<std::pair<std::string, Rect>> placed;
    const auto add = [&](const char* name, int w, int h, const std::function<void(const Piece&)>& paint) {
        const Rect r = shelf.Take(w, h);
        paint(Piece{canvas, int(r.x), int(r.y), w, h});
        placed.emplace_back(name, r);
    };
    // The order of these calls decides each picture's place on the sheet, and the names are the
    // keys sprite() looks up.
    add("skull_bone", SKULL, SKULL, [](const Piece& p) { PaintSkull(p, BONE, EyeLook::Fire, false); });
    add("skull_dark", SKULL, SKULL, [](const Piece& p) { PaintSkull(p, DARK, EyeLook::Hollow, true); });
    add("skull_gold", SKULL, SKULL, [](const Piece& p) { PaintSkull(p, GOLD, EyeLook::Gold, false); });
    add("halo_warm", SKULL, SKULL, [](const Piece& p) { PaintHalo(p, Color(1.0f, 0.55f, 0.12f, 0.6f)); });
    add("halo_gold", SKULL, SKULL, [](const Piece& p) { PaintHalo(p, Color(1.0f, 0.92f, 0.35f, 0.95f)); });
    add("flame", 120, 180, PaintFlame);
    add("ember", 32, 32, PaintEmber);
    add("check_on", 120, 120, [](const Piece& p) { PaintCheck(p, true); });
    add("check_off", 120, 120, [](const Piece& p) { PaintCheck(p, false); });
    add("ribbon", 640, 150, PaintRibbon);
    // Takes the pixels, so it must follow the last add; the sprites come next because each one
    // refers to this texture.
    m_texture = std::make_shared<Texture>("results-art", WIDTH, HEIGHT, canvas.TakePixels());
    for (const auto& [name, rect] : placed)
        m_sprites[name] = Sprite::Create(name, m_texture, rect);
}

// An unknown name is logged and gives null, so callers must be ready for that.
std::shared_ptr<Sprite> ResultsArt::sprite(std::string_view name) const {
    if (auto it = m_sprites.find(name); it != m_sprites.end()) return it->second;
    Log::Error(Log::Cat("ResultsArt: no picture named \"", name, "\""));
    return nullptr;
}

} // namespace zorbel
