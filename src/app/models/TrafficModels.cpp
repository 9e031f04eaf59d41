#include "app/models/TrafficModels.h"

#include <initializer_list>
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

// The position in this table is the paint number. Vehicle also takes a rider's helmet from three
// places further on, so reordering the rows changes which jacket and helmet go together.
constexpr Color PAINTS[TrafficModels::PAINT_COUNT] = {
    Color::FromBytes(230, 40, 50),  Color::FromBytes(40, 110, 230), Color::FromBytes(255, 205, 30),
    Color::FromBytes(60, 190, 80),  Color::FromBytes(255, 130, 30), Color::FromBytes(240, 240, 240),
    Color::FromBytes(20, 180, 190), Color::FromBytes(150, 70, 210),
};

// Where a body's paint goes: into the body mesh in its colour, or (split) into a part "Paint" of its own
// drawn in white, so that a material colour paints it and one template serves every paint.
class PaintBuilder {
public:
    // Keeps a reference to the caller's body builder, which must therefore outlive this object.
    PaintBuilder(MeshBuilder& body, const Color& paint, bool split)
        : m_body(body), m_paint(paint), m_split(split) {}
    // Without split this is the body builder itself, so painted and fixed shapes land in the same
    // mesh.
    MeshBuilder& builder() { return m_split ? m_own : m_body; }
    Color color() const { return m_split ? Color::white : m_paint; }
    // Adds nothing without split, because the paint is then already part of the body mesh.
    void AddTo(Model& model) const {
        if (m_split && !m_own.empty())
            model.AddPart("Paint", m_own.Build(model.name() + " Paint"), Vector3::zero, model.Find("Body"));
    }

private:
    MeshBuilder& m_body;
    MeshBuilder m_own;
    Color m_paint;
    bool m_split;
};

// What the four-wheelers share: wheel placement and the four lamps.
struct Chassis {
    // The vehicle is centred on z = 0 with its nose at +length / 2. The body functions fill these
    // fields by position and most are plain floats, so reordering them still compiles but swaps
    // measurements.
    float length, width;
    float wheelRadius, wheelWidth;
    float frontAxleZ, backAxleZ;
    float headlightY, tailLightY;
    Vector3 headlightSize, tailLightSize;
};

// One mesh holding copies of `part` at each of `places` (nothing moves them on their own).
std::shared_ptr<Mesh> Copies(const std::string& name, const Mesh& part,
                             std::initializer_list<Vector3> places) {
    auto merged = std::make_shared<Mesh>(name);
    for (const Vector3& at : places) {
        const auto base = static_cast<std::uint32_t>(merged->vertices.size());
        for (const Vector3& v : part.vertices)
            merged->vertices.push_back(v + at);
        merged->normals.insert(merged->normals.end(), part.normals.begin(), part.normals.end());
        merged->uv.insert(merged->uv.end(), part.uv.begin(), part.uv.end());
        merged->colors.insert(merged->colors.end(), part.colors.begin(), part.colors.end());
        for (std::uint32_t index : part.triangles)
            merged->triangles.push_back(base + index);
    }
    return merged;
}

Model FourWheeler(const std::string& name, const Chassis& c, const std::shared_ptr<Mesh>& body,
                  const ModelLook& look) {
    Model model(name);
    model.AddPart("Body", body, Vector3::zero);
    // The four wheels are one mesh, and so are the two headlights: nothing turns or dims them one by one, and
    // every car on the road then has fewer renderers to cull. The lamps' places stay as attachment points.
    const float wheelX = c.width * 0.5f - c.wheelWidth * 0.5f;
    auto wheel = ModelParts::Wheel(name + " Wheel", c.wheelRadius, c.wheelWidth, ModelPalette::RIM);
    model.AddPart("Wheels",
                  Copies(name + " Wheels", *wheel,
                         {{-wheelX, c.wheelRadius, c.frontAxleZ},
                          {wheelX, c.wheelRadius, c.frontAxleZ},
                          {-wheelX, c.wheelRadius, c.backAxleZ},
                          {wheelX, c.wheelRadius, c.backAxleZ}}),
                  Vector3::zero);
    auto head = ModelParts::Lamp(name + " Headlight", c.headlightSize, ModelPalette::HEADLIGHT, look);
    auto tail = ModelParts::Lamp(name + " TailLight", c.tailLightSize, ModelPalette::TAIL_LIGHT, look);
    const float lampX = c.width * 0.5f - c.headlightSize.x * 0.5f - 0.1f;
    const float tailX = c.width * 0.5f - c.tailLightSize.x * 0.5f - 0.1f;
    const float frontZ = c.length * 0.5f, backZ = -c.length * 0.5f;
    model.AddPart(
        "Headlights",
        Copies(name + " Headlights", *head, {{-lampX, c.headlightY, frontZ}, {lampX, c.headlightY, frontZ}}),
        Vector3::zero, -1, look.night);
    model.AddPart("HeadlightLeft", nullptr, {-lampX, c.headlightY, frontZ});
    model.AddPart("HeadlightRight", nullptr, {lampX, c.headlightY, frontZ});
    // The tail lights stay apart: braking grows each of them.
    model.AddPart("TailLightLeft", tail, {-tailX, c.tailLightY, backZ}, -1, look.night);
    model.AddPart("TailLightRight", tail, {tailX, c.tailLightY, backZ}, -1, look.night);
    return model;
}

// What makes the lamps read from near by: a chrome surround behind each headlight and an amber indicator
// beside it.
void LampDetails(MeshBuilder& b, const Chassis& c) {
    const float lampX = c.width * 0.5f - c.headlightSize.x * 0.5f - 0.1f;
    const float frontZ = c.length * 0.5f;
    const Vector3 surround = c.headlightSize + Vector3(0.06f, 0.06f, 0.0f);
    for (float side : {-1.0f, 1.0f}) {
        b.Box({side * lampX, c.headlightY, frontZ - 0.005f}, {surround.x, surround.y, 0.04f},
              ModelPalette::CHROME);
        b.Box({side * (lampX + c.headlightSize.x * 0.5f + 0.06f), c.headlightY, frontZ - 0.01f},
              {0.08f, c.headlightSize.y * 0.8f, 0.05f}, ModelPalette::INDICATOR);
    }
}

// Bumpers, grille and number plates at both ends of a body of the given length.
void Ends(MeshBuilder& b, float length, float width, float bumperY) {
    // The bumper reaches half - 0.03 + 0.07 = half + 0.04, which is where the back of the number
    // plate starts, so the plate lies on the bumper's face.
    const float half = length * 0.5f;
    b.Box({0, bumperY, half - 0.03f}, {width - 0.04f, 0.2f, 0.14f}, ModelPalette::DARK_METAL);
    b.Box({0, bumperY, -half + 0.03f}, {width - 0.04f, 0.2f, 0.14f}, ModelPalette::DARK_METAL);
    b.Box({0, bumperY + 0.02f, half + 0.05f}, {0.44f, 0.12f, 0.02f}, ModelPalette::WHITE);
    b.Box({0, bumperY + 0.02f, -half - 0.05f}, {0.44f, 0.12f, 0.02f}, ModelPalette::WHITE);
}

Model Car(bool hatch, const Color& paint, const ModelLook& look, bool split) {
    const float length = hatch ? 3.8f : 4.2f, width = 1.8f, half = length * 0.5f;
    const float bodyWidth = width - 0.1f;
    MeshBuilder b;
    PaintBuilder painted(b, paint, split);
    MeshBuilder& pb = painted.builder();
    const Color pc = painted.color();
    // Side view of the lower body: bonnet sloping to the nose, boot (or hatch) at the back.
    pb.ExtrudeSide({{-half, 0.3f},
                    {half, 0.3f},
                    {half, 0.64f},
                    {half - 0.15f, 0.82f},
                    {half - 1.1f, 0.9f},
                    {-half + 0.15f, 0.92f},
                    {-half, 0.78f}},
                   bodyWidth, pc);
    // The glasshouse, then a roof and a pillar in the body colour over it.
    const float rear = hatch ? -half + 0.2f : -half + 0.62f, back = hatch ? -half + 0.3f : -half + 1.1f;
    const float front = hatch ? 0.25f : 0.35f, screen = hatch ? 1.0f : 1.05f;
    b.ExtrudeSide({{rear, 0.9f}, {screen, 0.9f}, {front, 1.4f}, {back, 1.4f}}, bodyWidth - 0.16f,
                  ModelPalette::GLASS);
    pb.Box({0, 1.43f, (front + back) * 0.5f}, {bodyWidth - 0.2f, 0.06f, front - back + 0.1f}, pc);
    pb.Box({0, 1.15f, (front + back) * 0.5f - 0.05f}, {bodyWidth - 0.14f, 0.5f, 0.1f}, pc);
    b.Box({0, 0.55f, half + 0.01f}, {0.8f, 0.16f, 0.04f}, ModelPalette::DARK_METAL);
    for (float side : {-1.0f, 1.0f})
        pb.Box({side * (bodyWidth * 0.5f + 0.05f), 0.98f, screen - 0.05f}, {0.1f, 0.08f, 0.12f}, pc);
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
    LampDetails(b, c);
    // A chrome sill under the side windows.
    b.Box({0, 0.91f, (rear + screen) * 0.5f}, {bodyWidth - 0.14f, 0.03f, screen - rear},
          ModelPalette::CHROME);
    Model model =
        FourWheeler(hatch ? "Hatch" : "Sedan", c, b.Build(hatch ? "Hatch Body" : "Sedan Body"), look);
    painted.AddTo(model);
    return model;
}

Model Van(const Color& paint, const ModelLook& look, bool split) {
    const float length = 4.9f, width = 1.95f, half = length * 0.5f, bodyWidth = width - 0.08f;
    MeshBuilder b;
    PaintBuilder painted(b, paint, split);
    MeshBuilder& pb = painted.builder();
    const Color pc = painted.color();
    pb.ExtrudeSide({{-half, 0.34f},
                    {half, 0.34f},
                    {half, 0.85f},
                    {half - 0.2f, 1.0f},
                    {half - 0.95f, 1.95f},
                    {half - 1.3f, 2.07f},
                    {-half, 2.07f}},
                   bodyWidth, pc);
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
    LampDetails(b, c);
    Model model = FourWheeler("Van", c, b.Build("Van Body"), look);
    painted.AddTo(model);
    return model;
}

Model Truck(const Color& paint, const ModelLook& look, bool split) {
    const float length = 7.5f, width = 2.45f, half = length * 0.5f;
    const float cabBack = half - 1.5f;
    MeshBuilder b;
    PaintBuilder painted(b, paint, split);
    MeshBuilder& pb = painted.builder();
    const Color pc = painted.color();
    b.Box({0, 0.72f, 0}, {width - 0.5f, 0.36f, length - 0.3f}, ModelPalette::DARK_METAL);
    // Cab with a sloped brow, its windscreen and side windows.
    pb.ExtrudeSide({{cabBack, 0.6f}, {half, 0.6f}, {half, 2.3f}, {half - 0.25f, 2.75f}, {cabBack, 2.75f}},
                   width - 0.1f, pc);
    b.Box({0, 1.9f, half + 0.01f}, {width - 0.4f, 0.6f, 0.04f}, ModelPalette::GLASS);
    b.Box({0, 1.95f, half - 0.55f}, {width - 0.08f, 0.5f, 0.6f}, ModelPalette::GLASS);
    b.Box({0, 1.2f, half + 0.02f}, {1.2f, 0.3f, 0.04f}, ModelPalette::CHROME);
    // The cargo box, white with a band of the cab's colour.
    const float boxFront = cabBack - 0.15f, boxBack = -half;
    b.Box({0, 2.1f, (boxFront + boxBack) * 0.5f}, {width, 2.4f, boxFront - boxBack}, ModelPalette::WHITE);
    pb.Box({0, 1.3f, (boxFront + boxBack) * 0.5f}, {width + 0.02f, 0.3f, boxFront - boxBack - 0.2f}, pc);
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
    LampDetails(b, c);
    Model model = FourWheeler("Truck", c, b.Build("Truck Body"), look);
    painted.AddTo(model);
    return model;
}

Model Bus(const Color& paint, const ModelLook& look, bool split) {
    const float length = 11.0f, width = 2.5f, half = length * 0.5f;
    MeshBuilder b;
    PaintBuilder painted(b, paint, split);
    MeshBuilder& pb = painted.builder();
    const Color pc = painted.color();
    pb.Box({0, 1.78f, 0}, {width - 0.04f, 2.66f, length}, pc);
    b.Box({0, 1.3f, 0}, {width - 0.02f, 0.16f, length + 0.02f}, ModelPalette::WHITE);
    b.Box({0, 3.18f, -1.0f}, {1.4f, 0.2f, 2.4f}, ModelPalette::CONCRETE);
    // Window pillars stand proud of the glass band so the windows read one by one.
    for (int i = 0; i < 6; ++i) {
        float z = -half + 0.9f + static_cast<float>(i) * 1.75f;
        pb.Box({0, 2.3f, z}, {width + 0.04f, 1.0f, 0.18f}, pc);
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
    Model model = FourWheeler("Bus", c, b.Build("Bus Body"), look);
    painted.AddTo(model);
    MeshBuilder glass;
    const Color pane = look.night ? ModelPalette::Glow(ModelPalette::WINDOW_LIT) : ModelPalette::GLASS;
    glass.Box({0, 2.3f, -0.15f}, {width + 0.02f, 0.9f, length - 0.5f}, pane);
    glass.Box({0, 2.2f, half + 0.01f}, {width - 0.3f, 1.1f, 0.04f}, pane);
    model.AddPart("Windows", glass.Build("Bus Windows"), Vector3::zero, -1, look.night);
    return model;
}

} // namespace

Color TrafficModels::Paint(int paint) {
    // In C++ the remainder keeps the sign of the number, hence the second step: -1 gives -1, then
    // 7, while 11 gives 3 and stays 3.
    return PAINTS[((paint % PAINT_COUNT) + PAINT_COUNT) % PAINT_COUNT];
}

namespace {

// Commuters ride the everyday shapes of the player's range.
constexpr int COMMUTER_MODELS[] = {0, 5, 7, 8};

Model Build(TrafficKind kind, const Color& color, const Color& helmet, int variant, const ModelLook& look,
            bool split) {
    switch (kind) {
    case TrafficKind::Sedan:
        return Car(false, color, look, split);
    case TrafficKind::Hatch:
        return Car(true, color, look, split);
    case TrafficKind::Van:
        return Van(color, look, split);
    case TrafficKind::Truck:
        return Truck(color, look, split);
    case TrafficKind::Bus:
        return Bus(color, look, split);
    case TrafficKind::Motorcycle: {
        const int wrapped = ((variant % 4) + 4) % 4;
        return MotorcycleModels::MotorcycleWithRider(COMMUTER_MODELS[wrapped], wrapped % 2,
                                                     split ? Color::white : color,
                                                     split ? Color::white : helmet, look);
    }
    }
    Log::Error(Log::Cat("TrafficModels: no vehicle kind ", static_cast<int>(kind)));
    return Car(false, color, look, split);
}

} // namespace

Model TrafficModels::Vehicle(TrafficKind kind, int paint, const ModelLook& look) {
    // A motorcycle wears the paint as its rider's jacket, with a helmet in another paint.
    const int wrapped = ((paint % PAINT_COUNT) + PAINT_COUNT) % PAINT_COUNT;
    return Build(kind, Paint(paint), Paint(wrapped + 3), wrapped, look, false);
}

Model TrafficModels::PaintableVehicle(TrafficKind kind, int variant, const ModelLook& look) {
    return Build(kind, Color::white, Color::white, variant, look, true);
}

// These names must match the parts that are really built: "Paint" is the one PaintBuilder::AddTo
// adds.
std::vector<std::string> TrafficModels::PaintParts(TrafficKind kind) {
    if (kind == TrafficKind::Motorcycle) return {"Body", "Helmet"};
    return {"Paint"};
}

} // namespace zorbel
