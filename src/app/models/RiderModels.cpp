#include "app/models/RiderModels.h"

#include "app/models/MeshBuilder.h"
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

constexpr Figure FIGURES[RiderModels::CHARACTER_COUNT] = {
    {"Otto", 0.22f, 0.34f, 0.24f, ModelPalette::HAIR_DARK, false},
    {"Lola", 0.18f, 0.28f, 0.20f, ModelPalette::HAIR_BLOND, true},
};

int CheckedCharacter(int character) {
    if (character >= 0 && character < RiderModels::CHARACTER_COUNT) return character;
    Log::Error(Log::Cat("RiderModels: no character ", character));
    return 0;
}

const Vector3 NECK{0.0f, 0.6f, 0.24f};

} // namespace

Color RiderModels::DefaultOutfit(int character) {
    return CheckedCharacter(character) == 0 ? Color::FromBytes(230, 60, 40) : Color::FromBytes(150, 60, 220);
}

Color RiderModels::DefaultHelmet(int character) {
    return CheckedCharacter(character) == 0 ? Color::FromBytes(255, 210, 30) : Color::FromBytes(30, 200, 210);
}

Model RiderModels::Rider(int character, const Color& outfit, const Color& helmet, const ModelLook&) {
    const Figure& f = FIGURES[CheckedCharacter(character)];
    Model model(std::string("Rider ") + f.name);
    const Color pants = Color::Lerp(outfit, ModelPalette::BOOTS, 0.55f);
    const Color trim = Color::Lerp(outfit, ModelPalette::WHITE, 0.65f);

    MeshBuilder legs;
    legs.Box({0, 0.04f, -0.02f}, {f.waistWidth, 0.16f, 0.26f}, pants);
    for (float side : {-1.0f, 1.0f}) {
        Vector3 hip(side * 0.11f, 0.02f, 0.0f), knee(side * 0.2f, 0.04f, 0.42f),
            ankle(side * 0.2f, -0.4f, 0.3f);
        legs.Strut(hip, knee, {0.16f, 0.17f}, pants);
        legs.Strut(knee, ankle, {0.13f, 0.13f}, pants);
        legs.Box({side * 0.2f, -0.45f, 0.35f}, {0.12f, 0.11f, 0.26f}, ModelPalette::BOOTS);
    }
    model.AddPart("Legs", legs.Build("Rider Legs"), Vector3::zero);

    MeshBuilder body;
    {
        const Vector3 waist(0, 0.08f, -0.02f), shoulders(0, 0.56f, 0.2f);
        Vector3 along = shoulders - waist;
        body.SetTransform((waist + shoulders) * 0.5f, Quaternion::FromToRotation(Vector3::up, along));
        const float len = along.magnitude();
        body.TaperedBox(Vector3::zero, {f.waistWidth, len, f.chestDepth - 0.04f},
                        {f.shoulderHalf * 2.0f, f.chestDepth}, {0, 0}, outfit);
        // A racing stripe down the back of the jacket.
        body.Box({0, 0.02f, -f.chestDepth * 0.5f}, {0.08f, len * 0.9f, 0.03f}, trim);
        body.ResetTransform();
    }
    for (float side : {-1.0f, 1.0f}) {
        Vector3 shoulder(side * f.shoulderHalf, 0.52f, 0.2f), elbow(side * 0.27f, 0.36f, 0.42f);
        Vector3 hand(side * HAND_OFFSET.x, HAND_OFFSET.y, HAND_OFFSET.z);
        body.Strut(shoulder, elbow, {0.11f, 0.11f}, outfit);
        body.Strut(elbow, hand, {0.1f, 0.1f}, trim);
        body.Box(hand, {0.1f, 0.1f, 0.12f}, ModelPalette::BOOTS);
    }
    int bodyPart = model.AddPart("Body", body.Build("Rider Body"), Vector3::zero);

    MeshBuilder head;
    head.Cylinder({0, -0.02f, 0}, 0.055f, 0.08f, 6, ModelPalette::SKIN);
    head.Sphere({0, 0.13f, 0.02f}, {0.1f, 0.115f, 0.11f}, 8, 5, ModelPalette::SKIN);
    if (f.ponytail)
        head.Strut({0, 0.14f, -0.1f}, {0, -0.04f, -0.26f}, {0.08f, 0.07f}, f.hair);
    else
        head.Box({0, 0.2f, -0.04f}, {0.2f, 0.08f, 0.16f}, f.hair);
    int headPart = model.AddPart("Head", head.Build("Rider Head"), NECK, bodyPart);

    MeshBuilder lid;
    lid.Sphere({0, 0.15f, 0}, {0.155f, 0.15f, 0.17f}, 8, 5, helmet);
    lid.Box({0, 0.14f, 0.125f}, {0.22f, 0.085f, 0.09f}, ModelPalette::VISOR);
    model.AddPart("Helmet", lid.Build("Rider Helmet"), Vector3::zero, headPart);
    return model;
}

} // namespace zorbel
