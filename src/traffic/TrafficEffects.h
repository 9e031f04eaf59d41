#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace zorbel {

class ParticleSystem;

/// The numbers of one traffic effect (exhaust, sparks, explosion...): how a particle system is set up for it.
struct TrafficEffectPreset {
    /// A preset from its main figures: the rate and burst, the lifetime, speed and size ranges, the size it
    /// ends at, and the colours it starts and ends with, by day and by night alike.
    static TrafficEffectPreset Make(float rate, int burst, float lifeMin, float lifeMax, float speedMin,
                                    float speedMax, float sizeMin, float sizeMax, float endSize, Color start,
                                    Color end);

    /// Particles per second while playing; 0 for effects that only burst.
    float rate = 10.0f;
    /// Particles born at once when the effect starts.
    int burst = 0;
    /// Seconds between repeated bursts (blinkers); 0 bursts once per cycle.
    float burstInterval = 0.0f;
    float lifetimeMin = 0.5f, lifetimeMax = 1.0f;
    float speedMin = 1.0f, speedMax = 2.0f;
    float sizeMin = 0.3f, sizeMax = 0.5f;
    /// Size at the end of a particle's life as a factor of its start size.
    float endSize = 1.0f;
    /// Times the physics gravity (debris falls, smoke rises with a negative value).
    float gravity = 0.0f;
    /// Half-angle of the emission cone, degrees, and its radius.
    float coneAngle = 25.0f;
    float radius = 0.1f;
    int maxParticles = 100;
    /// Loops while the slot plays (smoke, lights) or runs one cycle (explosion).
    bool loop = true;
    /// Adds light (sparks, fire, lamps) rather than blending (smoke).
    bool additive = false;
    /// Particles stay where they were born instead of moving with the vehicle.
    bool worldSpace = true;
    /// Seconds an effect slot plays before it is stopped.
    float duration = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    /// The colours on night levels.
    Color nightStartColor = Color::white;
    Color nightEndColor = Color(1.0f, 1.0f, 1.0f, 0.0f);

    /// Sets a particle system up for this effect; it is left stopped and does not play on its own.
    void ApplyTo(ParticleSystem& system, bool night) const;
};

/// The look of traffic per world: paint colours, lamp colours and the effect presets. Built-in values serve
/// whatever the content file leaves out or gets wrong.
class TrafficEffects {
public:
    /// The effect names the content file may set.
    static constexpr const char* EFFECT_NAMES[] = {"exhaust",        "smoke",    "spark",   "explosion",
                                                   "explosionSmoke", "debris",   "godHand", "brake",
                                                   "turn",           "headlight", "explosionFlash"};

    /// The built-in look, used when the content is missing or wrong.
    static TrafficEffects Defaults();

    /// Paints by world name ("Desert", "Ocean", "Snow", "City", "CityNight").
    std::map<std::string, std::vector<Color>, std::less<>> paints;
    std::map<std::string, TrafficEffectPreset, std::less<>> effects;
    Color brakeLight = Color::FromBytes(255, 40, 40);
    Color turnSignal = Color::FromBytes(255, 170, 30);
    Color headlight = Color::FromBytes(255, 244, 200);
    /// The contact shadow's colour by day and at night.
    Color shadowDay = Color::FromBytes(40, 40, 48);
    Color shadowNight = Color::FromBytes(14, 14, 24);

    /// The paints of a world; the built-in ones when it has none.
    const std::vector<Color>& PaintsFor(std::string_view world) const;
    /// A preset by name; a neutral one when there is none.
    const TrafficEffectPreset& Effect(std::string_view name) const;
};

} // namespace zorbel
