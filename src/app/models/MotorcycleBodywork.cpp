/*
 * Adds the parts of a motorcycle that do not steer to one mesh builder, and returns where its
 * lamps and exhaust end go. Build runs Frame, then Engine, then one switch case for the kind of
 * bodywork, all measuring from the same layout and the same tailZ. Geometry goes into the caller's
 * builder and the lamp positions come back by value, with no state kept between calls. Those
 * positions are written out separately from the shapes they sit on, some of which belong to the
 * steering mesh, so a shape and its lamp have to be moved together.
 */
#include "app/models/MotorcycleBodywork.h"

#include <algorithm>

#include "app/models/ModelPalette.h"

namespace zorbel {

namespace {

using Body = MotorcycleStyle::Body;

// The parts every kind has: swingarm with its chain, frame spine and down tube, subframe, foot pegs, a rear
// hugger over the back wheel and the number plate.
void Frame(MeshBuilder& b, const MotorcycleStyle& s, const MotorcycleLayout& l, const ModelDye& d,
           float tailZ, bool detailed) {
    // Half the tyre's width plus 4 cm, so the swingarm widens with the tyre instead of cutting
    // into it: a 0.18 tyre has its edge at 0.09 and the arms centred at 0.13.
    const float armX = s.backTyre * 0.5f + 0.04f;
    const float engineBack = l.engineZ - l.engineLength * 0.5f;
    for (float side : {-1.0f, 1.0f})
        b.Strut({side * armX, s.backRadius + 0.04f, engineBack}, l.backAxle + Vector3(side * armX, 0, 0),
                {0.05f, 0.07f}, d.Slot(b, SkinPalette::FRAME));
    // The chain runs on the left, from the sprocket to the back wheel.
    if (detailed)
        b.Strut({-armX - 0.03f, s.backRadius + 0.06f, engineBack + 0.05f},
                l.backAxle + Vector3(-armX - 0.03f, 0.02f, 0.04f), {0.02f, 0.05f},
                d.Fixed(b, ModelPalette::DARK_METAL));
    // The spine and the down tube both start here, just below and behind the steering head, so the
    // frame meets the fork at the point where the Comand part is attached.
    const Vector3 headBack = l.head + Vector3(0, -0.05f, -0.02f);
    b.Strut(headBack, {0, s.seatHeight - 0.12f, s.seatZ}, {0.07f, 0.08f}, d.Slot(b, SkinPalette::FRAME));
    b.Strut(headBack, {0, l.engineY, l.engineZ + l.engineLength * 0.5f}, {0.06f, 0.06f},
            d.Slot(b, SkinPalette::FRAME));
    b.Strut({0, l.engineY + 0.1f, engineBack}, {0, s.seatHeight - 0.08f, tailZ + 0.2f}, {0.05f, 0.05f},
            d.Slot(b, SkinPalette::FRAME));
    if (!detailed) return;
    // Foot pegs, where the rider's boots rest.
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.2f, s.seatHeight - 0.5f, s.seatZ + 0.3f}, {0.1f, 0.025f, 0.04f},
              d.Fixed(b, ModelPalette::CHROME));
    // These three kinds are left out because their own cases cover the back wheel: the chopper and
    // tourer with a full fender, the scooter with its body shell and a plate of its own further
    // back.
    if (s.body != Body::Scooter && s.body != Body::Chopper && s.body != Body::Tourer) {
        b.TaperedBox(l.backAxle + Vector3(0, s.backRadius + 0.02f, 0.08f), {s.backTyre + 0.05f, 0.03f, 0.36f},
                     {s.backTyre + 0.03f, 0.24f}, {0, 0}, d.Slot(b, SkinPalette::ACCENT));
        // The plate on its hanger, behind the tail.
        b.Strut({0, s.seatHeight - 0.1f, tailZ - 0.02f}, {0, s.seatHeight - 0.28f, tailZ - 0.16f},
                {0.03f, 0.03f}, d.Fixed(b, ModelPalette::DARK_METAL));
        b.Box({0, s.seatHeight - 0.32f, tailZ - 0.18f}, {0.17f, 0.11f, 0.015f},
              d.Fixed(b, ModelPalette::WHITE));
    }
}

// Engine (a battery pack on the electric cafe racer), tank and seat.
void Engine(MeshBuilder& b, const MotorcycleStyle& s, const MotorcycleLayout& l, const ModelDye& d,
            bool detailed) {
    const Color block =
        s.body == Body::Cafe ? d.Slot(b, SkinPalette::ACCENT) : d.Fixed(b, ModelPalette::DARK_METAL);
    b.Box({0, l.engineY, l.engineZ}, {0.32f, 0.32f, l.engineLength}, block);
    b.Box({0, l.engineY + 0.2f, l.engineZ + 0.04f}, {0.26f, 0.1f, l.engineLength * 0.6f},
          d.Fixed(b, ModelPalette::CHROME));
    // Cooling fins on the cylinder and a round clutch cover on the right.
    for (int i = 0; detailed && i < 3; ++i)
        b.Box({0, l.engineY + 0.1f + 0.05f * static_cast<float>(i), l.engineZ + 0.04f},
              {0.34f, 0.012f, l.engineLength * 0.5f}, d.Fixed(b, ModelPalette::CHROME));
    if (detailed)
        b.CylinderX({0.17f, l.engineY - 0.04f, l.engineZ - 0.04f}, 0.09f, 0.03f, 8,
                    d.Fixed(b, ModelPalette::CHROME));
    // The tank fills the gap between seat and steering head. MotorcycleLayout::Of puts the head at
    // seatZ + HAND_OFFSET.z + 0.04, so seatZ cancels out and the length t1 - t0 is HAND_OFFSET.z -
    // 0.2 on every model. A hand offset of 0.2 or less would leave the tank no length.
    const float t0 = s.seatZ + 0.2f, t1 = l.head.z - 0.04f;
    const float tankHeight = s.body == Body::Naked ? 0.3f : 0.24f;
    const Vector3 tank(0, s.seatHeight - 0.04f, (t0 + t1) * 0.5f);
    if (s.body == Body::Chopper) {
        b.Sphere(tank + Vector3(0, 0.08f, 0.05f), {0.15f, 0.12f, 0.26f}, 8, 4, d.Slot(b, SkinPalette::PAINT));
        for (float side : {-1.0f, 1.0f})
            b.Wedge(tank + Vector3(side * 0.12f, 0.07f, 0.02f), {0.05f, 0.1f, 0.3f},
                    d.Slot(b, SkinPalette::ACCENT));
    } else {
        b.TaperedBox(tank, {0.32f, tankHeight, t1 - t0}, {0.24f, (t1 - t0) * 0.8f}, {0, -0.02f},
                     d.Slot(b, SkinPalette::PAINT));
        b.Box(tank + Vector3(0, tankHeight * 0.5f, 0), {0.07f, 0.02f, (t1 - t0) * 0.7f},
              d.Slot(b, SkinPalette::ACCENT));
        // A side stripe down each flank of the tank, and the filler cap.
        for (float side : {-1.0f, 1.0f}) {
            if (!detailed) break;
            b.Box(tank + Vector3(side * 0.15f, -0.01f, 0.0f), {0.02f, 0.05f, (t1 - t0) * 0.75f},
                  d.Slot(b, SkinPalette::ACCENT));
        }
        if (detailed)
            b.CylinderX(tank + Vector3(0, tankHeight * 0.5f + 0.01f, -(t1 - t0) * 0.25f), 0.035f, 0.01f, 6,
                        d.Fixed(b, ModelPalette::CHROME));
    }
    // The box is 0.1 high and centred 0.05 below seatHeight, so its top lies exactly at
    // seatHeight, where the layout's seat point puts the rider. A change in thickness needs a
    // matching change in the centre.
    b.Box({0, s.seatHeight - 0.05f, s.seatZ}, {0.3f, 0.1f, s.body == Body::Dirt ? 0.75f : 0.46f},
          d.Slot(b, SkinPalette::SEAT));
}

} // namespace

// The shared parts come first, then the kind's own, and each case replaces the whole of `lamps`
// before it breaks. A new Body kind without a case would get only the bare frame and engine, the
// starting lamp positions below and an exhaust point from empty braces. The caller still has to
// turn `b` into a mesh.
MotorcycleBodywork MotorcycleBodywork::Build(MeshBuilder& b, const MotorcycleStyle& s,
                                             const MotorcycleLayout& l, const ModelDye& d, bool detailed) {
    const float tailZ = l.backAxle.z - 0.06f;
    MotorcycleBodywork lamps{{0, -0.08f, 0.14f}, {0, s.seatHeight - 0.02f, tailZ}, false, {}};
    Frame(b, s, l, d, tailZ, detailed);
    // The scooter shows no engine or tank. Engine also makes the seat, so the scooter's case has
    // to add its own.
    if (s.body != Body::Scooter) Engine(b, s, l, d, detailed);
    // Slot and Fixed are handed the builder as well as the slot or colour, so each shape asks
    // again through these helpers. Arguments are evaluated before the call, so the dye has
    // finished with `b` by the time the shape is added.
    const auto paint = [&] { return d.Slot(b, SkinPalette::PAINT); };
    const auto accent = [&] { return d.Slot(b, SkinPalette::ACCENT); };
    const auto fixed = [&](const Color& c) { return d.Fixed(b, c); };

    switch (s.body) {
    case Body::Sport: {
        const Vector3 nose(0, l.head.y - 0.26f, l.head.z + 0.1f);
        b.TaperedBox(nose, {0.38f, 0.5f, 0.5f}, {0.28f, 0.3f}, {0, -0.08f}, paint());
        b.TaperedBox(nose + Vector3(0, 0.3f, -0.06f), {0.26f, 0.12f, 0.24f}, {0.2f, 0.06f}, {0, -0.06f},
                     fixed(ModelPalette::GLASS));
        // The fairing's side panels, with a number board and vents.
        b.Box({0, l.engineY, l.engineZ}, {0.4f, 0.36f, l.engineLength + 0.1f}, paint());
        b.Box({0, l.engineY + 0.02f, l.engineZ}, {0.42f, 0.06f, l.engineLength}, accent());
        for (float side : {-1.0f, 1.0f}) {
            if (!detailed) break;
            b.Box({side * 0.205f, l.engineY - 0.08f, l.engineZ + 0.06f}, {0.01f, 0.05f, 0.22f},
                  fixed(ModelPalette::DARK_METAL));
            // The fairing's side is at x = 0.2 and the accent band reaches 0.21. This board is
            // 0.012 thick around 0.205, so it ends at 0.211, one millimetre outside the band it
            // partly overlaps; with equal depths the two faces would flicker.
            b.Box({side * 0.205f, l.engineY + 0.1f, l.engineZ - 0.05f}, {0.012f, 0.12f, 0.16f},
                  fixed(ModelPalette::WHITE));
        }
        // The tail runs from seatZ - 0.2 back to tailZ, and the centre and length both come from
        // those two ends. For Max that is -0.42 to -0.76: centre -0.59, length 0.34. The seat ends
        // at seatZ - 0.23, so the two overlap by 3 cm and leave no gap.
        b.TaperedBox({0, s.seatHeight + 0.02f, (s.seatZ - 0.2f + tailZ) * 0.5f},
                     {0.28f, 0.16f, s.seatZ - 0.2f - tailZ}, {0.16f, (s.seatZ - 0.2f - tailZ) * 0.6f},
                     {0, -0.05f}, paint());
        b.Pipe({0.16f, 0.28f, l.engineZ - 0.1f}, {0.2f, 0.5f, tailZ + 0.1f}, 0.055f, 6,
               fixed(ModelPalette::DARK_METAL), 0.075f);
        if (detailed) b.CylinderZ({0.2f, 0.5f, tailZ + 0.06f}, 0.06f, 0.02f, 6, fixed(ModelPalette::CHROME));
        // The nose is part of the body, so this headlight is given in the motorcycle's frame and
        // the flag is true. In the other cases the flag is false and `head` is an offset from the
        // steering head.
        lamps = {nose + Vector3(0, -0.06f, 0.2f),
                 {0, s.seatHeight + 0.04f, tailZ},
                 true,
                 {0.2f, 0.5f, tailZ + 0.05f}};
        break;
    }
    case Body::Scooter: {
        const float floorZ0 = s.seatZ + 0.1f, floorZ1 = l.head.z - 0.08f;
        b.Box({0, 0.3f, (floorZ0 + floorZ1) * 0.5f}, {0.34f, 0.07f, floorZ1 - floorZ0}, accent());
        b.TaperedBox({0, (0.3f + l.head.y) * 0.5f, l.head.z - 0.04f}, {0.42f, l.head.y - 0.3f, 0.12f},
                     {0.3f, 0.1f}, {0, -0.03f}, paint());
        b.Sphere({0, s.seatHeight - 0.24f, s.seatZ - 0.12f}, {0.25f, 0.25f, 0.52f}, 8, 4, paint());
        b.Box({0, s.seatHeight - 0.04f, s.seatZ - 0.02f}, {0.28f, 0.1f, 0.5f}, d.Slot(b, SkinPalette::SEAT));
        b.Box({0.26f, s.seatHeight - 0.26f, s.seatZ - 0.1f}, {0.02f, 0.06f, 0.7f}, accent());
        b.Box({-0.26f, s.seatHeight - 0.26f, s.seatZ - 0.1f}, {0.02f, 0.06f, 0.7f}, accent());
        b.CylinderZ({0.12f, 0.16f, l.backAxle.z + 0.05f}, 0.04f, 0.34f, 6, fixed(ModelPalette::CHROME));
        if (detailed)
            b.Box({0, s.seatHeight - 0.3f, s.seatZ - 0.66f}, {0.16f, 0.1f, 0.015f},
                  fixed(ModelPalette::WHITE));
        // The headlight shares its height, 0.07, with the cowl that ComandMesh draws for the
        // scooter, whose front face is at z = 0.07. The tail light lies at the rear tip of the
        // body shell: seatZ - 0.12 - 0.52 = seatZ - 0.64.
        lamps = {{0, 0.07f, 0.09f},
                 {0, s.seatHeight - 0.18f, s.seatZ - 0.64f},
                 false,
                 {0.12f, 0.16f, l.backAxle.z - 0.12f}};
        break;
    }
    case Body::Dirt: {
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.17f, s.seatHeight - 0.16f, s.seatZ - 0.22f}, {0.03f, 0.18f, 0.32f},
                  fixed(ModelPalette::WHITE));
        // This fender reaches from seatZ - 0.37 to seatZ - 0.79. The long dirt seat ends at seatZ
        // - 0.375, so they just overlap, and the tail light goes 1 cm behind the fender's end.
        b.TaperedBox({0, s.seatHeight - 0.06f, s.seatZ - 0.58f}, {0.18f, 0.04f, 0.42f}, {0.14f, 0.38f},
                     {0, -0.02f}, accent());
        b.Pipe({0.16f, l.engineY, l.engineZ}, {0.19f, s.seatHeight - 0.14f, l.backAxle.z + 0.02f}, 0.05f, 6,
               fixed(ModelPalette::CHROME), 0.07f);
        b.Box({0, l.engineY - 0.2f, l.engineZ}, {0.26f, 0.04f, l.engineLength}, fixed(ModelPalette::CHROME));
        // Radiator shrouds either side of the tank.
        for (float side : {-1.0f, 1.0f})
            if (detailed)
                b.Wedge({side * 0.18f, l.engineY + 0.2f, l.engineZ + l.engineLength * 0.4f},
                        {0.03f, 0.2f, 0.24f}, paint());
        lamps = {{0, -0.14f, 0.09f},
                 {0, s.seatHeight - 0.06f, s.seatZ - 0.8f},
                 false,
                 {0.19f, s.seatHeight - 0.14f, l.backAxle.z}};
        break;
    }
    case Body::Chopper: {
        b.Strut({0, s.seatHeight - 0.05f, s.seatZ - 0.24f}, {0, s.seatHeight + 0.42f, s.seatZ - 0.34f},
                {0.04f, 0.04f}, fixed(ModelPalette::CHROME));
        b.Box({0, s.seatHeight + 0.3f, s.seatZ - 0.31f}, {0.2f, 0.14f, 0.05f}, d.Slot(b, SkinPalette::SEAT));
        // Here `side` moves along z, not x: two cylinders share one foot and lean apart fore and
        // aft, 0.16 along for 0.22 up, which makes a V.
        for (float side : {-1.0f, 1.0f})
            b.Strut({0, l.engineY + 0.1f, l.engineZ}, {0, l.engineY + 0.32f, l.engineZ + side * 0.16f},
                    {0.12f, 0.12f}, fixed(ModelPalette::CHROME));
        b.TaperedBox(l.backAxle + Vector3(0, s.backRadius + 0.03f, -0.03f), {s.backTyre + 0.06f, 0.06f, 0.5f},
                     {s.backTyre + 0.04f, 0.3f}, {0, -0.04f}, paint());
        for (float dy : {0.0f, 0.11f})
            b.Pipe({0.17f, l.engineY - 0.06f + dy, l.engineZ + 0.1f}, {0.2f, 0.2f + dy, l.backAxle.z - 0.25f},
                   0.04f, 6, fixed(ModelPalette::CHROME));
        // The back axle is one radius above the ground, so backRadius * 2 + 0.03 is the height of
        // the fender over the wheel, 0.65 for Arnold. One exhaust point serves both pipes, whose
        // ends are at heights 0.2 and 0.31.
        lamps = {{0, -0.12f, 0.12f},
                 {0, s.backRadius * 2.0f + 0.03f, l.backAxle.z - 0.24f},
                 false,
                 {0.2f, 0.25f, l.backAxle.z - 0.26f}};
        break;
    }
    case Body::Tourer: {
        for (float side : {-1.0f, 1.0f}) {
            // A bag is 0.22 wide, so its inner face stays 8 cm from the tyre's edge whatever the
            // tyre's width, which leaves room for the swingarm between them.
            Vector3 bag(side * (s.backTyre * 0.5f + 0.19f), s.backRadius + 0.16f, l.backAxle.z + 0.08f);
            b.Box(bag, {0.22f, 0.34f, 0.5f}, paint());
            b.Box(bag + Vector3(0, 0.18f, 0), {0.23f, 0.04f, 0.5f}, accent());
            if (detailed)
                b.Box(bag + Vector3(side * 0.115f, 0.05f, 0.0f), {0.01f, 0.06f, 0.18f},
                      fixed(ModelPalette::CHROME));
        }
        b.Box({0, s.seatHeight + 0.12f, l.backAxle.z - 0.04f}, {0.42f, 0.3f, 0.36f}, paint());
        b.Box({0, s.seatHeight - 0.01f, s.seatZ - 0.3f}, {0.32f, 0.12f, 0.3f}, d.Slot(b, SkinPalette::SEAT));
        b.TaperedBox(l.backAxle + Vector3(0, s.backRadius + 0.03f, 0), {s.backTyre + 0.08f, 0.06f, 0.56f},
                     {s.backTyre + 0.06f, 0.36f}, {0, 0}, paint());
        b.CylinderZ({0.2f, 0.22f, l.backAxle.z + 0.05f}, 0.05f, 0.8f, 6, fixed(ModelPalette::CHROME));
        b.CylinderZ({-0.2f, 0.22f, l.backAxle.z + 0.05f}, 0.05f, 0.8f, 6, fixed(ModelPalette::CHROME));
        lamps = {{0, -0.12f, 0.23f},
                 {0, s.seatHeight + 0.08f, l.backAxle.z - 0.23f},
                 false,
                 {0.2f, 0.22f, l.backAxle.z - 0.36f}};
        break;
    }
    case Body::Cafe: {
        b.Wedge({0, s.seatHeight + 0.05f, s.seatZ - 0.3f}, {0.26f, 0.16f, 0.2f}, paint());
        b.Box({0, s.seatHeight + 0.05f, s.seatZ - 0.3f}, {0.27f, 0.03f, 0.2f}, accent());
        b.TaperedBox(l.backAxle + Vector3(0, s.backRadius + 0.03f, 0), {s.backTyre + 0.05f, 0.04f, 0.44f},
                     {s.backTyre + 0.03f, 0.3f}, {0, 0}, d.Slot(b, SkinPalette::FRAME));
        // No pipe is drawn for this kind. The exhaust point lies on the rear face of the block
        // that Engine adds, so it follows engineZ and engineLength.
        lamps = {{0, -0.1f, 0.12f},
                 {0, s.seatHeight, s.seatZ - 0.42f},
                 false,
                 {0.12f, l.engineY - 0.1f, l.engineZ - l.engineLength * 0.5f}};
        break;
    }
    case Body::Naked: {
        // The tail unit runs from seatZ - 0.22 back to tailZ + 0.2. For Monster that is -0.44 to
        // -0.58, so the length is 0.14; a shorter wheelbase or a seat further back soon brings it
        // to zero. The tail light goes 2 cm behind it.
        b.TaperedBox({0, s.seatHeight - 0.02f, (s.seatZ - 0.22f + tailZ + 0.2f) * 0.5f},
                     {0.26f, 0.12f, s.seatZ - 0.42f - tailZ}, {0.18f, 0.2f}, {0, -0.04f}, accent());
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.17f, l.engineY + 0.05f, l.engineZ}, {0.03f, 0.22f, l.engineLength * 0.8f},
                  paint());
        b.Box({0.1f, 0.2f, l.engineZ - 0.05f}, {0.2f, 0.1f, 0.4f}, fixed(ModelPalette::CHROME));
        // The radiator in front of the engine.
        if (detailed)
            b.Box({0, l.engineY + 0.12f, l.engineZ + l.engineLength * 0.5f + 0.04f}, {0.3f, 0.22f, 0.04f},
                  fixed(ModelPalette::DARK_METAL));
        lamps = {{0, -0.1f, 0.12f}, {0, s.seatHeight, tailZ + 0.18f}, false, {0.1f, 0.2f, l.engineZ - 0.26f}};
        break;
    }
    }
    return lamps;
}

} // namespace zorbel
