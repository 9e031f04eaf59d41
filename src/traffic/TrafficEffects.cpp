/*
 * Holds the built-in look of traffic and turns an effect preset into particle system settings.
 * Defaults builds each preset from its main figures, adjusts single fields and stores a copy under
 * the effect's name. PaintsFor and Effect look entries up by name and fall back to a built-in
 * value, so callers get a usable reference for an unknown name too. ApplyTo then writes a preset
 * into a particle system, choosing the day or night colours; it does not pass on the preset's own
 * `additive` and `duration`.
 */
#include "traffic/TrafficEffects.h"

#include <algorithm>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/particles/ParticleSystem.h"

namespace zorbel {
namespace {

// Each cast keeps the low eight bits after the shift, red first and alpha last: 0xE63A2EFF gives
// 230, 58, 46 and 255.
constexpr Color Hex(std::uint32_t rgba) {
    return Color::FromBytes(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                            static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
}

TrafficEffectPreset Preset(float rate, int burst, float lifeMin, float lifeMax, float speedMin,
                           float speedMax, float sizeMin, float sizeMax, float endSize, Color start,
                           Color end) {
    return TrafficEffectPreset::Make(rate, burst, lifeMin, lifeMax, speedMin, speedMax, sizeMin, sizeMax,
                                     endSize, start, end);
}

} // namespace

// Fields without a parameter keep the struct's defaults, among them looping, world space and a
// limit of 100 particles. A one-shot effect therefore has to clear `loop` itself.
TrafficEffectPreset TrafficEffectPreset::Make(float rate, int burst, float lifeMin, float lifeMax,
                                              float speedMin, float speedMax, float sizeMin, float sizeMax,
                                              float endSize, Color start, Color end) {
    TrafficEffectPreset p;
    p.rate = rate;
    p.burst = burst;
    p.lifetimeMin = lifeMin;
    p.lifetimeMax = lifeMax;
    p.speedMin = speedMin;
    p.speedMax = speedMax;
    p.sizeMin = sizeMin;
    p.sizeMax = sizeMax;
    p.endSize = endSize;
    // Night starts out equal to day, so a preset that sets no night colours afterwards looks the
    // same on both.
    p.startColor = p.nightStartColor = start;
    p.endColor = p.nightEndColor = end;
    return p;
}

void TrafficEffectPreset::ApplyTo(ParticleSystem& system, bool night) const {
    ParticleSystem::MainModule& main = system.main();
    // A burst interval forces looping even when `loop` is false, because the repeat comes from
    // restarting the cycle. With an interval of 0.5 the system loops every 0.5 s; the one-shot
    // explosion, whose longest particle lives 0.8 s, gets a single 0.8 s cycle.
    main.loop = loop || burstInterval > 0.0f;
    // A repeating burst is one cycle long; a one-shot lasts as long as its longest particle.
    main.duration = burstInterval > 0.0f ? burstInterval : (loop ? 1.0f : std::max(0.1f, lifetimeMax));
    main.prewarm = false;
    main.startDelay = 0.0f;
    main.startLifetime = {lifetimeMin, lifetimeMax};
    main.startSpeed = {speedMin, speedMax};
    main.startSize = {sizeMin, sizeMax};
    main.startColor = Color::white; // the gradient carries the colour
    main.startRotation = {0.0f, 360.0f};
    main.gravityModifier = gravity;
    main.maxParticles = maxParticles;
    main.simulationSpace =
        worldSpace ? ParticleSystemSimulationSpace::World : ParticleSystemSimulationSpace::Local;
    main.playOnAwake = false;

    ParticleSystem::EmissionModule& emission = system.emission();
    emission.enabled = true;
    emission.rateOverTime = rate;
    // Clearing first keeps a second ApplyTo on the same system from stacking another burst on the
    // old one.
    emission.bursts.clear();
    if (burst > 0) emission.bursts.push_back({0.0f, burst, 1, 0.01f, 1.0f});

    ParticleSystem::ShapeModule& shape = system.shape();
    shape.enabled = true;
    shape.shapeType = ParticleSystemShapeType::Cone;
    shape.angle = coneAngle;
    shape.radius = radius;

    ParticleSystem::SizeOverLifetimeModule& size = system.sizeOverLifetime();
    // A factor of exactly 1 would give a flat curve, so the module is switched off. Otherwise the
    // factor runs from 1 at birth to `endSize` at death: an exhaust puff born at 0.3 with a factor
    // of 3 ends at 0.9.
    size.enabled = endSize != 1.0f;
    size.size = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, endSize);

    ParticleSystem::ColorOverLifetimeModule& color = system.colorOverLifetime();
    color.enabled = true;
    // Alpha is part of these colours, so the gradient also does the fading: an end colour whose
    // last byte is 00 vanishes by the end of the particle's life.
    color.color = Gradient::Between(night ? nightStartColor : startColor, night ? nightEndColor : endColor);
}

TrafficEffects TrafficEffects::Defaults() {
    TrafficEffects fx;
    fx.paints = {
        {"Desert",
         {Hex(0xE63A2EFF), Hex(0xFF9A1EFF), Hex(0xF4D35EFF), Hex(0x1FB5B0FF), Hex(0xF5F1E6FF),
          Hex(0x8C4A2FFF)}},
        {"Ocean",
         {Hex(0x19C3D8FF), Hex(0xFF6F61FF), Hex(0xFFD23FFF), Hex(0xF7F7F7FF), Hex(0x3A86FFFF),
          Hex(0x7BD64BFF)}},
        {"Snow",
         {Hex(0xD7263DFF), Hex(0x1B4FBFFF), Hex(0x2E2E38FF), Hex(0xF2F5F8FF), Hex(0x1E8C5AFF),
          Hex(0xB8C0CCFF)}},
        {"City",
         {Hex(0xFFC61AFF), Hex(0xE03131FF), Hex(0x2F6FE0FF), Hex(0xF1F1F1FF), Hex(0x30303AFF),
          Hex(0xAEB4BEFF), Hex(0x2DB36BFF), Hex(0x8C45D9FF)}},
        {"CityNight",
         {Hex(0xFF3FA4FF), Hex(0x24D6F0FF), Hex(0xFFD400FF), Hex(0xE8E8F0FF), Hex(0x7B4DFFFF),
          Hex(0xFF6A1AFF)}},
    };

    // At 14 particles a second living at most 0.9 s, about 13 are alive at once, well under the
    // limit of 30 set below. Raising the rate or the lifetime means checking that limit too.
    TrafficEffectPreset exhaust =
        Preset(14.0f, 0, 0.5f, 0.9f, 0.6f, 1.2f, 0.18f, 0.3f, 3.0f, Hex(0xC8C8D0A0), Hex(0xC8C8D000));
    exhaust.gravity = -0.05f;
    exhaust.coneAngle = 12.0f;
    exhaust.maxParticles = 30;
    exhaust.nightStartColor = Hex(0x9098B070);
    exhaust.nightEndColor = Hex(0x9098B000);

    TrafficEffectPreset smoke =
        Preset(30.0f, 0, 1.2f, 2.0f, 1.5f, 3.0f, 0.6f, 1.0f, 3.5f, Hex(0x3A3A40D0), Hex(0x50505000));
    smoke.gravity = -0.15f;
    smoke.coneAngle = 20.0f;
    smoke.radius = 0.4f;
    smoke.duration = 2.5f;
    smoke.maxParticles = 120;
    smoke.nightStartColor = Hex(0x6A6A78C0);
    smoke.nightEndColor = Hex(0x60607000);

    // With a rate of 0 the burst is the only source of particles; together with `loop` off, the 40
    // sparks appear once per play.
    TrafficEffectPreset spark =
        Preset(0.0f, 40, 0.25f, 0.5f, 6.0f, 12.0f, 0.08f, 0.15f, 0.3f, Hex(0xFFE08AFF), Hex(0xFF6A0000));
    spark.gravity = 1.0f;
    spark.coneAngle = 60.0f;
    spark.additive = true;
    spark.loop = false;
    spark.duration = 1.5f;

    TrafficEffectPreset explosion =
        Preset(0.0f, 45, 0.4f, 0.8f, 4.0f, 9.0f, 1.2f, 2.2f, 2.0f, Hex(0xFFD24AFF), Hex(0xFF3A0000));
    explosion.gravity = -0.2f;
    explosion.coneAngle = 80.0f;
    explosion.radius = 0.8f;
    explosion.additive = true;
    explosion.loop = false;
    explosion.duration = 2.0f;
    explosion.nightStartColor = Hex(0xFFE080FF);
    explosion.nightEndColor = Hex(0xFF401000);

    TrafficEffectPreset explosionSmoke =
        Preset(0.0f, 30, 1.0f, 1.8f, 2.0f, 4.0f, 1.5f, 2.5f, 2.5f, Hex(0x404040C0), Hex(0x30303000));
    explosionSmoke.gravity = -0.3f;
    explosionSmoke.coneAngle = 70.0f;
    explosionSmoke.radius = 1.0f;
    explosionSmoke.loop = false;
    explosionSmoke.duration = 2.0f;
    explosionSmoke.nightStartColor = Hex(0x707080B0);
    explosionSmoke.nightEndColor = Hex(0x50506000);

    // The first instant of an explosion: a few huge, very short glows that light up everything around.
    TrafficEffectPreset explosionFlash =
        Preset(0.0f, 3, 0.12f, 0.2f, 0.0f, 0.5f, 5.0f, 7.0f, 1.6f, Hex(0xFFF8E0FF), Hex(0xFFC04000));
    explosionFlash.additive = true;
    explosionFlash.loop = false;
    explosionFlash.duration = 0.5f;

    TrafficEffectPreset debris =
        Preset(0.0f, 16, 0.6f, 1.0f, 5.0f, 9.0f, 0.15f, 0.3f, 1.0f, Hex(0x50505AFF), Hex(0x50505A00));
    // Debris falls at twice the physics gravity and, with an end size factor of 1, keeps its size
    // while it fades.
    debris.gravity = 2.0f;
    debris.coneAngle = 70.0f;
    debris.loop = false;
    debris.duration = 1.5f;

    TrafficEffectPreset godHand =
        Preset(0.0f, 60, 0.5f, 0.9f, 8.0f, 14.0f, 0.6f, 1.2f, 1.8f, Hex(0xFFF0A0FF), Hex(0xFFB02000));
    godHand.coneAngle = 85.0f;
    godHand.radius = 1.5f;
    godHand.additive = true;
    godHand.loop = false;
    godHand.duration = 2.0f;

    // Lamps are glows that ride with the vehicle: short-lived, still, additive.
    TrafficEffectPreset brake =
        Preset(30.0f, 0, 0.12f, 0.15f, 0.0f, 0.0f, 0.45f, 0.5f, 1.0f, Hex(0xFF2020C0), Hex(0xFF202000));
    // At 30 glows a second living 0.12 to 0.15 s, about four overlap at a time. That reads as a
    // steady light, yet it dies out within 0.15 s once emission stops.
    brake.additive = true;
    brake.worldSpace = false;
    brake.radius = 0.01f;
    brake.maxParticles = 10;
    brake.duration = 1.0f;
    // Only the night start colour changes; the night end colour stays the day one, which is
    // already fully transparent.
    brake.nightStartColor = Hex(0xFF3030FF);

    TrafficEffectPreset turn =
        Preset(0.0f, 1, 0.35f, 0.35f, 0.0f, 0.0f, 0.6f, 0.6f, 1.0f, Hex(0xFFAA1EFF), Hex(0xFFAA1E40));
    // One glow is born every 0.5 s and lives 0.35 s, leaving 0.15 s of darkness: this gap makes
    // the blink. A lifetime of 0.5 s or more would close it and the signal would stay lit.
    turn.burstInterval = 0.5f;
    turn.additive = true;
    turn.worldSpace = false;
    turn.radius = 0.01f;
    turn.maxParticles = 4;
    turn.duration = 2.0f;

    TrafficEffectPreset headlight =
        Preset(20.0f, 0, 0.15f, 0.15f, 0.0f, 0.0f, 1.2f, 1.4f, 1.0f, Hex(0xFFF4C860), Hex(0xFFF4C800));
    headlight.additive = true;
    headlight.worldSpace = false;
    headlight.radius = 0.01f;
    headlight.maxParticles = 8;
    headlight.nightStartColor = Hex(0xFFF4C890);

    // These keys are the names Effect finds and the only ones the content loader accepts, so a new
    // preset has to be added here as well.
    fx.effects = {{"exhaust", exhaust},
                  {"smoke", smoke},
                  {"spark", spark},
                  {"explosion", explosion},
                  {"explosionSmoke", explosionSmoke},
                  {"debris", debris},
                  {"godHand", godHand},
                  {"brake", brake},
                  {"turn", turn},
                  {"headlight", headlight},
                  {"explosionFlash", explosionFlash}};
    return fx;
}

const std::vector<Color>& TrafficEffects::PaintsFor(std::string_view world) const {
    // An empty list counts as missing, so the returned list has at least one paint and a caller
    // may pick from it without checking.
    if (auto it = paints.find(world); it != paints.end() && !it->second.empty()) return it->second;
    // The fallback is the built-in "City" list, not this object's, so paints loaded from content
    // do not change it. `at` throws if Defaults ever loses that key.
    static const std::vector<Color> fallback = Defaults().paints.at("City");
    return fallback;
}

const TrafficEffectPreset& TrafficEffects::Effect(std::string_view name) const {
    if (auto it = effects.find(name); it != effects.end()) return it->second;
    // The neutral preset is a default-constructed one, so an unknown name still emits: ten white,
    // fading particles a second.
    static const TrafficEffectPreset neutral;
    return neutral;
}

} // namespace zorbel
