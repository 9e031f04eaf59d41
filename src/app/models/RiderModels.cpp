/*
 * Builds the seated riders and the garage's helmets. The rider calls choose a dye, either plain
 * colours or palette slots, and a level of detail; both then go through Build, which picks the
 * character's Figure and hangs the meshes on a tree of parts. The mesh functions ask the dye for a
 * colour by slot, so one shape serves both kinds of rider. Legs and body are modelled from the
 * hips, arms from the shoulder, and head and helmet from the neck, so each mesh must be placed at
 * the matching offset.
 */
#include "app/models/RiderModels.h"

#include "app/models/MeshBuilder.h"
#include "app/models/ModelDye.h"
#include "app/models/ModelPalette.h"
#include "engine/Log.h"

namespace zorbel {
namespace {

// Build differences between the two characters.
struct Figure {
    const char* name;
    float shoulderHalf; // half the shoulder width
    float waistWidth;
    float chestDepth;
    Color hair;
    bool ponytail;
};

// Indexed by character number, in the same order as the colours in DefaultOutfit and
// DefaultHelmet. Raising CHARACTER_COUNT needs a new row here.
constexpr Figure FIGURES[RiderModels::CHARACTER_COUNT] = {
    {"Otto", 0.22f, 0.34f, 0.24f, ModelPalette::HAIR_DARK, false},
    {"Lola", 0.18f, 0.28f, 0.20f, ModelPalette::HAIR_BLOND, true},
};

// Turns any number into a valid index of FIGURES: 0 and 1 pass through, while -1 or 2 is logged
// and becomes 0.
int CheckedCharacter(int character) {
    if (character >= 0 && character < RiderModels::CHARACTER_COUNT) return character;
    Log::Error(Log::Cat("RiderModels: no character ", character));
    return 0;
}

// Where the head hangs on the body. The body part sits at the model's origin, so this is also a
// position from the hips.
const Vector3 NECK{0.0f, 0.6f, 0.24f};

// Side is -1 for left and 1 for right. The arm meshes subtract this point and Build adds it back,
// so both must use this function or the hands leave the grips.
Vector3 Shoulder(const Figure& f, float side) {
    return {side * f.shoulderHalf, 0.52f, 0.2f};
}

// Hips and both legs, down to the boots on the pegs: the root of the figure.
std::shared_ptr<Mesh> LegsMesh(const Figure& f, const ModelDye& d, bool detailed) {
    MeshBuilder legs;
    legs.Box({0, 0.04f, -0.02f}, {f.waistWidth, 0.16f, 0.26f}, d.Slot(legs, SkinPalette::FRAME));
    for (float side : {-1.0f, 1.0f}) {
        // The joints do not depend on the figure, so both characters' boots land in the same
        // place; only the hip box follows the waist width.
        Vector3 hip(side * 0.11f, 0.02f, 0.0f), knee(side * 0.2f, 0.04f, 0.42f),
            ankle(side * 0.2f, -0.4f, 0.3f);
        legs.Strut(hip, knee, {0.16f, 0.17f}, d.Slot(legs, SkinPalette::FRAME));
        legs.Strut(knee, ankle, {0.13f, 0.13f}, d.Slot(legs, SkinPalette::FRAME));
        legs.Box({side * 0.2f, -0.45f, 0.35f}, {0.12f, 0.11f, 0.26f}, d.Slot(legs, SkinPalette::RIM));
        // The plain figure skips the trim below and goes on to the other leg.
        if (!detailed) continue;
        // Knee sliders, a stripe down the shin in the jacket's trim, and the boot's sole.
        legs.Box(knee + Vector3(side * 0.05f, 0.0f, 0.04f), {0.07f, 0.12f, 0.1f},
                 d.Slot(legs, SkinPalette::ACCENT));
        // The shin is 0.13 thick, so an offset of 0.066 puts the stripe's middle just outside its
        // face.
        legs.Strut(knee + Vector3(side * 0.066f, -0.04f, -0.02f), ankle + Vector3(side * 0.066f, 0.06f, 0.0f),
                   {0.012f, 0.04f}, d.Slot(legs, SkinPalette::ACCENT));
        legs.Box({side * 0.2f, -0.5f, 0.35f}, {0.125f, 0.025f, 0.27f},
                 d.Fixed(legs, ModelPalette::DARK_METAL));
    }
    return legs.Build("Rider Legs");
}

// The torso, leaning from the hips: jacket, collar, the back protector and the racing stripe.
std::shared_ptr<Mesh> BodyMesh(const Figure& f, const ModelDye& d, bool detailed) {
    MeshBuilder body;
    const Vector3 waist(0, 0.08f, -0.02f), shoulders(0, 0.56f, 0.2f);
    const Vector3 along = shoulders - waist;
    // From here to the reset, shapes are given in a leaning space: its origin is midway up the
    // spine and its y runs from waist to shoulders, about 0.53 long.
    body.SetTransform((waist + shoulders) * 0.5f, Quaternion::FromToRotation(Vector3::up, along));
    const float len = along.magnitude();
    // The first size is at the waist, the second at the shoulders: the first figure widens from
    // 0.34 to 0.44 and deepens from 0.20 to 0.24.
    body.TaperedBox(Vector3::zero, {f.waistWidth, len, f.chestDepth - 0.04f},
                    {f.shoulderHalf * 2.0f, f.chestDepth}, {0, 0}, d.Slot(body, SkinPalette::PAINT));
    body.Box({0, 0.02f, -f.chestDepth * 0.5f}, {0.08f, len * 0.9f, 0.03f}, d.Slot(body, SkinPalette::ACCENT));
    if (detailed)
        body.TaperedBox({0, 0.08f, -f.chestDepth * 0.5f - 0.03f}, {f.waistWidth * 0.7f, len * 0.6f, 0.05f},
                        {f.shoulderHalf * 1.4f, 0.04f}, {0, 0}, d.Slot(body, SkinPalette::PAINT));
    for (float side : {-1.0f, 1.0f})
        if (detailed)
            body.Box({side * f.shoulderHalf * 0.62f, len * 0.18f, f.chestDepth * 0.5f + 0.005f},
                     {0.035f, len * 0.5f, 0.01f}, d.Slot(body, SkinPalette::ACCENT));
    // The collar and the shoulder balls are given from the hips. Left in the leaning space, they
    // would be moved and tilted a second time.
    body.ResetTransform();
    if (!detailed) return body.Build("Rider Body");
    body.Cylinder(shoulders + Vector3(0, 0.0f, 0.02f), 0.075f, 0.05f, 8, d.Slot(body, SkinPalette::ACCENT));
    for (float side : {-1.0f, 1.0f})
        body.Sphere(Shoulder(f, side), {0.075f, 0.07f, 0.08f}, 6, 3, d.Slot(body, SkinPalette::PAINT));
    return body.Build("Rider Body");
}

// One arm from the shoulder (its origin) to the glove on the grip.
std::shared_ptr<Mesh> ArmMesh(const Figure& f, float side, const ModelDye& d, bool detailed) {
    MeshBuilder arm;
    const Vector3 shoulder = Shoulder(f, side);
    const Vector3 elbow = Vector3(side * 0.27f, 0.36f, 0.42f) - shoulder;
    // Taken from hip space into the arm's own. For the first figure's right arm, (0.3, 0.3, 0.6)
    // less the shoulder (0.22, 0.52, 0.2) is (0.08, -0.22, 0.4); placing the arm at the shoulder
    // brings the glove back to HAND_OFFSET.
    const Vector3 hand =
        Vector3(side * RiderModels::HAND_OFFSET.x, RiderModels::HAND_OFFSET.y, RiderModels::HAND_OFFSET.z) -
        shoulder;
    arm.Strut(Vector3::zero, elbow, {0.11f, 0.11f}, d.Slot(arm, SkinPalette::PAINT));
    if (detailed) arm.Box(elbow, {0.12f, 0.1f, 0.1f}, d.Slot(arm, SkinPalette::ACCENT));
    arm.Strut(elbow, hand, {0.1f, 0.1f}, d.Slot(arm, SkinPalette::ACCENT));
    arm.Box(hand, {0.1f, 0.1f, 0.12f}, d.Slot(arm, SkinPalette::RIM));
    if (detailed)
        arm.Box(hand + Vector3(0, 0.05f, -0.02f), {0.08f, 0.02f, 0.08f},
                d.Fixed(arm, ModelPalette::DARK_METAL));
    return arm.Build(side < 0.0f ? "Rider ArmLeft" : "Rider ArmRight");
}

std::shared_ptr<Mesh> HeadMesh(const Figure& f, const ModelDye& d) {
    MeshBuilder head;
    // The origin is the neck, and the cylinder starts a little below it so it sinks into the
    // collar. Skin and hair are fixed colours that no outfit changes.
    head.Cylinder({0, -0.02f, 0}, 0.055f, 0.08f, 6, d.Fixed(head, ModelPalette::SKIN));
    head.Sphere({0, 0.13f, 0.02f}, {0.1f, 0.115f, 0.11f}, 8, 5, d.Fixed(head, ModelPalette::SKIN));
    // The ponytail runs back to z -0.26, past the helmet's rear at -0.17, so it still shows when
    // the helmet is on.
    if (f.ponytail)
        head.Strut({0, 0.14f, -0.1f}, {0, -0.04f, -0.26f}, {0.08f, 0.07f}, d.Fixed(head, f.hair));
    else
        head.Box({0, 0.2f, -0.04f}, {0.2f, 0.08f, 0.16f}, d.Fixed(head, f.hair));
    return head.Build("Rider Head");
}

// The rider's own helmet: a shell in the helmet colour, a stripe over the top and the visor.
std::shared_ptr<Mesh> HelmetMesh(const ModelDye& d, bool detailed) {
    MeshBuilder lid;
    // Shares the head's origin and is larger than it on every axis, so it closes around it. SEAT
    // is the slot DefaultColors fills with the helmet colour.
    lid.Sphere({0, 0.15f, 0}, {0.155f, 0.15f, 0.17f}, detailed ? 10 : 8, detailed ? 6 : 5,
               d.Slot(lid, SkinPalette::SEAT));
    lid.Box({0, 0.14f, 0.125f}, {0.22f, 0.085f, 0.09f}, d.Fixed(lid, ModelPalette::VISOR));
    if (!detailed) return lid.Build("Rider Helmet");
    lid.Box({0, 0.275f, -0.02f}, {0.05f, 0.03f, 0.2f}, d.Slot(lid, SkinPalette::ACCENT));
    lid.Box({0, 0.05f, 0.15f}, {0.12f, 0.05f, 0.05f}, d.Fixed(lid, ModelPalette::DARK_METAL)); // the chin bar
    return lid.Build("Rider Helmet");
}

// Parents are added before their children, because AddPart takes the parent's index. The detailed
// figure keeps its arms as parts; the plain one merges them into the body and so has no arm parts
// to look up.
Model Build(int character, const ModelDye& dye, bool detailed) {
    const Figure& f = FIGURES[CheckedCharacter(character)];
    Model model(std::string("Rider ") + f.name);
    model.AddPart("Legs", LegsMesh(f, dye, detailed), Vector3::zero);
    if (detailed) {
        // The player's figure: the arms are bones of their own, for the ragdoll and the animation.
        const int body = model.AddPart("Body", BodyMesh(f, dye, true), Vector3::zero);
        for (float side : {-1.0f, 1.0f})
            model.AddPart(side < 0.0f ? "ArmLeft" : "ArmRight", ArmMesh(f, side, dye, true),
                          Shoulder(f, side), body);
    } else {
        // Traffic's riders: arms and body one mesh, painted as one.
        MeshBuilder torso;
        // The body mesh is already in hip space, so it goes in before any transform is set.
        torso.Append(*BodyMesh(f, dye, false));
        for (float side : {-1.0f, 1.0f}) {
            // The arm's origin is its shoulder; this does for the merged mesh what the part offset
            // does for the detailed figure.
            torso.SetTransform(Shoulder(f, side));
            torso.Append(*ArmMesh(f, side, dye, false));
        }
        model.AddPart("Body", torso.Build("Rider Body"), Vector3::zero);
    }
    // Both branches add a part by this name, and the index from the first is out of scope here, so
    // the name must stay the same in both.
    const int body = model.Find("Body");
    const int head = model.AddPart("Head", HeadMesh(f, dye), NECK, body);
    model.AddPart("Helmet", HelmetMesh(dye, detailed), Vector3::zero, head);
    return model;
}

} // namespace

Color RiderModels::DefaultOutfit(int character) {
    return CheckedCharacter(character) == 0 ? Color::FromBytes(230, 60, 40) : Color::FromBytes(150, 60, 220);
}

Color RiderModels::DefaultHelmet(int character) {
    return CheckedCharacter(character) == 0 ? Color::FromBytes(255, 210, 30) : Color::FromBytes(30, 200, 210);
}

// The character does not change the colours; it is checked only so that a wrong number is logged.
SkinPalette RiderModels::DefaultColors(int character, const Color& outfit, const Color& helmet) {
    SkinPalette p;
    p.colors[SkinPalette::PAINT] = outfit;
    // Only 35 percent of the outfit's colour stays, which makes the trim a pale tint of the
    // jacket.
    p.colors[SkinPalette::ACCENT] = Color::Lerp(outfit, ModelPalette::WHITE, 0.65f);
    // The trousers keep 45 percent of the outfit and take the rest from the boots' colour.
    p.colors[SkinPalette::FRAME] = Color::Lerp(outfit, ModelPalette::BOOTS, 0.55f);
    p.colors[SkinPalette::RIM] = ModelPalette::BOOTS;
    p.colors[SkinPalette::SEAT] = helmet;
    (void)CheckedCharacter(character);
    return p;
}

// The plain build, with the colours put into the mesh. A wrong character is logged by
// DefaultColors and again by Build.
Model RiderModels::Rider(int character, const Color& outfit, const Color& helmet, const ModelLook&) {
    return Build(character, ModelDye::Colors(DefaultColors(character, outfit, helmet)), false);
}

Model RiderModels::PaintableRider(int character, const ModelLook&) {
    return Build(character, ModelDye::Palette(), true);
}

Model RiderModels::Helmet(std::string_view name, const ModelLook&) {
    // The garage's helmets by their model names; the shell colours, the visor and what sets each apart.
    struct Kind {
        const char* name;
        Color shell, trim;
        bool open, racer, skull;
    };
    // The first entry is the fallback for an unknown name, so its place matters. The three flags
    // are open, racer and skull, in that order.
    static constexpr Kind KINDS[] = {
        {"helmet-open-face", Color::FromBytes(236, 236, 230), Color::FromBytes(60, 60, 70), true, false,
         false},
        {"helmet-classic", Color::FromBytes(200, 30, 36), Color::FromBytes(250, 250, 250), false, false,
         false},
        {"helmet-racer", Color::FromBytes(30, 120, 240), Color::FromBytes(255, 210, 30), false, true, false},
        {"helmet-skull", Color::FromBytes(30, 30, 34), Color::FromBytes(240, 240, 240), false, false, true},
        {"helmet-carbon", Color::FromBytes(52, 54, 60), Color::FromBytes(120, 124, 136), false, true, false},
        {"helmet-gold", Color::FromBytes(236, 180, 40), Color::FromBytes(255, 240, 170), false, true, false},
    };
    const Kind* kind = &KINDS[0];
    bool found = false;
    // The names differ, so at most one entry matches. The comparison is by text, since name is a
    // string_view.
    for (const Kind& k : KINDS)
        if (name == k.name) {
            kind = &k;
            found = true;
        }
    if (!found) Log::Error(Log::Cat("RiderModels: no helmet named '", name, "'; an open face is built"));
    MeshBuilder lid;
    // Worn on the head bone turned a quarter about z: the shell is built turned back, so it sits upright.
    lid.SetTransform(Vector3::zero, Quaternion::AngleAxis(-90.0f, Vector3::forward));
    // Slightly larger on each axis than the shell in HelmetMesh, and about the same neck origin.
    lid.Sphere({0, 0.155f, 0}, {0.16f, 0.155f, 0.175f}, 10, 6, kind->shell);
    // An open helmet gets a peak and leaves the face bare; the others get a visor and a chin bar
    // in the trim colour.
    if (kind->open) {
        lid.Box({0, 0.2f, 0.15f}, {0.2f, 0.03f, 0.06f}, kind->trim); // the peak
    } else {
        lid.Box({0, 0.14f, 0.13f}, {0.23f, 0.09f, 0.09f}, ModelPalette::VISOR);
        lid.Box({0, 0.05f, 0.155f}, {0.13f, 0.05f, 0.05f}, kind->trim);
    }
    // Racer and skull add to the shell whatever the choice above was; three of the entries share
    // the racer's ridge and spoiler.
    if (kind->racer) {
        lid.Box({0, 0.3f, -0.01f}, {0.06f, 0.03f, 0.32f}, kind->trim);
        lid.Wedge({0, 0.28f, -0.17f}, {0.12f, 0.06f, 0.1f}, kind->trim); // the spoiler
    }
    if (kind->skull)
        for (float side : {-1.0f, 1.0f})
            lid.Box({side * 0.06f, 0.22f, 0.15f}, {0.05f, 0.04f, 0.04f}, kind->trim);
    // Named after the entry that was built, not the one asked for, so a fallback is called
    // "helmet-open-face".
    Model model(kind->name);
    model.AddPart("Shell", lid.Build(std::string(kind->name) + " Shell"), Vector3::zero);
    return model;
}

} // namespace zorbel
