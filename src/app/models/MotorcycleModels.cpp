#include "app/models/MotorcycleModels.h"

#include <algorithm>

#include "app/models/MeshBuilder.h"
#include "app/models/ModelPalette.h"
#include "app/models/ModelParts.h"
#include "app/models/RiderModels.h"
#include "engine/Log.h"

namespace zorbel {
namespace {

enum class Body { Sport, Scooter, Dirt, Chopper, Tourer, Cafe, Naked };

// What makes one motorcycle look unlike the others: its kind of bodywork, proportions and colours.
struct Style {
    const char* name;
    Body body;
    float wheelbase;
    float frontRadius, backRadius;
    float frontTyre, backTyre; // tyre widths
    float seatHeight;          // top of the seat, where the rider's hips rest
    float seatZ;
    Color paint, accent, frame, seat;
};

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
constexpr Color RED = Color::FromBytes(232, 30, 42);

constexpr Style STYLES[MotorcycleModels::MOTORCYCLE_COUNT] = {
    {"Max", Body::Sport, 1.40f, 0.31f, 0.32f, 0.12f, 0.18f, 0.84f, -0.22f, BLUE, ModelPalette::WHITE,
     ModelPalette::DARK_METAL, ModelPalette::SEAT},
    {"IceCream", Body::Scooter, 1.25f, 0.22f, 0.22f, 0.11f, 0.12f, 0.78f, -0.28f, PINK, MINT,
     ModelPalette::CHROME, CREAM},
    {"FartBike", Body::Dirt, 1.45f, 0.36f, 0.35f, 0.10f, 0.14f, 0.95f, -0.12f, OLIVE, ORANGE,
     ModelPalette::DARK_METAL, ModelPalette::SEAT},
    {"Arnold", Body::Chopper, 1.70f, 0.34f, 0.31f, 0.09f, 0.22f, 0.66f, -0.38f, BLACK, FLAME,
     ModelPalette::CHROME, ModelPalette::SEAT},
    {"GreenSamurai", Body::Sport, 1.46f, 0.30f, 0.31f, 0.12f, 0.19f, 0.78f, -0.26f, LIME, BLACK,
     ModelPalette::DARK_METAL, ModelPalette::SEAT},
    {"BaconCruiser", Body::Tourer, 1.55f, 0.32f, 0.32f, 0.13f, 0.17f, 0.76f, -0.30f, BACON, CREAM,
     ModelPalette::CHROME, CREAM},
    {"SuperMoto", Body::Dirt, 1.42f, 0.30f, 0.30f, 0.11f, 0.15f, 0.92f, -0.12f, ORANGE, ModelPalette::WHITE,
     ModelPalette::DARK_METAL, ModelPalette::SEAT},
    {"Sparky", Body::Cafe, 1.38f, 0.31f, 0.31f, 0.10f, 0.13f, 0.80f, -0.25f, YELLOW, TEAL,
     ModelPalette::DARK_METAL, ModelPalette::SEAT},
    {"Monster", Body::Naked, 1.44f, 0.31f, 0.33f, 0.13f, 0.22f, 0.82f, -0.22f, PURPLE, BLACK,
     ModelPalette::DARK_METAL, ModelPalette::SEAT},
    {"Panigale", Body::Sport, 1.42f, 0.31f, 0.32f, 0.12f, 0.20f, 0.86f, -0.20f, RED, ModelPalette::WHITE,
     ModelPalette::DARK_METAL, ModelPalette::SEAT},
};

// Key points of one motorcycle, in the model's frame.
struct Layout {
    Vector3 frontAxle, backAxle, seat, grip, head;
    float engineZ, engineLength, engineY;
};

Layout LayoutOf(const Style& s) {
    Layout l;
    l.frontAxle = {0, s.frontRadius, s.wheelbase * 0.5f};
    l.backAxle = {0, s.backRadius, -s.wheelbase * 0.5f};
    l.seat = {0, s.seatHeight, s.seatZ};
    // Grips go where the rider's hands are, so every rider fits every motorcycle.
    l.grip = l.seat + Vector3(0, RiderModels::HAND_OFFSET.y, RiderModels::HAND_OFFSET.z);
    l.head = l.grip + Vector3(0, -0.1f, 0.04f);
    float z0 = l.backAxle.z + s.backRadius + 0.02f, z1 = l.frontAxle.z - s.frontRadius - 0.04f;
    l.engineLength = std::min(z1 - z0, 0.55f);
    l.engineZ = (z0 + z1) * 0.5f;
    l.engineY = std::max(0.36f, s.seatHeight - 0.44f);
    return l;
}

// The steering assembly, drawn relative to the steering head.
std::shared_ptr<Mesh> ComandMesh(const Style& s, const Layout& l) {
    MeshBuilder b;
    const Vector3 axle = l.frontAxle - l.head;
    const Vector3 grip = l.grip - l.head;
    const float legX = s.frontTyre * 0.5f + 0.04f;
    for (float side : {-1.0f, 1.0f}) {
        b.Strut(axle + Vector3(side * legX, 0, 0), Vector3(side * legX, 0.03f, 0), {0.05f, 0.05f}, s.frame);
        b.Strut(Vector3(side * 0.1f, 0.04f, 0), Vector3(side * 0.12f, grip.y, grip.z), {0.04f, 0.04f},
                ModelPalette::DARK_METAL);
        b.Box(Vector3(side * RiderModels::HAND_OFFSET.x, grip.y, grip.z), {0.12f, 0.05f, 0.05f},
              ModelPalette::BOOTS);
    }
    b.Strut(Vector3(-0.34f, grip.y, grip.z), Vector3(0.34f, grip.y, grip.z), {0.035f, 0.035f},
            ModelPalette::DARK_METAL);
    b.Box({0, 0.03f, 0}, {s.frontTyre + 0.14f, 0.05f, 0.1f}, s.frame);
    if (s.body == Body::Dirt) {
        // High fender and a number plate: the off-road look.
        b.TaperedBox({0, -0.1f, 0.12f}, {0.17f, 0.04f, 0.56f}, {0.15f, 0.5f}, {0, 0.02f}, s.accent);
        b.Box({0, -0.02f, 0.06f}, {0.26f, 0.22f, 0.03f}, ModelPalette::WHITE);
    } else {
        b.TaperedBox(axle + Vector3(0, s.frontRadius + 0.04f, 0.02f),
                     {s.frontTyre + 0.05f, 0.05f, s.frontRadius * 1.3f},
                     {s.frontTyre + 0.03f, s.frontRadius * 0.8f}, {0, 0}, s.paint);
    }
    if (s.body == Body::Tourer) {
        b.TaperedBox({0, -0.12f, 0.12f}, {0.64f, 0.32f, 0.2f}, {0.5f, 0.14f}, {0, -0.03f}, s.paint);
        b.TaperedBox({0, 0.2f, 0.1f}, {0.5f, 0.32f, 0.04f}, {0.4f, 0.04f}, {0, -0.1f}, ModelPalette::GLASS);
    } else if (s.body == Body::Scooter) {
        b.Box({0, 0.07f, -0.02f}, {0.32f, 0.1f, 0.18f}, s.paint);
    } else if (s.body == Body::Naked) {
        b.TaperedBox({0, 0.04f, 0.14f}, {0.2f, 0.14f, 0.04f}, {0.16f, 0.04f}, {0, -0.04f},
                     ModelPalette::GLASS);
    }
    return b.Build(std::string(s.name) + " Comand");
}

// The frame and bodywork; returns where the lamps sit. The headlight is relative to the steering head unless
// the bodywork carries it (sport fairings).
struct Lamps {
    Vector3 head, tail;
    bool headOnBody;
};

Lamps VehicleBody(MeshBuilder& b, const Style& s, const Layout& l) {
    const Color& paint = s.paint;
    const Vector3 headBack = l.head + Vector3(0, -0.05f, -0.02f);
    const float tailZ = l.backAxle.z - 0.06f;
    Lamps lamps{{0, -0.08f, 0.14f}, {0, s.seatHeight - 0.02f, tailZ}, false};

    // Swingarm, frame spine and down tube: every kind has them.
    const float armX = s.backTyre * 0.5f + 0.04f;
    const float engineBack = l.engineZ - l.engineLength * 0.5f;
    for (float side : {-1.0f, 1.0f})
        b.Strut({side * armX, s.backRadius + 0.04f, engineBack}, l.backAxle + Vector3(side * armX, 0, 0),
                {0.05f, 0.07f}, s.frame);
    b.Strut(headBack, {0, s.seatHeight - 0.12f, s.seatZ}, {0.07f, 0.08f}, s.frame);
    b.Strut(headBack, {0, l.engineY, l.engineZ + l.engineLength * 0.5f}, {0.06f, 0.06f}, s.frame);
    // The subframe carries the seat and tail over the back wheel.
    b.Strut({0, l.engineY + 0.1f, engineBack}, {0, s.seatHeight - 0.08f, tailZ + 0.2f}, {0.05f, 0.05f},
            s.frame);

    if (s.body != Body::Scooter) {
        // Engine (a battery pack on the electric cafe racer).
        const Color block = s.body == Body::Cafe ? s.accent : ModelPalette::DARK_METAL;
        b.Box({0, l.engineY, l.engineZ}, {0.32f, 0.32f, l.engineLength}, block);
        b.Box({0, l.engineY + 0.2f, l.engineZ + 0.04f}, {0.26f, 0.1f, l.engineLength * 0.6f},
              ModelPalette::CHROME);
        // Tank between seat and steering head.
        const float t0 = s.seatZ + 0.2f, t1 = l.head.z - 0.04f;
        const float tankHeight = s.body == Body::Naked ? 0.3f : 0.24f;
        const Vector3 tank(0, s.seatHeight - 0.04f, (t0 + t1) * 0.5f);
        if (s.body == Body::Chopper) {
            b.Sphere(tank + Vector3(0, 0.08f, 0.05f), {0.15f, 0.12f, 0.26f}, 8, 4, paint);
            for (float side : {-1.0f, 1.0f})
                b.Wedge(tank + Vector3(side * 0.12f, 0.07f, 0.02f), {0.05f, 0.1f, 0.3f}, s.accent);
        } else {
            b.TaperedBox(tank, {0.32f, tankHeight, t1 - t0}, {0.24f, (t1 - t0) * 0.8f}, {0, -0.02f}, paint);
            b.Box(tank + Vector3(0, tankHeight * 0.5f, 0), {0.07f, 0.02f, (t1 - t0) * 0.7f}, s.accent);
        }
        b.Box({0, s.seatHeight - 0.05f, s.seatZ}, {0.3f, 0.1f, s.body == Body::Dirt ? 0.75f : 0.46f}, s.seat);
    }

    switch (s.body) {
    case Body::Sport: {
        const Vector3 nose(0, l.head.y - 0.26f, l.head.z + 0.1f);
        b.TaperedBox(nose, {0.38f, 0.5f, 0.5f}, {0.28f, 0.3f}, {0, -0.08f}, paint);
        b.TaperedBox(nose + Vector3(0, 0.3f, -0.06f), {0.26f, 0.12f, 0.24f}, {0.2f, 0.06f}, {0, -0.06f},
                     ModelPalette::GLASS);
        b.Box({0, l.engineY, l.engineZ}, {0.4f, 0.36f, l.engineLength + 0.1f}, paint);
        b.Box({0, l.engineY + 0.02f, l.engineZ}, {0.42f, 0.06f, l.engineLength}, s.accent);
        b.TaperedBox({0, s.seatHeight + 0.02f, (s.seatZ - 0.2f + tailZ) * 0.5f},
                     {0.28f, 0.16f, s.seatZ - 0.2f - tailZ}, {0.16f, (s.seatZ - 0.2f - tailZ) * 0.6f},
                     {0, -0.05f}, paint);
        b.Pipe({0.16f, 0.28f, l.engineZ - 0.1f}, {0.2f, 0.5f, tailZ + 0.1f}, 0.055f, 6,
               ModelPalette::DARK_METAL, 0.075f);
        lamps = {nose + Vector3(0, -0.06f, 0.2f), {0, s.seatHeight + 0.04f, tailZ}, true};
        break;
    }
    case Body::Scooter: {
        const float floorZ0 = s.seatZ + 0.1f, floorZ1 = l.head.z - 0.08f;
        b.Box({0, 0.3f, (floorZ0 + floorZ1) * 0.5f}, {0.34f, 0.07f, floorZ1 - floorZ0}, s.accent);
        b.TaperedBox({0, (0.3f + l.head.y) * 0.5f, l.head.z - 0.04f}, {0.42f, l.head.y - 0.3f, 0.12f},
                     {0.3f, 0.1f}, {0, -0.03f}, paint);
        b.Sphere({0, s.seatHeight - 0.24f, s.seatZ - 0.12f}, {0.25f, 0.25f, 0.52f}, 8, 4, paint);
        b.Box({0, s.seatHeight - 0.04f, s.seatZ - 0.02f}, {0.28f, 0.1f, 0.5f}, s.seat);
        b.Box({0.26f, s.seatHeight - 0.26f, s.seatZ - 0.1f}, {0.02f, 0.06f, 0.7f}, s.accent);
        b.Box({-0.26f, s.seatHeight - 0.26f, s.seatZ - 0.1f}, {0.02f, 0.06f, 0.7f}, s.accent);
        b.CylinderZ({0.12f, 0.16f, l.backAxle.z + 0.05f}, 0.04f, 0.34f, 6, ModelPalette::CHROME);
        lamps = {{0, 0.07f, 0.09f}, {0, s.seatHeight - 0.18f, s.seatZ - 0.64f}, false};
        break;
    }
    case Body::Dirt: {
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.17f, s.seatHeight - 0.16f, s.seatZ - 0.22f}, {0.03f, 0.18f, 0.32f},
                  ModelPalette::WHITE);
        b.TaperedBox({0, s.seatHeight - 0.06f, s.seatZ - 0.58f}, {0.18f, 0.04f, 0.42f}, {0.14f, 0.38f},
                     {0, -0.02f}, s.accent);
        b.Pipe({0.16f, l.engineY, l.engineZ}, {0.19f, s.seatHeight - 0.14f, l.backAxle.z + 0.02f}, 0.05f, 6,
               ModelPalette::CHROME, 0.07f);
        b.Box({0, l.engineY - 0.2f, l.engineZ}, {0.26f, 0.04f, l.engineLength}, ModelPalette::CHROME);
        lamps = {{0, -0.14f, 0.09f}, {0, s.seatHeight - 0.06f, s.seatZ - 0.8f}, false};
        break;
    }
    case Body::Chopper: {
        b.Strut({0, s.seatHeight - 0.05f, s.seatZ - 0.24f}, {0, s.seatHeight + 0.42f, s.seatZ - 0.34f},
                {0.04f, 0.04f}, ModelPalette::CHROME);
        b.Box({0, s.seatHeight + 0.3f, s.seatZ - 0.31f}, {0.2f, 0.14f, 0.05f}, s.seat);
        for (float side : {-1.0f, 1.0f})
            b.Strut({0, l.engineY + 0.1f, l.engineZ}, {0, l.engineY + 0.32f, l.engineZ + side * 0.16f},
                    {0.12f, 0.12f}, ModelPalette::CHROME);
        b.TaperedBox(l.backAxle + Vector3(0, s.backRadius + 0.03f, -0.03f), {s.backTyre + 0.06f, 0.06f, 0.5f},
                     {s.backTyre + 0.04f, 0.3f}, {0, -0.04f}, paint);
        for (float dy : {0.0f, 0.11f})
            b.Pipe({0.17f, l.engineY - 0.06f + dy, l.engineZ + 0.1f}, {0.2f, 0.2f + dy, l.backAxle.z - 0.25f},
                   0.04f, 6, ModelPalette::CHROME);
        lamps = {{0, -0.12f, 0.12f}, {0, s.backRadius * 2.0f + 0.03f, l.backAxle.z - 0.24f}, false};
        break;
    }
    case Body::Tourer: {
        for (float side : {-1.0f, 1.0f}) {
            Vector3 bag(side * (s.backTyre * 0.5f + 0.19f), s.backRadius + 0.16f, l.backAxle.z + 0.08f);
            b.Box(bag, {0.22f, 0.34f, 0.5f}, paint);
            b.Box(bag + Vector3(0, 0.18f, 0), {0.23f, 0.04f, 0.5f}, s.accent);
        }
        b.Box({0, s.seatHeight + 0.12f, l.backAxle.z - 0.04f}, {0.42f, 0.3f, 0.36f}, paint);
        b.Box({0, s.seatHeight - 0.01f, s.seatZ - 0.3f}, {0.32f, 0.12f, 0.3f}, s.seat);
        b.TaperedBox(l.backAxle + Vector3(0, s.backRadius + 0.03f, 0), {s.backTyre + 0.08f, 0.06f, 0.56f},
                     {s.backTyre + 0.06f, 0.36f}, {0, 0}, paint);
        b.CylinderZ({0.2f, 0.22f, l.backAxle.z + 0.05f}, 0.05f, 0.8f, 6, ModelPalette::CHROME);
        b.CylinderZ({-0.2f, 0.22f, l.backAxle.z + 0.05f}, 0.05f, 0.8f, 6, ModelPalette::CHROME);
        lamps = {{0, -0.12f, 0.23f}, {0, s.seatHeight + 0.08f, l.backAxle.z - 0.23f}, false};
        break;
    }
    case Body::Cafe: {
        b.Wedge({0, s.seatHeight + 0.05f, s.seatZ - 0.3f}, {0.26f, 0.16f, 0.2f}, paint);
        b.Box({0, s.seatHeight + 0.05f, s.seatZ - 0.3f}, {0.27f, 0.03f, 0.2f}, s.accent);
        b.TaperedBox(l.backAxle + Vector3(0, s.backRadius + 0.03f, 0), {s.backTyre + 0.05f, 0.04f, 0.44f},
                     {s.backTyre + 0.03f, 0.3f}, {0, 0}, s.frame);
        lamps = {{0, -0.1f, 0.12f}, {0, s.seatHeight, s.seatZ - 0.42f}, false};
        break;
    }
    case Body::Naked: {
        b.TaperedBox({0, s.seatHeight - 0.02f, (s.seatZ - 0.22f + tailZ + 0.2f) * 0.5f},
                     {0.26f, 0.12f, s.seatZ - 0.42f - tailZ}, {0.18f, 0.2f}, {0, -0.04f}, s.accent);
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.17f, l.engineY + 0.05f, l.engineZ}, {0.03f, 0.22f, l.engineLength * 0.8f}, paint);
        b.Box({0.1f, 0.2f, l.engineZ - 0.05f}, {0.2f, 0.1f, 0.4f}, ModelPalette::CHROME);
        lamps = {{0, -0.1f, 0.12f}, {0, s.seatHeight, tailZ + 0.18f}, false};
        break;
    }
    }
    return lamps;
}

int CheckedModel(int model) {
    if (model >= 0 && model < MotorcycleModels::MOTORCYCLE_COUNT) return model;
    Log::Error(Log::Cat("MotorcycleModels: no motorcycle ", model));
    return 0;
}

} // namespace

Model MotorcycleModels::Motorcycle(int index, const ModelLook& look) {
    const Style& s = STYLES[CheckedModel(index)];
    const Layout l = LayoutOf(s);
    const std::string name = s.name;
    Model model(name);

    MeshBuilder body;
    const Lamps lamps = VehicleBody(body, s, l);
    model.AddPart("Vehicle", body.Build(name + " Vehicle"), Vector3::zero);
    int comand = model.AddPart("Comand", ComandMesh(s, l), l.head);
    model.AddPart("FrontWheel", ModelParts::Wheel(name + " FrontWheel", s.frontRadius, s.frontTyre, s.frame),
                  l.frontAxle - l.head, comand);
    model.AddPart("BackWheel", ModelParts::Wheel(name + " BackWheel", s.backRadius, s.backTyre, s.frame),
                  l.backAxle);
    auto headlight =
        lamps.headOnBody
            ? ModelParts::Lamp(name + " Headlight", {0.2f, 0.07f, 0.04f}, ModelPalette::HEADLIGHT, look)
            : ModelParts::RoundLamp(name + " Headlight", 0.08f, 0.06f, ModelPalette::HEADLIGHT, look);
    model.AddPart("Headlight", headlight, lamps.head, lamps.headOnBody ? -1 : comand, look.night);
    model.AddPart(
        "TailLight",
        ModelParts::Lamp(name + " TailLight", {0.14f, 0.05f, 0.04f}, ModelPalette::TAIL_LIGHT, look),
        lamps.tail, -1, look.night);
    model.AddPart("Seat", nullptr, l.seat);
    return model;
}

Model MotorcycleModels::MotorcycleWithRider(int index, int character, const Color& outfit,
                                            const Color& helmet, const ModelLook& look) {
    Model model = Motorcycle(index, look);
    model.Append(RiderModels::Rider(character, outfit, helmet, look), model.Find("Seat"));
    return model;
}

} // namespace zorbel
