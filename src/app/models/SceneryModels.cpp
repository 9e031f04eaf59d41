/*
 * Builds the roadside props from a kind and a seed. Prop starts a random generator from the seed
 * and hands it to the kind's function, which draws its sizes, angles and colours from it; the
 * buoy, lamp post and bench draw nothing. Draws are taken in sequence, so adding, removing or
 * moving one changes the values of those after it, and with them the look of existing seeds. Buoy,
 * lamp post and building also read the look, to light their lamps or windows at night. PropsOf
 * tells which kinds belong to a world.
 */
#include "app/models/SceneryModels.h"

#include <cmath>

#include "app/models/MeshBuilder.h"
#include "app/models/ModelParts.h"
#include "engine/Log.h"
#include "engine/math/RandomGenerator.h"

namespace zorbel {
namespace {

using P = ModelPalette;
constexpr float TWO_PI = 6.2831853f;

// Wraps one mesh as the part "Prop", named like the model. The buoy and the lamp post add their
// lamp to the result as a second part.
Model Single(const char* name, const MeshBuilder& b) {
    Model model(name);
    model.AddPart("Prop", b.Build(name), Vector3::zero);
    return model;
}

// A saguaro: trunk with one or two bent arms.
Model Cactus(RandomGenerator& random) {
    MeshBuilder b;
    const float height = random.Range(3.0f, 5.0f), radius = 0.3f;
    b.Cylinder(Vector3::zero, radius, height, 6, P::CACTUS);
    b.Frustum({0, height, 0}, radius, radius * 0.5f, 0.25f, 6, P::CACTUS_DARK);
    // The upper end of an integer range is left out, so this gives one or two arms.
    const int arms = random.Range(1, 3);
    float heading = random.Range(0.0f, TWO_PI);
    // Half a turn per step puts a second arm opposite the first.
    for (int i = 0; i < arms; ++i, heading += 3.14159265f) {
        const Vector3 out(std::cos(heading), 0, std::sin(heading));
        const float y = height * random.Range(0.35f, 0.6f), reach = random.Range(0.9f, 1.3f);
        const float rise = random.Range(0.8f, 1.4f), r = radius * 0.75f;
        const Vector3 elbow = out * reach + Vector3(0, y, 0);
        // The pipe starts on the trunk's axis and runs one radius past the elbow, to the far side
        // of the upright part, so neither joint shows a gap.
        b.Pipe(Vector3(0, y, 0), elbow + out * r, r, 6, P::CACTUS);
        b.Cylinder(elbow, r, rise, 6, P::CACTUS);
        b.Frustum(elbow + Vector3(0, rise, 0), r, r * 0.5f, 0.18f, 6, P::CACTUS_DARK);
    }
    return Single("Cactus", b);
}

// A lumpy boulder half sunk in the ground, sometimes with a smaller one beside it.
Model Rock(RandomGenerator& random, const Color& color, const char* name, float sharpness) {
    MeshBuilder b;
    // Sharpness stretches only the height: at 1.8 the ice rock's upright radius is 1.44 to 2.52,
    // against 0.8 to 1.4 at 1.
    const Vector3 radii(random.Range(1.0f, 2.0f), random.Range(0.8f, 1.4f) * sharpness,
                        random.Range(1.0f, 1.8f));
    const std::uint32_t seed = random.NextUInt();
    // The centre is 0.35 of the radius above the ground, so with a radius of 1 the boulder spans
    // about -0.65 to 1.35 before its lumps.
    b.Sphere({0, radii.y * 0.35f, 0}, radii, 7, 4, color, 0.25f, seed);
    if (random.Value() < 0.5f) {
        // In about half the cases a second boulder is added at 45 percent of the size; seed + 1
        // gives it lumps of its own.
        Vector3 small = radii * 0.45f;
        b.Sphere({radii.x * 1.1f, small.y * 0.3f, radii.z * 0.4f}, small, 5, 3,
                 Color::Lerp(color, P::WHITE, 0.12f), 0.3f, seed + 1);
    }
    return Single(name, b);
}

// Stacked sandstone tiers with darker bands, the size of a hill.
Model Mesa(RandomGenerator& random) {
    MeshBuilder b;
    constexpr int SIDES = 7;
    float radius = random.Range(12.0f, 18.0f), y = 0.0f;
    const int tiers = random.Range(2, 4);
    // One factor per corner, drawn once and used by every tier, so the corners line up from tier
    // to tier.
    std::vector<float> shape(SIDES);
    for (float& k : shape)
        k = random.Range(0.8f, 1.0f);
    for (int t = 0; t < tiers; ++t) {
        const float height = random.Range(4.0f, 6.0f);
        std::vector<Vector2> outline;
        for (int i = 0; i < SIDES; ++i) {
            float angle = TWO_PI * static_cast<float>(i) / SIDES;
            outline.emplace_back(std::cos(angle) * radius * shape[i], std::sin(angle) * radius * shape[i]);
        }
        // The outline lies in xz: extrude along the local z and turn that axis upright.
        b.SetTransform({0, y + height * 0.5f, 0}, Quaternion::Euler(90, 0, 0));
        b.Extrude(outline, height, t % 2 == 0 ? P::SANDSTONE : P::SANDSTONE_DARK);
        // The band is 2 percent wider than its tier, so it stands out from the wall; the local z
        // is the upright axis, so its thickness is not scaled. On a tier 5 high, it spans 3.45 to
        // 4.05.
        b.SetTransform({0, y + height * 0.75f, 0}, Quaternion::Euler(90, 0, 0), {1.02f, 1.02f, 1.0f});
        b.Extrude(outline, height * 0.12f, P::SANDSTONE_DARK);
        // The next tier stands on top of this one, with 60 to 75 percent of its radius.
        y += height;
        radius *= random.Range(0.6f, 0.75f);
    }
    return Single("Mesa", b);
}

// A leaning palm: banded trunk, drooping fronds, coconuts.
Model Palm(RandomGenerator& random) {
    MeshBuilder b;
    const float height = random.Range(5.0f, 7.0f), lean = random.Range(0.6f, 1.4f);
    const float heading = random.Range(0.0f, TWO_PI);
    const Vector3 side(std::cos(heading), 0, std::sin(heading));
    constexpr int SEGMENTS = 4;
    Vector3 from = Vector3::zero;
    for (int i = 1; i <= SEGMENTS; ++i) {
        float t = static_cast<float>(i) / SEGMENTS;
        // The lean grows with the square of the height, which bends the trunk: a lean of 1 gives
        // offsets of 0.06, 0.25, 0.56 and 1.
        Vector3 to = Vector3(0, height * t, 0) + side * (lean * t * t);
        // Each segment tapers by 0.02 and the next starts another 0.02 thinner: 0.24 to 0.22, then
        // 0.20 to 0.18. The small step marks the bands.
        b.Pipe(from, to, 0.28f - 0.04f * static_cast<float>(i), 5, i % 2 ? P::PALM_TRUNK : P::PALM_TRUNK_DARK,
               0.26f - 0.04f * static_cast<float>(i));
        // After the loop this is the top of the trunk, which the fronds and the coconuts are
        // placed from.
        from = to;
    }
    const int fronds = 6;
    for (int i = 0; i < fronds; ++i) {
        // Sixty degrees apart, each shifted by up to 0.2 radians, about 11 degrees.
        float angle = heading + TWO_PI * static_cast<float>(i) / fronds + random.Range(-0.2f, 0.2f);
        Vector3 out(std::cos(angle), 0, std::sin(angle));
        Vector3 mid = from + out * 1.3f + Vector3(0, 0.35f, 0);
        // A frond rises 0.35 and then drops 0.6 to 1.0, so its tip hangs 0.25 to 0.65 below the
        // crown.
        Vector3 tip = mid + out * 1.3f + Vector3(0, -random.Range(0.6f, 1.0f), 0);
        b.Strut(from, mid, {0.5f, 0.06f}, P::PALM_LEAF);
        b.Strut(mid, tip, {0.36f, 0.05f}, Color::Lerp(P::PALM_LEAF, P::CACTUS_DARK, 0.4f));
    }
    for (int i = 0; i < 2; ++i) {
        float angle = heading + 1.0f + 3.14159265f * static_cast<float>(i);
        b.Sphere(from + Vector3(std::cos(angle) * 0.22f, -0.2f, std::sin(angle) * 0.22f),
                 {0.15f, 0.15f, 0.15f}, 5, 3, P::COCONUT);
    }
    return Single("Palm", b);
}

// A pastel beach hut on a wooden deck under a straw roof.
Model BeachHut(RandomGenerator& random) {
    static constexpr Color WALLS[] = {P::HUT_WALL, Color::FromBytes(255, 150, 170),
                                      Color::FromBytes(255, 220, 90)};
    // The upper end is left out, so the index is 0 to 2; keep it equal to the number of walls.
    const Color wall = WALLS[random.Range(0, 3)];
    MeshBuilder b;
    b.Box({0, 0.15f, 0}, {4.0f, 0.3f, 4.0f}, P::WOOD);
    // The walls stand on the deck, from 0.3 to 2.7, and the roof starts at 2.75, on top of the
    // white band.
    b.Box({0, 1.5f, 0}, {3.0f, 2.4f, 3.0f}, wall);
    b.Box({0, 2.7f, 0}, {3.1f, 0.1f, 3.1f}, P::WHITE);
    b.Frustum({0, 2.75f, 0}, 2.7f, 0.0f, 1.7f, 4, P::STRAW);
    b.Box({0, 1.3f, 1.51f}, {0.9f, 1.9f, 0.06f}, P::WOOD);
    for (float x : {-1.51f, 1.51f})
        b.Box({x, 1.7f, 0}, {0.06f, 0.7f, 0.9f}, P::WINDOW_DAY);
    return Single("BeachHut", b);
}

// A floating marker: red and white float, mast and a lamp on top.
Model Buoy(const ModelLook& look) {
    MeshBuilder b;
    b.Frustum({0, -0.2f, 0}, 0.7f, 0.45f, 0.9f, 8, P::BUOY_RED);
    b.Cylinder({0, 0.25f, 0}, 0.62f, 0.2f, 8, P::WHITE);
    b.Cylinder({0, 0.7f, 0}, 0.08f, 1.2f, 6, P::DARK_METAL);
    b.Box({0, 1.5f, 0}, {0.5f, 0.5f, 0.06f}, P::BUOY_RED);
    Model model = Single("Buoy", b);
    MeshBuilder lamp;
    lamp.Sphere(Vector3::zero, {0.14f, 0.14f, 0.14f}, 6, 3, P::Light(P::GOLD_LIGHT, look));
    // A part of its own, so it alone is lit at night. The mast ends at 1.9 and the lamp's
    // underside is at 1.86, so it sits on the tip.
    model.AddPart("Lamp", lamp.Build("Buoy Lamp"), {0, 2.0f, 0}, -1, look.night);
    return model;
}

// A pine of three tiers, each capped with snow.
Model Pine(RandomGenerator& random) {
    MeshBuilder b;
    const float scale = random.Range(0.8f, 1.4f);
    b.Cylinder(Vector3::zero, 0.25f * scale, 1.2f * scale, 5, P::BARK);
    float y = 0.9f * scale, radius = 1.9f * scale;
    const float tier = 1.9f * scale;
    for (int i = 0; i < 3; ++i) {
        b.Cone({0, y, 0}, radius, tier, 7, P::PINE);
        // The cap shows in the gap above each tier, under the skirt of the next one.
        b.Cone({0, y + tier * 0.45f, 0}, radius * 0.57f, tier * 0.57f, 7, P::SNOW);
        y += tier * 0.7f;
        radius *= 0.75f;
    }
    return Single("Pine", b);
}

// A soft heap of snow with a shaded lump at its foot.
Model Snowbank(RandomGenerator& random) {
    MeshBuilder b;
    const Vector3 radii(random.Range(2.0f, 3.5f), random.Range(0.8f, 1.2f), random.Range(1.2f, 2.0f));
    const std::uint32_t seed = random.NextUInt();
    // Centred on the ground, so only the upper half shows.
    b.Sphere(Vector3::zero, radii, 8, 4, P::SNOW, 0.12f, seed);
    b.Sphere({radii.x * 0.8f, 0, radii.z * 0.5f}, radii * 0.4f, 6, 3, P::SNOW_SHADE, 0.15f, seed + 1);
    return Single("Snowbank", b);
}

// An office block: storeys of window bands between pillars, with a rooftop unit. Lit storeys glow at night.
Model Building(RandomGenerator& random, const ModelLook& look) {
    static constexpr Color WALLS[] = {P::CONCRETE, Color::FromBytes(240, 150, 120),
                                      Color::FromBytes(140, 190, 240), Color::FromBytes(245, 225, 170)};
    const Color wall = WALLS[random.Range(0, 4)];
    const int floors = random.Range(4, 13);
    const float storey = 3.2f, width = random.Range(8.0f, 14.0f), depth = random.Range(8.0f, 14.0f);
    // The range gives 4 to 12 floors, so the block is 13.4 to 39 high; the extra 0.6 matches the
    // lift of the window bands.
    const float height = storey * static_cast<float>(floors) + 0.6f;
    MeshBuilder body;
    body.Box({0, height * 0.5f, 0}, {width, height, depth}, wall);
    // Pillars go right through the block, so one box shows on both faces.
    const int columnsX = static_cast<int>(width / 3.5f), columnsZ = static_cast<int>(depth / 3.5f);
    for (int i = 1; i < columnsX; ++i) {
        float x = -width * 0.5f + width * static_cast<float>(i) / static_cast<float>(columnsX);
        // The pillar stands 0.08 out from each face and the window bands only 0.04, so pillars cut
        // across the bands while the bands still cover the wall.
        body.Box({x, height * 0.5f, 0}, {0.5f, height, depth + 0.16f}, wall);
    }
    for (int i = 1; i < columnsZ; ++i) {
        float z = -depth * 0.5f + depth * static_cast<float>(i) / static_cast<float>(columnsZ);
        body.Box({0, height * 0.5f, z}, {width + 0.16f, height, 0.5f}, wall);
    }
    body.Box({0, height + 0.3f, 0}, {width + 0.2f, 0.6f, depth + 0.2f}, P::ROOF);
    body.Box({width * 0.15f, height + 1.1f, -depth * 0.1f}, {width * 0.3f, 1.0f, depth * 0.3f}, P::CONCRETE);
    MeshBuilder windows;
    for (int f = 0; f < floors; ++f) {
        Color pane = P::WINDOW_DAY;
        // Drawn only at night and after all the sizes, so a seed gives the same block by day and
        // by night. About two storeys in three are lit.
        if (look.night) pane = random.Value() < 0.65f ? P::Glow(P::WINDOW_LIT) : P::WINDOW_DARK;
        // The band on the lowest floor is centred at 2.36 and spans 1.51 to 3.21; the others
        // follow every 3.2.
        windows.Box({0, storey * (static_cast<float>(f) + 0.55f) + 0.6f, 0},
                    {width + 0.08f, 1.7f, depth + 0.08f}, pane);
    }
    Model model("Building");
    model.AddPart("Prop", body.Build("Building"), Vector3::zero);
    model.AddPart("Windows", windows.Build("Building Windows"), Vector3::zero, -1, look.night);
    return model;
}

// A street lamp whose arm reaches over the road (+x); at night its lamp glows.
Model LampPost(const ModelLook& look) {
    // The lamp is placed by this shared constant but the arm and its housing by fixed numbers, so
    // moving one means moving the others.
    constexpr Vector3 LAMP_HEAD = SceneryModels::LAMP_HEAD;
    MeshBuilder b;
    b.Box({0, 0.2f, 0}, {0.4f, 0.4f, 0.4f}, P::LAMP_POLE);
    b.Cylinder(Vector3::zero, 0.1f, 6.0f, 6, P::LAMP_POLE);
    b.Strut({0, 5.9f, 0}, {1.4f, 6.1f, 0}, {0.1f, 0.1f}, P::LAMP_POLE);
    b.Box({1.5f, 6.1f, 0}, {0.6f, 0.15f, 0.3f}, P::LAMP_POLE);
    Model model = Single("LampPost", b);
    MeshBuilder lamp;
    lamp.Box(Vector3::zero, {0.5f, 0.06f, 0.24f}, P::Light(P::LAMP_LIGHT, look));
    const int head = model.AddPart("Lamp", lamp.Build("LampPost Lamp"), LAMP_HEAD, -1, look.night);
    // By day there is no halo, so the model has one part fewer. At night it hangs 0.15 below the
    // lamp and moves with it.
    if (look.night)
        model.AddSeeThroughPart(
            "Glow", ModelParts::Halo("LampPost Glow", 1.3f, Color(1.0f, 0.85f, 0.55f, 0.55f), true),
            {0.0f, -0.15f, 0.0f}, PartBlend::Additive, head);
    return model;
}

// A park bench facing +z.
Model Bench() {
    MeshBuilder b;
    for (float z : {-0.12f, 0.12f})
        b.Box({0, 0.45f, z}, {1.8f, 0.05f, 0.2f}, P::WOOD);
    b.Box({0, 0.8f, -0.28f}, {1.8f, 0.25f, 0.05f}, P::WOOD);
    for (float x : {-0.75f, 0.75f}) {
        // The legs reach 0.44 and the slats start at 0.425, so they overlap.
        b.Box({x, 0.22f, 0}, {0.07f, 0.44f, 0.5f}, P::DARK_METAL);
        b.Box({x, 0.62f, -0.28f}, {0.07f, 0.4f, 0.05f}, P::DARK_METAL);
    }
    return Single("Bench", b);
}

} // namespace

Model SceneryModels::Prop(PropKind kind, std::uint32_t seed, const ModelLook& look) {
    RandomGenerator random(seed);
    // There is no default case: a value outside the enum leaves the switch, is logged and gives a
    // desert rock, so the caller still gets a model.
    switch (kind) {
    case PropKind::Cactus:
        return Cactus(random);
    case PropKind::Rock:
        return Rock(random, P::ROCK_DESERT, "Rock", 1.0f);
    case PropKind::Mesa:
        return Mesa(random);
    case PropKind::Palm:
        return Palm(random);
    case PropKind::BeachHut:
        return BeachHut(random);
    case PropKind::Buoy:
        return Buoy(look);
    case PropKind::Pine:
        return Pine(random);
    case PropKind::Snowbank:
        return Snowbank(random);
    case PropKind::IceRock:
        return Rock(random, P::ICE, "IceRock", 1.8f);
    case PropKind::Building:
        return Building(random, look);
    case PropKind::LampPost:
        return LampPost(look);
    case PropKind::Bench:
        return Bench();
    }
    Log::Error(Log::Cat("SceneryModels: no prop kind ", static_cast<int>(kind)));
    return Rock(random, P::ROCK_DESERT, "Rock", 1.0f);
}

std::vector<PropKind> SceneryModels::PropsOf(World world) {
    switch (world) {
    case World::Desert:
        return {PropKind::Cactus, PropKind::Rock, PropKind::Mesa};
    case World::Ocean:
        return {PropKind::Palm, PropKind::BeachHut, PropKind::Buoy};
    case World::Snow:
        return {PropKind::Pine, PropKind::Snowbank, PropKind::IceRock};
    case World::City:
    // Both cities share one list; the night comes from the look passed to Prop.
    case World::CityNight:
        return {PropKind::Building, PropKind::LampPost, PropKind::Bench};
    }
    Log::Error(Log::Cat("SceneryModels: no world ", static_cast<int>(world)));
    // An unknown world gives an empty list, so a caller that picks from it must check the size
    // first.
    return {};
}

} // namespace zorbel
