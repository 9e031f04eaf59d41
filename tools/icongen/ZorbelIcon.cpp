/*
 * Composes the icon from three badges and two flat ink layers, stacked from the tyre up through
 * the tread, rim and skull to the face. P and L bring positions and lengths from the drawing grid
 * to the final size; outline widths and stroke thicknesses are given as they are.
 */
#include "ZorbelIcon.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace zorbel {

namespace {

using Part = IconDesign::Part;

// The UI art's palette (src/ui/art/UiArt.cpp).
const Color INK{0.09f, 0.07f, 0.2f, 1.0f};
const Color ORANGE_TOP{1.0f, 0.78f, 0.25f}, ORANGE_BOTTOM{0.97f, 0.42f, 0.04f};
const Color BONE_TOP{1.0f, 0.98f, 0.9f}, BONE_BOTTOM{0.8f, 0.78f, 0.72f};
const Color RUBBER_TOP{0.36f, 0.34f, 0.48f}, RUBBER_BOTTOM{0.13f, 0.12f, 0.22f};

constexpr Vector2 C{64.0f, 64.0f};
// Drawn on a 128 grid, then brought in so the shadow stays inside the icon's square.
constexpr float K = 0.9f;
// Shrinks towards the centre: a y of 8 becomes 64 - 56 * 0.9 = 13.6, the bottom of the tyre.
Vector2 P(float x, float y) {
    return C + (Vector2(x, y) - C) * K;
}
float L(float length) {
    return length * K;
}

} // namespace

IconDesign ZorbelIcon::Design() {
    IconDesign icon;
    icon.Badge({Part::Circle(C, L(56.0f))}, RUBBER_TOP, RUBBER_BOTTOM, P(0, 8).y, P(0, 120).y, 5.0f);
    // The tread: short blocks all round the tyre.
    IconDesign::Layer tread;
    tread.fill = {INK, INK};
    // Sixteen blocks 22.5 degrees apart, starting half a step round, reach from 45 to 54 units and
    // so cross the tyre's edge at 50.4.
    for (int i = 0; i < 16; ++i) {
        const float a = (11.25f + 22.5f * static_cast<float>(i)) * Mathf::Deg2Rad;
        const Vector2 dir{std::cos(a), std::sin(a)};
        tread.parts.push_back(Part::Segment(C + dir * L(50.0f), C + dir * L(60.0f), 5.0f));
    }
    icon.Add(tread);
    icon.Badge({Part::Circle(C, L(41.0f))}, ORANGE_TOP, ORANGE_BOTTOM, P(0, 23).y, P(0, 105).y, 4.0f, false);

    const std::vector<Part> skull = {Part::Circle(P(64, 70), L(25.0f)),
                                     Part::RoundBox(P(64, 47), {L(15.0f), L(12.0f)}, L(6.0f))};
    // The gradient's ends are the box's bottom, 47 - 12, and the circle's top, 70 + 25.
    icon.Badge(skull, BONE_TOP, BONE_BOTTOM, P(0, 35).y, P(0, 95).y, 4.0f, true);
    IconDesign::Layer face;
    face.fill = {INK, INK};
    face.parts = {Part::Circle(P(54, 68), L(8.0f)), Part::Circle(P(74, 68), L(8.0f)),
                  Part::Polygon({P(64, 59), P(59.5f, 51), P(68.5f, 51)})};
    for (float x : {57.0f, 64.0f, 71.0f})
        face.parts.push_back(Part::Segment(P(x, 38), P(x, 45), 3.0f));
    icon.Add(face);
    return icon;
}

} // namespace zorbel
