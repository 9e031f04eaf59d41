/*
 * Builds each power's effect from primitive shapes. Every function fills one or more MeshBuilders,
 * then hangs the built meshes on a Model. Solid shapes go in through AddPart and light goes in
 * through AddSeeThroughPart with additive blending, most often as a halo from ModelParts. The look
 * argument is ignored here, so an effect looks the same by day and by night. Sizes are fixed
 * numbers that rely on one another across parts, so a change to one shape often needs its
 * neighbours moved too.
 */
#include "app/models/PowerModels.h"

#include "app/models/MeshBuilder.h"
#include "app/models/ModelPalette.h"
#include "app/models/ModelParts.h"

namespace zorbel {

namespace {
constexpr Color GLOVE = Color::FromBytes(250, 250, 246);
constexpr Color GLOVE_SHADE = Color::FromBytes(214, 218, 230);
constexpr Color CUFF = Color::FromBytes(255, 196, 30);
constexpr Color SAUCER_BODY = Color::FromBytes(196, 204, 222);
constexpr Color SAUCER_RIM = Color::FromBytes(120, 70, 220);
constexpr Color DOME = Color::FromBytes(110, 230, 255);
constexpr Color LAMP = Color::FromBytes(255, 240, 90);
constexpr Color BEAM = Color::FromBytes(150, 255, 170);
constexpr Color ORB = Color::FromBytes(90, 255, 120);
constexpr Color ORB_RING = Color::FromBytes(220, 255, 80);
constexpr Color FLASH = Color::FromBytes(80, 240, 255);
constexpr Color FLASH_CORE = Color::FromBytes(240, 255, 255);
constexpr Color BURST = Color::FromBytes(255, 130, 30);
constexpr Color BURST_HOT = Color::FromBytes(255, 230, 80);
constexpr Color FLAME_OUTER = Color::FromBytes(40, 120, 255);
constexpr Color FLAME_INNER = Color::FromBytes(255, 170, 40);

// The same colour, see-through by `alpha`: the glows are drawn as added light.
constexpr Color Glow(const Color& c, float alpha) {
    // Keeps the colour and replaces whatever alpha it had: Glow(BEAM, 0.32f) is BEAM at 0.32.
    return Color(c.r, c.g, c.b, alpha);
}
} // namespace

Model PowerModels::Hand(const ModelLook&) {
    MeshBuilder b;
    // Palm and back of the hand.
    b.TaperedBox({0.0f, 0.55f, 0.0f}, {2.0f, 0.7f, 1.8f}, {1.8f, 1.6f}, {0.0f, 0.0f}, GLOVE);
    // Four fingers, the middle ones longest, each in two segments.
    const float xs[] = {-0.75f, -0.25f, 0.25f, 0.75f};
    // Paired with xs by index. A finger of length 1.5 starts at the palm's edge, z 0.9; its first
    // segment ends at 1.8 and the second runs from about 1.76 to 2.44, so the two overlap and no
    // gap shows at the joint.
    const float lengths[] = {1.1f, 1.5f, 1.4f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        b.Box({xs[i], 0.45f, 0.9f + lengths[i] * 0.3f}, {0.44f, 0.5f, lengths[i] * 0.6f}, GLOVE);
        b.Box({xs[i], 0.4f, 0.9f + lengths[i] * 0.8f}, {0.4f, 0.44f, lengths[i] * 0.45f}, GLOVE_SHADE);
    }
    // Thumb, out to the side.
    b.SetTransform({1.1f, 0.5f, 0.3f}, Quaternion::Euler(0.0f, 40.0f, 0.0f));
    b.Box({0.0f, 0.0f, 0.5f}, {0.5f, 0.5f, 1.1f}, GLOVE);
    // The transform holds for every shape added after it. Without this reset the cuff and the
    // stitches would be shifted and turned with the thumb.
    b.ResetTransform();
    // The cuff, bright gold, and three stitched lines on the back.
    b.Box({0.0f, 0.7f, -1.25f}, {2.2f, 1.2f, 0.6f}, CUFF);
    // The palm's top is at 0.9 and these strips span 0.9 to 0.94, so they lie on it.
    for (float x : {-0.5f, 0.0f, 0.5f})
        b.Box({x, 0.92f, 0.0f}, {0.08f, 0.04f, 1.2f}, GLOVE_SHADE);
    Model model("GiantHand");
    model.AddPart("Hand", b.Build("GiantHand"), Vector3::zero);
    return model;
}

Model PowerModels::Saucer(const ModelLook&) {
    MeshBuilder body;
    body.Sphere(Vector3::zero, {3.2f, 0.55f, 3.2f}, 16, 6, SAUCER_BODY);
    body.Frustum({0.0f, -0.5f, 0.0f}, 1.4f, 2.4f, 0.35f, 16, SAUCER_RIM);
    MeshBuilder dome;
    dome.Sphere({0.0f, 0.45f, 0.0f}, {1.4f, 1.0f, 1.4f}, 12, 6, DOME);
    MeshBuilder lamps;
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 36.0f;
        // Each lamp is placed at z 2.95 and swung about y by its own angle; ten steps of 36
        // degrees close the circle.
        lamps.SetTransform(Vector3::zero, Quaternion::Euler(0.0f, a, 0.0f));
        lamps.Sphere({0.0f, 0.0f, 2.95f}, {0.22f, 0.22f, 0.22f}, 6, 3, LAMP);
    }
    MeshBuilder beam;
    // Measured from the body, which is raised by SAUCER_HEIGHT: the wide end starts at -6, the
    // ground, and the narrow end stops at -0.5, where the rim begins.
    beam.Frustum({0.0f, -SAUCER_HEIGHT, 0.0f}, 2.6f, 1.2f, SAUCER_HEIGHT - 0.5f, 16, Glow(BEAM, 0.32f));

    Model model("Saucer");
    // The other parts take this index as their parent, so their zero offsets mean the body's
    // centre and the height is set here alone.
    const int root = model.AddPart("Body", body.Build("SaucerBody"), {0.0f, SAUCER_HEIGHT, 0.0f});
    model.AddPart("Dome", dome.Build("SaucerDome"), Vector3::zero, root);
    model.AddPart("Lamps", lamps.Build("SaucerLamps"), Vector3::zero, root, true);
    // A beam of light: added over what it falls on, so the abducted car shows through it.
    model.AddSeeThroughPart("Beam", beam.Build("SaucerBeam"), Vector3::zero, PartBlend::Additive, root);
    model.AddSeeThroughPart("Glow", ModelParts::Halo("SaucerGlow", 4.5f, Glow(LAMP, 0.35f), true),
                            Vector3::zero, PartBlend::Additive, root);
    return model;
}

Model PowerModels::Projectile(const ModelLook&) {
    MeshBuilder orb;
    orb.Sphere(Vector3::zero, {0.6f, 0.6f, 0.6f}, 10, 6, ORB);
    MeshBuilder rings;
    rings.CylinderZ(Vector3::zero, 0.9f, 0.08f, 14, ORB_RING);
    rings.CylinderX(Vector3::zero, 0.9f, 0.08f, 14, ORB_RING);
    Model model("UFOProjectile");
    // The rings' radius is 0.9 as well, so at this height they reach just down to the road.
    const int root = model.AddPart("Orb", orb.Build("ProjectileOrb"), {0.0f, 0.9f, 0.0f}, -1, true);
    model.AddPart("Rings", rings.Build("ProjectileRings"), Vector3::zero, root, true);
    model.AddSeeThroughPart("Glow", ModelParts::Halo("ProjectileGlow", 1.8f, Glow(ORB, 0.6f), true),
                            Vector3::zero, PartBlend::Additive, root);
    return model;
}

Model PowerModels::TeleportFlash(const ModelLook&) {
    MeshBuilder b;
    for (int i = 0; i < 4; ++i) {
        // Rings at 0.2, 0.9, 1.6 and 2.3 shrink from radius 1.6 to 1.0. Equal radii at both ends
        // make each frustum a straight band.
        const float y = 0.2f + static_cast<float>(i) * 0.7f;
        const float r = 1.6f - static_cast<float>(i) * 0.2f;
        b.Frustum({0.0f, y, 0.0f}, r, r, 0.12f, 16, Glow(i % 2 == 0 ? FLASH : FLASH_CORE, 0.85f));
    }
    // The core stands on the road and, at 3.2, rises past the top ring, which ends at 2.42.
    b.Cylinder({0.0f, 0.0f, 0.0f}, 0.3f, 3.2f, 8, Glow(FLASH_CORE, 0.9f));
    Model model("TeleportFlash");
    // Rings of light, added over the rider as it vanishes and comes back.
    model.AddSeeThroughPart("Flash", b.Build("TeleportFlash"), Vector3::zero, PartBlend::Additive);
    model.AddSeeThroughPart("Glow", ModelParts::Halo("TeleportGlow", 2.8f, Glow(FLASH, 0.55f), true),
                            {0.0f, 1.5f, 0.0f}, PartBlend::Additive);
    return model;
}

Model PowerModels::MissBurst(const ModelLook&) {
    MeshBuilder b;
    for (int i = 0; i < 8; ++i) {
        b.SetTransform(Vector3::zero, Quaternion::Euler(0.0f, static_cast<float>(i) * 45.0f, 0.0f));
        b.Wedge({0.0f, 0.15f, 1.3f}, {0.7f, 0.3f, 1.8f}, i % 2 == 0 ? BURST : BURST_HOT);
    }
    b.ResetTransform();
    // The seed is a constant, so the core gets the same lumps on every build.
    b.Sphere({0.0f, 0.3f, 0.0f}, {1.0f, 0.6f, 1.0f}, 8, 4, BURST_HOT, 0.15f, 7);
    Model model("MissBurst");
    model.AddPart("Burst", b.Build("MissBurst"), Vector3::zero, -1, true);
    // A flash and a shock ring on the road around the blow.
    model.AddSeeThroughPart("Flash", ModelParts::Halo("MissFlash", 3.2f, Glow(BURST_HOT, 0.75f), true),
                            {0.0f, 0.8f, 0.0f}, PartBlend::Additive);
    // Lifted slightly off the road, so the ring does not share a plane with the surface and
    // flicker against it.
    model.AddSeeThroughPart("Ring", ModelParts::RoundPool("MissRing", 3.8f, Glow(BURST, 0.7f)),
                            {0.0f, 0.04f, 0.0f}, PartBlend::Additive);
    return model;
}

Model PowerModels::NitroFlame(const ModelLook&) {
    MeshBuilder b;
    for (float x : {-0.18f, 0.18f}) {
        // Cones grow along +y; the -90 degree turn points them backwards, so the outer one runs
        // from z -1.1 to -2.4.
        b.SetTransform({x, 0.55f, -1.1f}, Quaternion::Euler(-90.0f, 0.0f, 0.0f));
        b.Cone(Vector3::zero, 0.16f, 1.3f, 8, Glow(FLAME_OUTER, 0.85f));
        // Shorter and thinner than the outer cone, it lies wholly inside it and is seen because
        // the part's light is added.
        b.Cone(Vector3::zero, 0.09f, 0.8f, 6, Glow(FLAME_INNER, 0.95f));
    }
    Model model("NitroFlame");
    // Flames are light: added over the road and the traffic behind.
    model.AddSeeThroughPart("Flame", b.Build("NitroFlame"), Vector3::zero, PartBlend::Additive);
    for (float x : {-0.18f, 0.18f})
        model.AddSeeThroughPart("Glow", ModelParts::Halo("NitroGlow", 0.5f, Glow(FLAME_INNER, 0.7f), false),
                                {x, 0.55f, -1.15f}, PartBlend::Additive);
    return model;
}

} // namespace zorbel
