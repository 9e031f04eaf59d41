#include "app/models/PickupModels.h"

#include <algorithm>
#include <cmath>

#include "app/models/MeshBuilder.h"
#include "app/models/ModelPalette.h"
#include "app/models/ModelParts.h"
#include "engine/Log.h"

namespace zorbel {
namespace {

// A gold disc facing the rider (the z axis), spun about y by the game.
Model Coin() {
    MeshBuilder b;
    // Bigger than life and unlit: a coin must be seen from a hundred metres at full speed.
    b.CylinderZ(Vector3::zero, 0.55f, 0.12f, 12, ModelPalette::GOLD);
    b.CylinderZ(Vector3::zero, 0.4f, 0.16f, 12, ModelPalette::GOLD_LIGHT);
    b.Box(Vector3::zero, {0.12f, 0.44f, 0.22f}, ModelPalette::GOLD);
    Model model("Coin");
    model.AddPart("Item", b.Build("Coin"), {0, PickupModels::ITEM_HEIGHT, 0}, -1, true);
    return model;
}

// A white box with a red cross on every side.
Model Health() {
    MeshBuilder b;
    b.Box(Vector3::zero, {0.7f, 0.7f, 0.7f}, ModelPalette::WHITE);
    for (int side = 0; side < 4; ++side) {
        b.SetTransform(Vector3::zero, Quaternion::Euler(0, 90.0f * static_cast<float>(side), 0));
        b.Box({0, 0, 0.36f}, {0.5f, 0.16f, 0.04f}, ModelPalette::HEALTH_RED);
        b.Box({0, 0, 0.36f}, {0.16f, 0.5f, 0.04f}, ModelPalette::HEALTH_RED);
    }
    Model model("Health");
    model.AddPart("Item", b.Build("Health"), {0, PickupModels::ITEM_HEIGHT, 0});
    return model;
}

// A heater shield with a raised boss and a white stripe.
Model Shield() {
    MeshBuilder b;
    b.Extrude({{-0.42f, 0.4f}, {0.42f, 0.4f}, {0.42f, -0.05f}, {0, -0.5f}, {-0.42f, -0.05f}}, 0.14f,
              ModelPalette::SHIELD_BLUE);
    b.Extrude({{-0.28f, 0.28f}, {0.28f, 0.28f}, {0.28f, -0.05f}, {0, -0.34f}, {-0.28f, -0.05f}}, 0.22f,
              Color::Lerp(ModelPalette::SHIELD_BLUE, ModelPalette::WHITE, 0.35f));
    b.Box({0, 0, 0}, {0.1f, 0.56f, 0.26f}, ModelPalette::WHITE);
    Model model("Shield");
    model.AddPart("Item", b.Build("Shield"), {0, PickupModels::ITEM_HEIGHT, 0});
    return model;
}

// A nitro bottle: blue body, red band, chrome neck and valve.
Model Nitro() {
    MeshBuilder b;
    b.Cylinder({0, -0.4f, 0}, 0.2f, 0.56f, 8, ModelPalette::NITRO_BLUE);
    b.Cylinder({0, -0.12f, 0}, 0.21f, 0.1f, 8, ModelPalette::WARNING);
    b.Frustum({0, 0.16f, 0}, 0.2f, 0.08f, 0.14f, 8, ModelPalette::NITRO_BLUE);
    b.Cylinder({0, 0.3f, 0}, 0.06f, 0.1f, 6, ModelPalette::CHROME);
    b.Box({0, 0.42f, 0}, {0.22f, 0.06f, 0.06f}, ModelPalette::CHROME);
    Model model("Nitro");
    model.AddPart("Item", b.Build("Nitro"), {0, PickupModels::ITEM_HEIGHT, 0});
    return model;
}

// A coil spring between two green plates, with an arrow pointing up.
Model Jump() {
    MeshBuilder b;
    b.Cylinder({0, -0.4f, 0}, 0.34f, 0.08f, 8, ModelPalette::JUMP_GREEN);
    b.Cylinder({0, 0.2f, 0}, 0.34f, 0.08f, 8, ModelPalette::JUMP_GREEN);
    constexpr int TURNS = 3, STEPS = 6;
    auto coil = [](int i) {
        float t = static_cast<float>(i) / static_cast<float>(TURNS * STEPS);
        float angle = t * TURNS * 6.2831853f;
        return Vector3(std::cos(angle) * 0.22f, -0.32f + t * 0.52f, std::sin(angle) * 0.22f);
    };
    for (int i = 0; i < TURNS * STEPS; ++i)
        b.Strut(coil(i), coil(i + 1), {0.06f, 0.06f}, ModelPalette::CHROME);
    b.Cone({0, 0.28f, 0}, 0.2f, 0.22f, 6, ModelPalette::GOLD);
    Model model("Jump");
    model.AddPart("Item", b.Build("Jump"), {0, PickupModels::ITEM_HEIGHT, 0});
    return model;
}

// A spiked ball sitting on the road with a warning band and a red lamp on top.
Model Mine() {
    constexpr float RADIUS = 0.35f;
    MeshBuilder b;
    b.Sphere(Vector3::zero, {RADIUS, RADIUS, RADIUS}, 8, 5, ModelPalette::MINE_BODY);
    b.Cylinder({0, -0.03f, 0}, RADIUS + 0.01f, 0.06f, 8, ModelPalette::WARNING);
    const Vector3 spikes[] = {{1, 0.2f, 0},  {-1, 0.2f, 0},      {0, 0.2f, 1},
                              {0, 0.2f, -1}, {0.6f, 0.8f, 0.6f}, {-0.6f, 0.8f, -0.6f}};
    for (const Vector3& d : spikes) {
        Vector3 dir = d.normalized();
        b.Pipe(dir * (RADIUS * 0.85f), dir * (RADIUS + 0.18f), 0.07f, 5, ModelPalette::DARK_METAL, 0.0f);
    }
    MeshBuilder lamp;
    lamp.Cylinder(Vector3::zero, 0.07f, 0.07f, 6, ModelPalette::Glow(ModelPalette::WARNING));
    Model model("Mine");
    int item = model.AddPart("Item", b.Build("Mine"), {0, RADIUS, 0});
    model.AddPart("Light", lamp.Build("Mine Light"), {0, RADIUS - 0.02f, 0}, item, true);
    return model;
}

// A flat pad on the road with two glowing chevrons hovering over it, pointing down the road (+z).
Model Boost() {
    MeshBuilder pad;
    pad.Box({0, 0.02f, 0}, {1.0f, 0.04f, 1.0f}, ModelPalette::DARK_METAL);
    MeshBuilder arrows;
    for (float z : {-0.2f, 0.2f}) {
        arrows.Strut({-0.4f, 0, z - 0.3f}, {0, 0, z}, {0.12f, 0.12f},
                     ModelPalette::Glow(ModelPalette::WARNING));
        arrows.Strut({0.4f, 0, z - 0.3f}, {0, 0, z}, {0.12f, 0.12f},
                     ModelPalette::Glow(ModelPalette::WARNING));
    }
    Model model("Boost");
    const int base = model.AddPart("Pad", pad.Build("Boost Pad"), Vector3::zero);
    model.AddPart("Item", arrows.Build("Boost"), {0, 0.5f, 0}, base, true);
    return model;
}

} // namespace

namespace {

Model Build(PickupKind kind) {
    switch (kind) {
    case PickupKind::Coin:
        return Coin();
    case PickupKind::Health:
        return Health();
    case PickupKind::Shield:
        return Shield();
    case PickupKind::Nitro:
        return Nitro();
    case PickupKind::Jump:
        return Jump();
    case PickupKind::Mine:
        return Mine();
    case PickupKind::Boost:
        return Boost();
    }
    Log::Error(Log::Cat("PickupModels: no pickup kind ", static_cast<int>(kind)));
    return Coin();
}

} // namespace

Model PickupModels::Pickup(PickupKind kind, const ModelLook& look) {
    Model model = Build(kind);
    // A soft shadow on the road under what floats or lies on it, fainter under the moon; the boost pad is
    // part of the road already.
    if (kind != PickupKind::Boost && model.Find("Item") >= 0) {
        const Bounds item = model.Part("Item")->mesh->bounds();
        const float half = std::max(item.extents().x, item.extents().z) * 0.7f;
        model.AddSeeThroughPart(
            "Shadow",
            ModelParts::ShadowBlob(model.name() + " Shadow", {half, half}, 0.35f, look.night ? 0.3f : 0.45f),
            {0.0f, 0.03f, 0.0f}, PartBlend::Shadow);
    }
    return model;
}

} // namespace zorbel
