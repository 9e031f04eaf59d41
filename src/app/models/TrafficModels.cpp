#include "app/models/TrafficModels.h"

#include <string>
#include <vector>

#include "app/models/MeshBuilder.h"
#include "app/models/ModelPalette.h"
#include "app/models/ModelParts.h"
#include "app/models/MotorcycleModels.h"
#include "app/models/RiderModels.h"
#include "engine/Log.h"

namespace zorbel {
namespace {

constexpr Color PAINTS[TrafficModels::PAINT_COUNT] = {
    Color::FromBytes(230, 40, 50),  Color::FromBytes(40, 110, 230), Color::FromBytes(255, 205, 30),
    Color::FromBytes(60, 190, 80),  Color::FromBytes(255, 130, 30), Color::FromBytes(240, 240, 240),
    Color::FromBytes(20, 180, 190), Color::FromBytes(150, 70, 210),
};

// What the four-wheelers share: wheel placement and the four lamps.
struct Chassis {
    float length, width;
    float wheelRadius, wheelWidth;
    float frontAxleZ, backAxleZ;
    float headlightY, tailLightY;
    Vector3 headlightSize, tailLightSize;
};

Model FourWheeler(const std::string& name, const Chassis& c, const std::shared_ptr<Mesh>& body, bool night) {
    Model model(name);
    model.AddPart("Body", body, Vector3::zero);
    const float wheelX = c.width * 0.5f - c.wheelWidth * 0.5f;
    auto wheel = ModelParts::Wheel(name + " Wheel", c.wheelRadius, c.wheelWidth, ModelPalette::RIM);
    model.AddPart("WheelFrontLeft", wheel, {-wheelX, c.wheelRadius, c.frontAxleZ});
    model.AddPart("WheelFrontRight", wheel, {wheelX, c.wheelRadius, c.frontAxleZ});
    model.AddPart("WheelBackLeft", wheel, {-wheelX, c.wheelRadius, c.backAxleZ});
    model.AddPart("WheelBackRight", wheel, {wheelX, c.wheelRadius, c.backAxleZ});
    auto head = ModelParts::Lamp(name + " Headlight", c.headlightSize, ModelPalette::HEADLIGHT, night);
    auto tail = ModelParts::Lamp(name + " TailLight", c.tailLightSize, ModelPalette::TAIL_LIGHT, night);
    const float lampX = c.width * 0.5f - c.headlightSize.x * 0.5f - 0.1f;
    const float tailX = c.width * 0.5f - c.tailLightSize.x * 0.5f - 0.1f;
    const float frontZ = c.length * 0.5f, backZ = -c.length * 0.5f;
    model.AddPart("HeadlightLeft", head, {-lampX, c.headlightY, frontZ}, -1, night);
    model.AddPart("HeadlightRight", head, {lampX, c.headlightY, frontZ}, -1, night);
    model.AddPart("TailLightLeft", tail, {-tailX, c.tailLightY, backZ}, -1, night);
    model.AddPart("TailLightRight", tail, {tailX, c.tailLightY, backZ}, -1, night);
    return model;
}

// Bumpers, grille and number plates at both ends of a body of the given length.
void Ends(MeshBuilder& b, float length, float width, float bumperY) {
    const float half = length * 0.5f;
    b.Box({0, bumperY, half - 0.03f}, {width - 0.04f, 0.2f, 0.14f}, ModelPalette::DARK_METAL);
    b.Box({0, bumperY, -half + 0.03f}, {width - 0.04f, 0.2f, 0.14f}, ModelPalette::DARK_METAL);
    b.Box({0, bumperY + 0.02f, half + 0.05f}, {0.44f, 0.12f, 0.02f}, ModelPalette::WHITE);
    b.Box({0, bumperY + 0.02f, -half - 0.05f}, {0.44f, 0.12f, 0.02f}, ModelPalette::WHITE);
}

Model Car(bool hatch, const Color& paint, bool night) {
    const float length = hatch ? 3.8f : 4.2f, width = 1.8f, half = length * 0.5f;
    const float bodyWidth = width - 0.1f;
    MeshBuilder b;
    // Side view of the lower body: bonnet sloping to the nose, boot (or hatch) at the back.
    b.ExtrudeSide({{-half, 0.3f},
                   {half, 0.3f},
                   {half, 0.64f},
                   {half - 0.15f, 0.82f},
                   {half - 1.1f, 0.9f},
                   {-half + 0.15f, 0.92f},
                   {-half, 0.78f}},
                  bodyWidth, paint);
    // The glasshouse, then a roof and a pillar in the body colour over it.
    const float rear = hatch ? -half + 0.2f : -half + 0.62f, back = hatch ? -half + 0.3f : -half + 1.1f;
    const float front = hatch ? 0.25f : 0.35f, screen = hatch ? 1.0f : 1.05f;
    b.ExtrudeSide({{rear, 0.9f}, {screen, 0.9f}, {front, 1.4f}, {back, 1.4f}}, bodyWidth - 0.16f,
                  ModelPalette::GLASS);
    b.Box({0, 1.43f, (front + back) * 0.5f}, {bodyWidth - 0.2f, 0.06f, front - back + 0.1f}, paint);
    b.Box({0, 1.15f, (front + back) * 0.5f - 0.05f}, {bodyWidth - 0.14f, 0.5f, 0.1f}, paint);
    b.Box({0, 0.55f, half + 0.01f}, {0.8f, 0.16f, 0.04f}, ModelPalette::DARK_METAL);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * (bodyWidth * 0.5f + 0.05f), 0.98f, screen - 0.05f}, {0.1f, 0.08f, 0.12f}, paint);
    Ends(b, length, bodyWidth, 0.36f);
    Chassis c{length,
              width,
              0.33f,
              0.24f,
              half - 0.78f,
              -half + 0.82f,
              0.68f,
              0.78f,
              {0.34f, 0.12f, 0.06f},
              {0.3f, 0.12f, 0.06f}};
    return FourWheeler(hatch ? "Hatch" : "Sedan", c, b.Build(hatch ? "Hatch Body" : "Sedan Body"), night);
}

Model Van(const Color& paint, bool night) {
    const float length = 4.9f, width = 1.95f, half = length * 0.5f, bodyWidth = width - 0.08f;
    MeshBuilder b;
    b.ExtrudeSide({{-half, 0.34f},
                   {half, 0.34f},
                   {half, 0.85f},
                   {half - 0.2f, 1.0f},
                   {half - 0.95f, 1.95f},
                   {half - 1.3f, 2.07f},
                   {-half, 2.07f}},
                  bodyWidth, paint);
    // Windscreen laid on the sloping front, side windows as a band just proud of the body.
    b.Strut({0, 1.02f, half - 0.18f}, {0, 1.92f, half - 0.9f}, {bodyWidth - 0.2f, 0.04f},
            ModelPalette::GLASS);
    b.Box({0, 1.6f, half - 1.55f}, {bodyWidth + 0.02f, 0.5f, 1.0f}, ModelPalette::GLASS);
    b.Box({0, 0.95f, 0}, {bodyWidth + 0.02f, 0.12f, length - 0.3f}, ModelPalette::WHITE);
    b.Box({0, 0.6f, half + 0.01f}, {0.9f, 0.18f, 0.04f}, ModelPalette::DARK_METAL);
    Ends(b, length, bodyWidth, 0.4f);
    Chassis c{length,
              width,
              0.36f,
              0.25f,
              half - 0.85f,
              -half + 0.9f,
              0.75f,
              0.85f,
              {0.34f, 0.14f, 0.06f},
              {0.2f, 0.3f, 0.06f}};
    return FourWheeler("Van", c, b.Build("Van Body"), night);
}

Model Truck(const Color& paint, bool night) {
    const float length = 7.5f, width = 2.45f, half = length * 0.5f;
    const float cabBack = half - 1.5f;
    MeshBuilder b;
    b.Box({0, 0.72f, 0}, {width - 0.5f, 0.36f, length - 0.3f}, ModelPalette::DARK_METAL);
    // Cab with a sloped brow, its windscreen and side windows.
    b.ExtrudeSide({{cabBack, 0.6f}, {half, 0.6f}, {half, 2.3f}, {half - 0.25f, 2.75f}, {cabBack, 2.75f}},
                  width - 0.1f, paint);
    b.Box({0, 1.9f, half + 0.01f}, {width - 0.4f, 0.6f, 0.04f}, ModelPalette::GLASS);
    b.Box({0, 1.95f, half - 0.55f}, {width - 0.08f, 0.5f, 0.6f}, ModelPalette::GLASS);
    b.Box({0, 1.2f, half + 0.02f}, {1.2f, 0.3f, 0.04f}, ModelPalette::CHROME);
    // The cargo box, white with a band of the cab's colour.
    const float boxFront = cabBack - 0.15f, boxBack = -half;
    b.Box({0, 2.1f, (boxFront + boxBack) * 0.5f}, {width, 2.4f, boxFront - boxBack}, ModelPalette::WHITE);
    b.Box({0, 1.3f, (boxFront + boxBack) * 0.5f}, {width + 0.02f, 0.3f, boxFront - boxBack - 0.2f}, paint);
    Ends(b, length, width - 0.1f, 0.5f);
    Chassis c{length,
              width,
              0.5f,
              0.36f,
              half - 1.0f,
              -half + 1.4f,
              0.95f,
              1.0f,
              {0.4f, 0.18f, 0.06f},
              {0.3f, 0.2f, 0.06f}};
    return FourWheeler("Truck", c, b.Build("Truck Body"), night);
}

Model Bus(const Color& paint, bool night) {
    const float length = 11.0f, width = 2.5f, half = length * 0.5f;
    MeshBuilder b;
    b.Box({0, 1.78f, 0}, {width - 0.04f, 2.66f, length}, paint);
    b.Box({0, 1.3f, 0}, {width - 0.02f, 0.16f, length + 0.02f}, ModelPalette::WHITE);
    b.Box({0, 3.18f, -1.0f}, {1.4f, 0.2f, 2.4f}, ModelPalette::CONCRETE);
    // Window pillars stand proud of the glass band so the windows read one by one.
    for (int i = 0; i < 6; ++i) {
        float z = -half + 0.9f + static_cast<float>(i) * 1.75f;
        b.Box({0, 2.3f, z}, {width + 0.04f, 1.0f, 0.18f}, paint);
    }
    b.Box({0, 0.8f, half + 0.01f}, {1.2f, 0.2f, 0.04f}, ModelPalette::DARK_METAL);
    Ends(b, length, width - 0.04f, 0.55f);
    Chassis c{length,
              width,
              0.52f,
              0.34f,
              half - 2.2f,
              -half + 2.6f,
              0.9f,
              1.0f,
              {0.4f, 0.18f, 0.06f},
              {0.3f, 0.3f, 0.06f}};
    Model model = FourWheeler("Bus", c, b.Build("Bus Body"), night);
    MeshBuilder glass;
    const Color pane = night ? ModelPalette::Light(ModelPalette::WINDOW_LIT, true) : ModelPalette::GLASS;
    glass.Box({0, 2.3f, -0.15f}, {width + 0.02f, 0.9f, length - 0.5f}, pane);
    glass.Box({0, 2.2f, half + 0.01f}, {width - 0.3f, 1.1f, 0.04f}, pane);
    model.AddPart("Windows", glass.Build("Bus Windows"), Vector3::zero, -1, night);
    return model;
}

} // namespace

Color TrafficModels::Paint(int paint) {
    return PAINTS[((paint % PAINT_COUNT) + PAINT_COUNT) % PAINT_COUNT];
}

Model TrafficModels::Vehicle(TrafficKind kind, int paint, bool night) {
    const Color color = Paint(paint);
    switch (kind) {
    case TrafficKind::Sedan:
        return Car(false, color, night);
    case TrafficKind::Hatch:
        return Car(true, color, night);
    case TrafficKind::Van:
        return Van(color, night);
    case TrafficKind::Truck:
        return Truck(color, night);
    case TrafficKind::Bus:
        return Bus(color, night);
    case TrafficKind::Motorcycle: {
        // Commuters ride the everyday shapes of the player's range, in the traffic paint as jacket colour.
        static constexpr int COMMUTER_MODELS[] = {0, 5, 7, 8};
        const int wrapped = ((paint % PAINT_COUNT) + PAINT_COUNT) % PAINT_COUNT;
        Model model = MotorcycleModels::MotorcycleWithRider(COMMUTER_MODELS[wrapped % 4], wrapped % 2, color,
                                                            Paint(wrapped + 3), night);
        return model;
    }
    }
    Log::Error(Log::Cat("TrafficModels: no vehicle kind ", static_cast<int>(kind)));
    return Car(false, color, night);
}

} // namespace zorbel
