/*
 * Holds the table of motorcycle styles and assembles each one into a Model of named parts. A model
 * number is checked against the table, its style gives a layout of key points, and Build uses that
 * layout for the body, the steering assembly, the wheels and the lamps. Front wheel and steering
 * hang from one another by part index, so parents are added before children. The public functions
 * differ only in the dye, the level of detail and whether a rider is appended at the "Seat" part.
 */
#include "app/models/MotorcycleModels.h"

#include <algorithm>
#include <cmath>

#include "app/models/MeshBuilder.h"
#include "app/models/ModelDye.h"
#include "app/models/ModelPalette.h"
#include "app/models/ModelParts.h"
#include "app/models/MotorcycleBodywork.h"
#include "app/models/MotorcycleStyle.h"
#include "app/models/RiderModels.h"
#include "engine/Log.h"

namespace zorbel {
namespace {

// These colours are shared between rows of the table, so changing one can repaint several
// motorcycles: BLACK is Arnold's paint and also the accent of GreenSamurai and Monster.
constexpr Color BLUE = Color::FromBytes(30, 110, 235);
constexpr Color PINK = Color::FromBytes(255, 150, 195);
constexpr Color MINT = Color::FromBytes(150, 240, 200);
constexpr Color CREAM = Color::FromBytes(250, 232, 196);
constexpr Color OLIVE = Color::FromBytes(124, 146, 44);
constexpr Color ORANGE = Color::FromBytes(255, 124, 20);
constexpr Color BLACK = Color::FromBytes(34, 34, 40);
constexpr Color FLAME = Color::FromBytes(250, 70, 30);
constexpr Color LIME = Color::FromBytes(120, 225, 40);
constexpr Color BACON = Color::FromBytes(200, 62, 52);
constexpr Color YELLOW = Color::FromBytes(255, 212, 30);
constexpr Color TEAL = Color::FromBytes(20, 190, 200);
constexpr Color PURPLE = Color::FromBytes(140, 60, 225);
constexpr Color GOLD_RIM = Color::FromBytes(214, 172, 60);
constexpr Color RED = Color::FromBytes(232, 30, 42);

// A row's position is its model number, so reordering rows changes which motorcycle a number
// means. Values are matched to fields by position: the numbers are wheelbase, front and back
// radius, front and back tyre, seat height and seatZ, and the colours end with seat, then rims.
// Two swapped values still compile. A missing row would also compile, leaving a null name that
// Build turns into a string.
constexpr MotorcycleStyle STYLES[MotorcycleModels::MOTORCYCLE_COUNT] = {
    {"Max", MotorcycleStyle::Body::Sport, 1.40f, 0.31f, 0.32f, 0.12f, 0.18f, 0.84f, -0.22f, BLUE,
     ModelPalette::WHITE, ModelPalette::DARK_METAL, ModelPalette::SEAT, ModelPalette::RIM},
    {"IceCream", MotorcycleStyle::Body::Scooter, 1.25f, 0.22f, 0.22f, 0.11f, 0.12f, 0.78f, -0.28f, PINK, MINT,
     ModelPalette::CHROME, CREAM, MINT},
    {"FartBike", MotorcycleStyle::Body::Dirt, 1.45f, 0.36f, 0.35f, 0.10f, 0.14f, 0.95f, -0.12f, OLIVE, ORANGE,
     ModelPalette::DARK_METAL, ModelPalette::SEAT, ModelPalette::DARK_METAL},
    {"Arnold", MotorcycleStyle::Body::Chopper, 1.70f, 0.34f, 0.31f, 0.09f, 0.22f, 0.66f, -0.38f, BLACK, FLAME,
     ModelPalette::CHROME, ModelPalette::SEAT, ModelPalette::CHROME},
    {"GreenSamurai", MotorcycleStyle::Body::Sport, 1.46f, 0.30f, 0.31f, 0.12f, 0.19f, 0.78f, -0.26f, LIME,
     BLACK, ModelPalette::DARK_METAL, ModelPalette::SEAT, LIME},
    {"BaconCruiser", MotorcycleStyle::Body::Tourer, 1.55f, 0.32f, 0.32f, 0.13f, 0.17f, 0.76f, -0.30f, BACON,
     CREAM, ModelPalette::CHROME, CREAM, ModelPalette::CHROME},
    {"SuperMoto", MotorcycleStyle::Body::Dirt, 1.42f, 0.30f, 0.30f, 0.11f, 0.15f, 0.92f, -0.12f, ORANGE,
     ModelPalette::WHITE, ModelPalette::DARK_METAL, ModelPalette::SEAT, ModelPalette::DARK_METAL},
    {"Sparky", MotorcycleStyle::Body::Cafe, 1.38f, 0.31f, 0.31f, 0.10f, 0.13f, 0.80f, -0.25f, YELLOW, TEAL,
     ModelPalette::DARK_METAL, ModelPalette::SEAT, TEAL},
    {"Monster", MotorcycleStyle::Body::Naked, 1.44f, 0.31f, 0.33f, 0.13f, 0.22f, 0.82f, -0.22f, PURPLE, BLACK,
     ModelPalette::DARK_METAL, ModelPalette::SEAT, ModelPalette::RIM},
    {"Panigale", MotorcycleStyle::Body::Sport, 1.42f, 0.31f, 0.32f, 0.12f, 0.20f, 0.86f, -0.20f, RED,
     ModelPalette::WHITE, ModelPalette::DARK_METAL, ModelPalette::SEAT, GOLD_RIM},
};

// Every lookup in STYLES goes through here, so a bad number gives model 0 instead of reading
// outside the table. Motorcycle looks up twice, for the palette and in Build, and so logs a bad
// number twice.
int CheckedModel(int model) {
    if (model >= 0 && model < MotorcycleModels::MOTORCYCLE_COUNT) return model;
    Log::Error(Log::Cat("MotorcycleModels: no motorcycle ", model));
    return 0;
}

// The steering assembly, drawn relative to the steering head: fork legs, bars and grips, mirrors, the front
// fender and the brake caliper, and the kind's own touches.
std::shared_ptr<Mesh> ComandMesh(const MotorcycleStyle& s, const MotorcycleLayout& l, const ModelDye& d,
                                 bool detailed) {
    using Body = MotorcycleStyle::Body;
    MeshBuilder b;
    const Vector3 axle = l.frontAxle - l.head;
    // The layout derives the head from the grip, so this is (0, 0.1, -0.04) on every motorcycle.
    // The bars therefore look alike throughout, and only the fork changes length and slope.
    const Vector3 grip = l.grip - l.head;
    const float legX = s.frontTyre * 0.5f + 0.04f;
    // The steering head is the origin here, so axle * 0.45 is the point 45% of the way down the
    // fork. The painted lower leg ends there and the chrome tube begins, which keeps the joint
    // closed at any fork length.
    for (float side : {-1.0f, 1.0f}) {
        // Chrome stanchions slide into painted lower legs.
        b.Strut(axle + Vector3(side * legX, 0, 0), axle * 0.45f + Vector3(side * legX, 0, 0), {0.06f, 0.06f},
                d.Slot(b, SkinPalette::FRAME));
        b.Strut(axle * 0.45f + Vector3(side * legX, 0, 0), Vector3(side * legX, 0.03f, 0), {0.045f, 0.045f},
                d.Fixed(b, ModelPalette::CHROME));
        b.Strut(Vector3(side * 0.1f, 0.04f, 0), Vector3(side * 0.12f, grip.y, grip.z), {0.04f, 0.04f},
                d.Fixed(b, ModelPalette::DARK_METAL));
        b.Box(Vector3(side * RiderModels::HAND_OFFSET.x, grip.y, grip.z), {0.12f, 0.05f, 0.05f},
              d.Fixed(b, ModelPalette::BOOTS));
        if (!detailed) continue;
        // Mirrors on short stalks, out past the grips.
        const Vector3 mirror(side * 0.31f, grip.y + 0.06f, grip.z - 0.04f);
        b.Strut(Vector3(side * 0.2f, grip.y, grip.z), mirror, {0.015f, 0.015f},
                d.Fixed(b, ModelPalette::DARK_METAL));
        b.Box(mirror, {0.1f, 0.06f, 0.02f}, d.Fixed(b, ModelPalette::DARK_METAL));
        // The glass is on the -z side, towards the rider. The housing's back is at -0.01 and the
        // glass reaches -0.013, so it stands 3 mm clear and is not hidden inside.
        b.Box(mirror + Vector3(0, 0, -0.011f), {0.08f, 0.045f, 0.004f}, d.Fixed(b, ModelPalette::CHROME));
    }
    // The brake caliper hugs the disc on the left.
    if (detailed)
        b.Box(axle + Vector3(-legX + 0.01f, 0.1f, -0.08f), {0.04f, 0.1f, 0.08f},
              d.Slot(b, SkinPalette::ACCENT));
    b.Strut(Vector3(-0.34f, grip.y, grip.z), Vector3(0.34f, grip.y, grip.z), {0.035f, 0.035f},
            d.Fixed(b, ModelPalette::DARK_METAL));
    b.Box({0, 0.03f, 0}, {s.frontTyre + 0.14f, 0.05f, 0.1f}, d.Slot(b, SkinPalette::FRAME));
    if (s.body == Body::Dirt) {
        // High fender and a number plate: the off-road look.
        b.TaperedBox({0, -0.1f, 0.12f}, {0.17f, 0.04f, 0.56f}, {0.15f, 0.5f}, {0, 0.02f},
                     d.Slot(b, SkinPalette::ACCENT));
        b.Box({0, -0.02f, 0.06f}, {0.26f, 0.22f, 0.03f}, d.Fixed(b, ModelPalette::WHITE));
    } else {
        // The road fender is placed from the axle and sized by the wheel, so it follows the
        // radius. The dirt fender above is placed from the steering head instead, and the gap over
        // its wheel depends on the layout.
        b.TaperedBox(axle + Vector3(0, s.frontRadius + 0.04f, 0.02f),
                     {s.frontTyre + 0.05f, 0.05f, s.frontRadius * 1.3f},
                     {s.frontTyre + 0.03f, s.frontRadius * 0.8f}, {0, 0}, d.Slot(b, SkinPalette::PAINT));
    }
    if (s.body == Body::Tourer) {
        b.TaperedBox({0, -0.12f, 0.12f}, {0.64f, 0.32f, 0.2f}, {0.5f, 0.14f}, {0, -0.03f},
                     d.Slot(b, SkinPalette::PAINT));
        b.TaperedBox({0, 0.2f, 0.1f}, {0.5f, 0.32f, 0.04f}, {0.4f, 0.04f}, {0, -0.1f},
                     d.Fixed(b, ModelPalette::GLASS));
    } else if (s.body == Body::Scooter) {
        b.Box({0, 0.07f, -0.02f}, {0.32f, 0.1f, 0.18f}, d.Slot(b, SkinPalette::PAINT));
    } else if (s.body == Body::Naked) {
        b.TaperedBox({0, 0.04f, 0.14f}, {0.2f, 0.14f, 0.04f}, {0.16f, 0.04f}, {0, -0.04f},
                     d.Fixed(b, ModelPalette::GLASS));
    }
    // The clocks between the bars, facing the rider.
    if (detailed)
        b.Box({0, grip.y + 0.05f, grip.z - 0.1f}, {0.14f, 0.08f, 0.05f},
              d.Fixed(b, ModelPalette::DARK_METAL));
    return b.Build(std::string(s.name) + " Comand");
}

// A wheel centred on its axle (the x axis): tyre, a rim in the paint's rim colour with five spokes that make
// its turning show, the hub, and a brake disc on the left of the front wheel.
std::shared_ptr<Mesh> WheelMesh(const std::string& name, float radius, float width, const ModelDye& d,
                                bool disc) {
    MeshBuilder b;
    constexpr int SEGMENTS = 12;
    // Widen the polygon so its flats, not just its corners, sit one radius from the axle: the wheel then
    // rests on the ground exactly when the axle is one radius up.
    const float corner = radius / std::cos(3.14159265f / static_cast<float>(SEGMENTS));
    // With 12 sides the corner radius is radius / cos(15°), so a 0.31 wheel gets corners at about
    // 0.321 and flats at 0.31.
    b.CylinderX(Vector3::zero, corner, width, SEGMENTS, d.Fixed(b, ModelPalette::TYRE));
    const float rim = radius * 0.74f;
    // The rim passes through the whole tyre and is 4 mm wider, so it shows 2 mm proud on each side
    // instead of sharing a plane with the tyre wall.
    b.CylinderX(Vector3::zero, rim, width + 0.004f, SEGMENTS, d.Fixed(b, ModelPalette::DARK_METAL));
    for (int i = 0; i < 5; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 5.0f;
        const Vector3 out(0, std::cos(a) * rim * 0.96f, std::sin(a) * rim * 0.96f);
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * (width * 0.5f + 0.01f);
            b.Strut(Vector3(x, 0, 0), out + Vector3(x, 0, 0), {0.012f, radius * 0.16f},
                    d.Slot(b, SkinPalette::RIM));
        }
    }
    b.CylinderX(Vector3::zero, radius * 0.16f, width + 0.05f, 8, d.Fixed(b, ModelPalette::CHROME));
    // The disc lies 2 cm outside the tyre's left wall, inside the span of the caliper in
    // ComandMesh, which covers 1 to 5 cm from that wall. Both are measured from the tyre's width
    // and have to change together.
    if (disc)
        b.CylinderX({-width * 0.5f - 0.02f, 0, 0}, radius * 0.56f, 0.008f, 10,
                    d.Fixed(b, ModelPalette::CHROME));
    return b.Build(name);
}

// `dye` decides how faces are coloured and `detailed` how many small shapes are added; part names,
// positions and parents are the same either way, so code that finds parts by name works with both.
Model Build(int index, const ModelLook& look, const ModelDye& dye, bool detailed) {
    const MotorcycleStyle& s = STYLES[CheckedModel(index)];
    const MotorcycleLayout l = MotorcycleLayout::Of(s);
    const std::string name = s.name;
    Model model(name);

    MeshBuilder body;
    const MotorcycleBodywork lamps = MotorcycleBodywork::Build(body, s, l, dye, detailed);
    model.AddPart("Vehicle", body.Build(name + " Vehicle"), Vector3::zero);
    // The returned index is the parent of the front wheel and of most headlights, so this part
    // must be added before them. Turning it then carries them along.
    int comand = model.AddPart("Comand", ComandMesh(s, l, dye, detailed), l.head);
    const auto wheel = [&](const char* part, float radius, float width, bool front) {
        const std::string n = name + " " + part;
        return detailed ? WheelMesh(n, radius, width, dye, front)
                        : ModelParts::Wheel(n, radius, width, dye.Slot(body, SkinPalette::FRAME));
    };
    // A child's position is relative to its parent: head + (frontAxle - head) brings the wheel
    // back to the front axle. The back wheel has no parent and uses its axle as it is.
    model.AddPart("FrontWheel", wheel("FrontWheel", s.frontRadius, s.frontTyre, true), l.frontAxle - l.head,
                  comand);
    model.AddPart("BackWheel", wheel("BackWheel", s.backRadius, s.backTyre, false), l.backAxle);
    auto headlight =
        lamps.headOnBody
            ? ModelParts::Lamp(name + " Headlight", {0.2f, 0.07f, 0.04f}, ModelPalette::HEADLIGHT, look)
            : ModelParts::RoundLamp(name + " Headlight", 0.08f, 0.06f, ModelPalette::HEADLIGHT, look);
    // Position and parent must agree. A headlight on the body is given in the motorcycle's frame
    // and gets no parent; the others are offsets from the steering head and go under Comand.
    // Mixing the two would shift the lamp by the whole head position.
    model.AddPart("Headlight", headlight, lamps.head, lamps.headOnBody ? -1 : comand, look.night);
    model.AddPart(
        "TailLight",
        ModelParts::Lamp(name + " TailLight", {0.14f, 0.05f, 0.04f}, ModelPalette::TAIL_LIGHT, look),
        lamps.tail, -1, look.night);
    // These two parts have no mesh and only mark places. The rider functions below look up "Seat"
    // by name, so renaming it breaks the seating.
    model.AddPart("Seat", nullptr, l.seat);
    model.AddPart("Exhaust", nullptr, lamps.exhaust);
    return model;
}

} // namespace

const MotorcycleStyle& MotorcycleStyle::Of(int model) {
    return STYLES[CheckedModel(model)];
}

// Slots are filled by name, so the order of the colours in the style, where seat comes before
// rims, does not matter here.
SkinPalette MotorcycleStyle::Palette() const {
    SkinPalette p;
    p.colors[SkinPalette::PAINT] = paint;
    p.colors[SkinPalette::ACCENT] = accent;
    p.colors[SkinPalette::FRAME] = frame;
    p.colors[SkinPalette::RIM] = rims;
    p.colors[SkinPalette::SEAT] = seat;
    return p;
}

MotorcycleLayout MotorcycleLayout::Of(const MotorcycleStyle& s) {
    MotorcycleLayout l;
    l.frontAxle = {0, s.frontRadius, s.wheelbase * 0.5f};
    l.backAxle = {0, s.backRadius, -s.wheelbase * 0.5f};
    l.seat = {0, s.seatHeight, s.seatZ};
    // Grips go where the rider's hands are, so every rider fits every motorcycle.
    l.grip = l.seat + Vector3(0, RiderModels::HAND_OFFSET.y, RiderModels::HAND_OFFSET.z);
    // The head is derived from the grip, and the grip from the seat, so raising a seat also lifts
    // the bars and lengthens the fork.
    l.head = l.grip + Vector3(0, -0.1f, 0.04f);
    // The engine is centred in the space between the wheels, with 2 cm spare at the back and 4 cm
    // at the front. For Max that is -0.36 to 0.35, so 0.71 is cut to 0.55 and the centre is
    // -0.005. All ten styles reach the 0.55 limit.
    float z0 = l.backAxle.z + s.backRadius + 0.02f, z1 = l.frontAxle.z - s.frontRadius - 0.04f;
    l.engineLength = std::min(z1 - z0, 0.55f);
    l.engineZ = (z0 + z1) * 0.5f;
    // The engine hangs 0.44 below the seat but never has its centre lower than 0.36. Max gets 0.84
    // - 0.44 = 0.40, while Arnold's low seat would give 0.22 and is raised to 0.36.
    l.engineY = std::max(0.36f, s.seatHeight - 0.44f);
    return l;
}

Model MotorcycleModels::Motorcycle(int index, const ModelLook& look) {
    return Build(index, look, ModelDye::Colors(MotorcycleStyle::Of(index).Palette()), false);
}

Model MotorcycleModels::PaintableMotorcycle(int index, const ModelLook& look) {
    return Build(index, look, ModelDye::Palette(), true);
}

Model MotorcycleModels::MotorcycleWithRider(int index, int character, const Color& outfit,
                                            const Color& helmet, const ModelLook& look) {
    Model model = Motorcycle(index, look);
    // The rider's parts go under "Seat", so they take their place from the seat point, the same
    // point the grips were measured from.
    model.Append(RiderModels::Rider(character, outfit, helmet, look), model.Find("Seat"));
    return model;
}

Model MotorcycleModels::PaintableMotorcycleWithRider(int index, int character, const ModelLook& look) {
    Model model = PaintableMotorcycle(index, look);
    model.Append(RiderModels::PaintableRider(character, look), model.Find("Seat"));
    return model;
}

SkinPalette MotorcycleModels::DefaultPaint(int model) {
    return MotorcycleStyle::Of(model).Palette();
}

const char* MotorcycleModels::Name(int model) {
    return MotorcycleStyle::Of(model).name;
}

// A smaller wheel turns further over the same distance: one metre is about 4.5 radians for a
// radius of 0.22 and 2.8 for 0.36, so front and back are asked for separately.
float MotorcycleModels::WheelRadius(int model, bool front) {
    const MotorcycleStyle& s = MotorcycleStyle::Of(model);
    return front ? s.frontRadius : s.backRadius;
}

} // namespace zorbel
