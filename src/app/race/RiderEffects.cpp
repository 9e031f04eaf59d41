/*
 * Builds the rider's particle effects in code and ties them to the actions that play them.
 * RiderEffects::Add works down the actions: Make turns a row of numbers into an Fx, some preset
 * fields are adjusted, and Adder builds the emitter object and appends its element to
 * PlayerParticles. Extra systems hang under a registered effect and get no element of their own,
 * so they depend on the parent being played. The two materials live in the current engine's
 * context, which must exist before an emitter is made. Add only appends, so a second call on the
 * same particles doubles the set.
 */
#include "app/race/RiderEffects.h"

#include <memory>
#include <string>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "rider/PlayerParticles.h"
#include "traffic/TrafficEffects.h"

namespace zorbel {

namespace {

using A = PlayerParticlesActions;
using Shape = ParticleSystemShapeType;

// Unpacks a colour written as 0xRRGGBBAA, alpha in the lowest byte: 0xE8C890C0 gives red 232,
// green 200, blue 144 and alpha 192. The casts to a byte drop the higher bits, so no masking is
// needed.
constexpr Color Hex(std::uint32_t rgba) {
    return Color::FromBytes(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                            static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
}

// Emitters shoot along their +z: these turn them up, back out of the exhaust, forward, or down.
const Quaternion UP = Quaternion::Euler(-90.0f, 0.0f, 0.0f);
const Quaternion BACK = Quaternion::Euler(0.0f, 180.0f, 0.0f);
// A negative turn about x lifts the +z axis, as UP's -90 shows, so this one points backwards and
// 35 degrees up.
const Quaternion BACK_UP = Quaternion::Euler(-35.0f, 180.0f, 0.0f);
const Quaternion FORWARD_UP = Quaternion::Euler(-40.0f, 0.0f, 0.0f);

// The two particle materials every rider shares, made once per engine.
struct Materials {
    std::shared_ptr<Material> glow;
    std::shared_ptr<Material> smoke;
};
// Glow and smoke are always made together on the first call, so testing glow alone is enough. The
// reference returned points into the engine's own slot, and every emitter made under that engine
// shares the same two objects.
const std::shared_ptr<Material>& MaterialFor(bool additive) {
    Materials& m = EngineContext::Current().Get<Materials>();
    if (!m.glow) {
        m.glow = std::make_shared<Material>("Rider Glow", "ParticleAdditive");
        m.glow->SetMainColor(Color::white);
        m.smoke = std::make_shared<Material>("Rider Smoke", "ParticleAlpha");
        m.smoke->SetMainColor(Color::white);
    }
    return additive ? m.glow : m.smoke;
}

// One effect's numbers: a traffic preset's fields, and the shape when it is not a cone.
struct Fx {
    TrafficEffectPreset preset;
    Shape shape = Shape::Cone;
    float thickness = 1.0f; // a sphere's: 0 emits from its surface only
};

// Besides filling the preset, works out how many particles may live at once: the burst plus one
// and a half times what the rate yields over the longest life, but at least 8. The verge sparks
// get 90 * 0.38 * 1.5 = 51; a flash with a burst of 1 gets 8. The cap is fixed here, so a caller
// that later raises the rate, burst or life must raise maxParticles too.
Fx Make(float rate, int burst, float life0, float life1, float speed0, float speed1, float size0, float size1,
        float endSize, Color start, Color end, bool additive, bool loop) {
    Fx f;
    TrafficEffectPreset& p = f.preset;
    p = TrafficEffectPreset::Make(rate, burst, life0, life1, speed0, speed1, size0, size1, endSize, start,
                                  end);
    p.additive = additive;
    p.loop = loop;
    p.maxParticles = std::max(8, burst + static_cast<int>(rate * life1 * 1.5f));
    return f;
}

// The dust a wheel throws up takes the colour of the world's ground.
Color Dust(World world) {
    switch (world) {
    case World::Desert:
        return Hex(0xE8C890C0);
    case World::Ocean:
        return Hex(0xF0E0B8B0);
    case World::Snow:
        return Hex(0xF4F8FFD0);
    case World::City:
    case World::CityNight:
        return Hex(0xB4B4B8A0);
    }
    // Reached by any world without a case of its own, which gets a neutral grey.
    return Hex(0xC0C0C0A0);
}

// Keeps the colour and drops only its alpha, so a particle fading towards it thins out without
// shifting to another hue.
Color Clear(Color c) {
    return Color(c.r, c.g, c.b, 0.0f);
}

/// The effect object under `parent`: its system set up from `fx`, stopped until its action plays it.
GameObject* Emitter(const std::string& name, Transform* parent, const Vector3& at, const Quaternion& turn,
                    const Fx& fx, const ModelLook& look) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalRotation(turn);
    auto* system = go->AddComponent<ParticleSystem>();
    fx.preset.ApplyTo(*system, look.night);
    // A cone is what the preset is left to set up; another shape is written after ApplyTo so that
    // it has the last word.
    if (fx.shape != Shape::Cone) {
        system->shape().shapeType = fx.shape;
        system->shape().radiusThickness = fx.thickness;
    }
    go->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(MaterialFor(fx.preset.additive));
    return go;
}

// Holds references to the caller's particles and look, so it must not outlive the call to
// RiderEffects::Add that makes it.
struct Adder {
    PlayerParticles& particles;
    const ModelLook& look;

    /// One element: the effect played for `action`, stopping by itself after `seconds` unless 0.
    GameObject* Add(A action, const std::string& name, Transform* parent, const Vector3& at,
                    const Quaternion& turn, const Fx& fx, float seconds, bool bySpeed = false) {
        GameObject* go = Emitter(name, parent, at, turn, fx, look);
        ParticleElement element;
        element.action = action;
        element.particle = go;
        element.intensityChangeForSpeed = bySpeed;
        // Zero seconds means no timer: the effect runs until something else stops it. The duration
        // is then set to 1 just to hold a positive number.
        element.timeOff = seconds > 0.0f;
        element.duration = seconds > 0.0f ? seconds : 1.0f;
        particles.particles.push_back(element);
        return go;
    }
    /// A second system inside an effect, played with it.
    void Child(GameObject* effect, const std::string& name, const Vector3& at, const Quaternion& turn,
               const Fx& fx) {
        // The position and turn are relative to the effect, not to the bike. Under an effect
        // turned UP, an offset along z therefore raises the child, and an identity turn shoots the
        // same way as its parent.
        Emitter(name, effect->transform(), at, turn, fx, look);
    }
};

} // namespace

void RiderEffects::Add(PlayerParticles& particles, const Anchors& at, const ModelLook& look) {
    Adder add{particles, look};
    Transform* bike = at.bike;
    // Without a ground anchor the road effects hang under the bike and lean and lift with it.
    Transform* ground = at.ground ? at.ground : at.bike;
    const Color dust = Dust(look.world);
    // Midway between the two tyre contacts, for effects that belong to both wheels.
    const Vector3 wheels = (at.frontContact + at.backContact) * 0.5f;
    const Vector3 above = at.seat + Vector3(0.0f, 0.6f, 0.0f);

    // Sparks where the back wheel scrapes the verge, stronger the faster the rider goes.
    Fx sparks =
        Make(90, 0, 0.18f, 0.38f, 4, 9, 0.05f, 0.1f, 0.25f, Hex(0xFFE890FF), Hex(0xFF600000), true, true);
    sparks.preset.gravity = 1.2f;
    sparks.preset.coneAngle = 28.0f;
    // The side's sign places the emitter and aims it. For the right, 180 - 35 = 145 degrees of yaw
    // points backwards and out towards +x; for the left, 215 degrees points backwards and out
    // towards -x. The -30 lifts both off the road.
    for (const auto& [action, side] : {std::pair{A::LeftRoadEdge, -1.0f}, std::pair{A::RightRoadEdge, 1.0f}})
        add.Add(action, side < 0 ? "VergeSparksLeft" : "VergeSparksRight", ground,
                at.backContact + Vector3(side * at.halfWidth * 0.6f, 0.04f, 0.0f),
                Quaternion::Euler(-30.0f, 180.0f - side * 35.0f, 0.0f), sparks, 0.0f, true);

    // Landing dust from both wheels; its strength comes from the time in the air.
    Fx landing = Make(0, 34, 0.5f, 0.9f, 1.5f, 3.5f, 0.3f, 0.55f, 3.0f, dust, Clear(dust), false, false);
    landing.preset.gravity = -0.05f;
    landing.preset.coneAngle = 80.0f;
    landing.preset.radius = 0.5f;
    add.Add(A::Land, "LandDust", ground, wheels, UP, landing, 1.2f);

    // Nitro: a blue flame out of the exhaust and a trail it leaves; the boost pad's fire is orange.
    Fx flame =
        Make(70, 0, 0.1f, 0.2f, 4, 7, 0.18f, 0.32f, 0.35f, Hex(0x9AD8FFFF), Hex(0x2050FF00), true, true);
    // In the bike's own space the flame stays attached to the exhaust instead of being left behind
    // as the bike moves on.
    flame.preset.worldSpace = false;
    flame.preset.coneAngle = 8.0f;
    flame.preset.radius = 0.04f;
    Fx trail =
        Make(40, 0, 0.25f, 0.35f, 0, 0.5f, 0.12f, 0.16f, 0.2f, Hex(0x60A0FFB0), Hex(0x3060FF00), true, true);
    GameObject* nitro = add.Add(A::Nitro, "NitroFlame", bike, at.exhaust, BACK, flame, 0.0f, true);
    add.Child(nitro, "NitroTrail", Vector3::zero, Quaternion::identity, trail);
    // A copy of the flame, so it keeps the local space, the narrow cone and the particle cap, and
    // only its colours change.
    Fx fire = flame;
    // Day and night colours are separate fields of the preset. Both are set, or the copy would
    // keep the nitro's blue in one of them.
    fire.preset.startColor = fire.preset.nightStartColor = Hex(0xFFD060FF);
    fire.preset.endColor = fire.preset.nightEndColor = Hex(0xFF300000);
    GameObject* boost = add.Add(A::BoostFire, "BoostFire", bike, at.exhaust, BACK, fire, 0.0f, true);
    Fx heat = trail;
    heat.preset.startColor = heat.preset.nightStartColor = Hex(0xFFA040A0);
    heat.preset.endColor = heat.preset.nightEndColor = Hex(0xFF400000);
    // The identity turn is enough here, since the parent already points back out of the exhaust.
    add.Child(boost, "BoostTrail", Vector3::zero, Quaternion::identity, heat);

    // The jump's push off the road, the wheelie's and the special's smoke off the back tyre, the front
    // wheel's touch-down.
    Fx kick = Make(0, 16, 0.35f, 0.6f, 1, 2.5f, 0.25f, 0.4f, 2.5f, dust, Clear(dust), false, false);
    kick.preset.coneAngle = 70.0f;
    add.Add(A::Jump, "JumpDust", ground, wheels, UP, kick, 0.8f);
    Fx tyre = Make(0, 14, 0.6f, 1.0f, 0.6f, 1.6f, 0.3f, 0.45f, 3.0f, Hex(0xDCDCE0C0), Hex(0xE0E0E400), false,
                   false);
    tyre.preset.gravity = -0.08f;
    add.Add(A::WillyOn, "WheelieSmoke", ground, at.backContact, BACK_UP, tyre, 0.9f);
    add.Add(A::Break, "BrakeSmoke", ground, at.backContact, BACK_UP, tyre, 0.9f);
    Fx touch = kick;
    // Fewer than the 16 of the jump's dust it is copied from, so the cap worked out for 16 still
    // holds.
    touch.preset.burst = 12;
    add.Add(A::WillyReleased, "FrontTouchDown", ground, at.frontContact, UP, touch, 0.8f);

    // The shield: a bubble of light around the rider while the power runs.
    Fx bubble = Make(55, 0, 0.5f, 0.8f, 0.05f, 0.2f, 0.35f, 0.55f, 1.4f, Hex(0x60B0FF90), Hex(0x4090FF00),
                     true, true);
    bubble.preset.worldSpace = false;
    bubble.preset.radius = 1.25f;
    // Emitting from the surface of a sphere of radius 1.25 leaves the middle free, so the rider is
    // ringed by light and not buried in it. A sphere has no direction to aim, hence the identity
    // turn below.
    bubble.shape = Shape::Sphere;
    bubble.thickness = 0.0f;
    add.Add(A::Shield, "ShieldBubble", bike, at.seat + Vector3(0.0f, 0.2f, 0.1f), Quaternion::identity,
            bubble, 0.0f);

    // Pickups: a burst in the pickup's colour around the rider.
    const auto burst = [&](A action, const char* name, Color color, Vector3 where, int count) {
        Fx f = Make(0, count, 0.35f, 0.7f, 2, 4.5f, 0.1f, 0.22f, 0.4f, color, Clear(color), true, false);
        f.preset.gravity = 0.4f;
        f.preset.coneAngle = 65.0f;
        f.preset.radius = 0.3f;
        add.Add(action, name, bike, where, UP, f, 1.0f);
    };
    burst(A::PickCoin, "CoinSparkle", Hex(0xFFD640FF), above, 22);
    burst(A::PickLife, "HealthSparkle", Hex(0xFF5A6AFF), above, 26);
    burst(A::PickShield, "ShieldSparkle", Hex(0x50A8FFFF), above, 26);
    burst(A::PickNitro, "NitroSparkle", Hex(0x70C0FFFF), at.exhaust, 24);
    burst(A::PickJump, "JumpSparkle", Hex(0x60E070FF), wheels, 24);
    burst(A::PickBoost, "BoostSparkle", Hex(0xFFA030FF), wheels, 30);
    burst(A::Combo, "ComboSparkle", Hex(0xFFF0A0FF), above + Vector3(0.0f, 0.4f, 0.0f), 32);
    burst(A::BonusNearbyEnemy, "CloseCallSparkle", Hex(0xFFFFFFFF), above, 20);
    // Unlike the pickups above, this hangs under the ground anchor at the front contact, so it
    // stays on the road when the bike lifts.
    Fx mine =
        Make(0, 20, 0.6f, 1.0f, 1, 3, 0.35f, 0.6f, 2.5f, Hex(0x30303AC0), Hex(0x30303A00), false, false);
    mine.preset.coneAngle = 60.0f;
    add.Add(A::PickMine, "MineSmoke", ground, at.frontContact, UP, mine, 1.2f);

    // Crashes, explosions and the wreck's blast where the thrown model came to rest.
    Fx crashSparks =
        Make(0, 40, 0.25f, 0.5f, 5, 11, 0.06f, 0.12f, 0.3f, Hex(0xFFE08AFF), Hex(0xFF6A0000), true, false);
    crashSparks.preset.gravity = 1.0f;
    crashSparks.preset.coneAngle = 60.0f;
    // Shared by the crash and both explosions. It has no direction of its own: it flies forward
    // and up under the crash sparks, and straight up under a fireball.
    Fx debris =
        Make(0, 16, 0.6f, 1.0f, 4, 8, 0.12f, 0.24f, 1.0f, Hex(0x50505AFF), Hex(0x50505A00), false, false);
    debris.preset.gravity = 2.0f;
    debris.preset.coneAngle = 70.0f;
    GameObject* crash = add.Add(A::Crash, "CrashSparks", bike, at.front, FORWARD_UP, crashSparks, 1.5f);
    add.Child(crash, "CrashDebris", Vector3::zero, Quaternion::identity, debris);
    Fx fireball =
        Make(0, 45, 0.4f, 0.8f, 4, 9, 1.2f, 2.2f, 2.0f, Hex(0xFFD24AFF), Hex(0xFF3A0000), true, false);
    fireball.preset.gravity = -0.2f;
    fireball.preset.coneAngle = 80.0f;
    fireball.preset.radius = 0.8f;
    // A single particle of fixed size and life that does not move: one flare of 0.14 seconds. The
    // tiny radius below keeps it at the centre of the blast.
    Fx flash =
        Make(0, 1, 0.14f, 0.14f, 0, 0, 7.0f, 7.0f, 1.6f, Hex(0xFFF4D0FF), Hex(0xFFC08000), true, false);
    flash.preset.radius = 0.01f;
    Fx blastSmoke =
        Make(0, 30, 1.0f, 1.8f, 2, 4, 1.5f, 2.5f, 2.5f, Hex(0x404040C0), Hex(0x30303000), false, false);
    blastSmoke.preset.gravity = -0.3f;
    blastSmoke.preset.coneAngle = 70.0f;
    blastSmoke.preset.radius = 1.0f;
    // Both actions get the same four systems, built as separate objects. Only the fireball is
    // registered, and its 2.5 seconds outlast the smoke's longest life of 1.8.
    for (const auto& [action, name] :
         {std::pair{A::Explotion, "Explosion"}, std::pair{A::MotorcycleExploit, "WreckBlast"}}) {
        GameObject* blast = add.Add(action, name, bike, at.engine, UP, fireball, 2.5f);
        add.Child(blast, std::string(name) + "Flash", Vector3::zero, Quaternion::identity, flash);
        // The blast is turned UP, so 0.5 along z starts the smoke half a unit above the fireball.
        add.Child(blast, std::string(name) + "Smoke", {0.0f, 0.0f, 0.5f}, Quaternion::identity, blastSmoke);
        add.Child(blast, std::string(name) + "Debris", Vector3::zero, Quaternion::identity, debris);
    }

    // Damage: thin grey smoke, then thick dark smoke, then black smoke with flames licking out.
    const auto smoke = [](float rate, Color color, float size) {
        Fx f =
            Make(rate, 0, 0.9f, 1.5f, 1.0f, 2.2f, size, size * 1.5f, 3.2f, color, Clear(color), false, true);
        f.preset.gravity = -0.12f;
        f.preset.coneAngle = 18.0f;
        f.preset.radius = 0.12f;
        return f;
    };
    // The three stages have no timer, so each smokes until it is stopped from outside.
    add.Add(A::LowDamage, "DamageSmokeLight", bike, at.engine, UP, smoke(8, Hex(0xB8B8C0A0), 0.25f), 0.0f);
    add.Add(A::MidDamage, "DamageSmoke", bike, at.engine, UP, smoke(16, Hex(0x606068C0), 0.3f), 0.0f);
    GameObject* burning =
        add.Add(A::HightDamage, "DamageFire", bike, at.engine, UP, smoke(24, Hex(0x202024D0), 0.35f), 0.0f);
    Fx licks =
        Make(26, 0, 0.18f, 0.3f, 1.2f, 2.2f, 0.18f, 0.3f, 0.3f, Hex(0xFFB040FF), Hex(0xFF300000), true, true);
    licks.preset.coneAngle = 15.0f;
    add.Child(burning, "DamageFlames", Vector3::zero, Quaternion::identity, licks);

    // Hints of the tutorial, and the engine revving on the countdown.
    const auto hint = [&](A action, const char* name, Color color, Vector3 where) {
        Fx f = Make(14, 0, 0.5f, 0.8f, 0.5f, 1.2f, 0.14f, 0.22f, 0.3f, color, Clear(color), true, true);
        f.preset.coneAngle = 40.0f;
        f.preset.radius = 0.25f;
        add.Add(action, name, bike, where, UP, f, 2.5f);
    };
    hint(A::TutorialNitro, "HintNitro", Hex(0x70C0FFFF), at.exhaust);
    hint(A::TutorialSpeed, "HintSpeed", Hex(0xFFFFFFFF), above);
    hint(A::TutorialJump, "HintJump", Hex(0x60E070FF), wheels);
    hint(A::TutorialItem, "HintItem", Hex(0xFFD640FF), at.front + Vector3(0.0f, 0.5f, 1.0f));
    // Only the size of the puff varies, so the revs swell from 6 to 10 to 16 as the countdown
    // nears its end. Opening the throttle reuses it with 5.
    const auto rev = [&](A action, const char* name, int count) {
        Fx f = Make(0, count, 0.4f, 0.8f, 0.8f, 1.6f, 0.16f, 0.26f, 3.0f, Hex(0xC8C8D0A0), Hex(0xC8C8D000),
                    false, false);
        f.preset.coneAngle = 14.0f;
        add.Add(action, name, bike, at.exhaust, BACK, f, 0.9f);
    };
    rev(A::Countdown3, "RevThree", 6);
    rev(A::Countdown2, "RevTwo", 10);
    rev(A::Countdown1, "RevOne", 16);
    rev(A::AccelerationOn, "ThrottlePuff", 5);
    // Made small and grey, for a press with nothing left to spend: one at the exhaust for nitro,
    // one under the wheels for the jump.
    Fx fizzle =
        Make(0, 8, 0.3f, 0.5f, 0.5f, 1.2f, 0.12f, 0.2f, 2.0f, Hex(0x909098A0), Hex(0x90909800), false, false);
    add.Add(A::EmptyNitro, "EmptyNitro", bike, at.exhaust, BACK, fizzle, 0.7f);
    add.Add(A::EmptyJump, "EmptyJump", ground, wheels, UP, fizzle, 0.7f);

    // The wrong-way warning: a red light that pulses over the rider until the road is right again.
    Fx warning =
        Make(0, 1, 0.35f, 0.35f, 0, 0, 0.7f, 0.7f, 1.3f, Hex(0xFF3020FF), Hex(0xFF302000), true, true);
    // A light lives 0.35 seconds and the next comes after 0.5, which leaves 0.15 seconds of dark
    // between pulses.
    warning.preset.burstInterval = 0.5f;
    warning.preset.worldSpace = false;
    warning.preset.radius = 0.01f;
    add.Add(A::WrongWay, "WrongWay", bike, above + Vector3(0.0f, 0.7f, 0.0f), Quaternion::identity, warning,
            0.0f);

    // A return: a column of light.
    Fx column =
        Make(0, 40, 0.6f, 1.1f, 2, 5, 0.18f, 0.3f, 0.5f, Hex(0xC0E8FFFF), Hex(0x80C0FF00), true, false);
    // A wide base of 0.6 with a cone of only 8 degrees keeps the particles rising side by side,
    // which is what makes it a column.
    column.preset.coneAngle = 8.0f;
    column.preset.radius = 0.6f;
    add.Add(A::Respawn, "RespawnColumn", ground, wheels, UP, column, 1.5f);

    // What mines and obstacle particles throw at the rider: rock, ball, rubber, oil and ice.
    const auto bits = [&](A action, const char* name, Color color, bool additive, float gravity) {
        Fx f = Make(0, 18, 0.5f, 0.9f, 3, 6.5f, 0.1f, 0.2f, 0.8f, color, Clear(color), additive, false);
        f.preset.gravity = gravity;
        f.preset.coneAngle = 55.0f;
        add.Add(action, name, bike, at.front, FORWARD_UP, f, 1.2f);
    };
    bits(A::ObstacleRock, "RockBits", Hex(0x9A7458FF), false, 2.0f);
    bits(A::ObstacleBall, "BallBits", Hex(0xFF60C0FF), true, 1.5f);
    bits(A::ObstacleWheel, "RubberBits", Hex(0x28282CFF), false, 2.0f);
    bits(A::ObstacleOil, "OilSplash", Hex(0x101014E0), false, 1.4f);
    bits(A::ObstacleIce, "IceShards", Hex(0xC8F0FFFF), true, 1.8f);
}

} // namespace zorbel
