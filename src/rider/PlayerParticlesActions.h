#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorbel {

/// Names every effect of the rider; effects are played and stopped by action.
enum class PlayerParticlesActions : int32_t {
    None = 0,
    LeftRoadEdge = 1,
    RightRoadEdge = 2,
    Land = 3,
    Nitro = 4,
    Jump = 5,
    Shield = 6,
    PickCoin = 7,
    PickLife = 8,
    PickShield = 9,
    PickNitro = 10,
    PickMine = 11,
    PickJump = 12,
    Explotion = 13,
    Crash = 14,
    LowDamage = 15,
    MidDamage = 16,
    HightDamage = 17,
    TutorialNitro = 18,
    TutorialSpeed = 19,
    TutorialJump = 20,
    TutorialItem = 21,
    Countdown3 = 22,
    Countdown2 = 23,
    Countdown1 = 24,
    BonusNearbyEnemy = 25,
    EmptyJump = 26,
    EmptyNitro = 27,
    WrongWay = 28,
    AccelerationOn = 29,
    Break = 30,
    BoostFire = 31,
    PickBoost = 32,
    WillyOn = 33,
    WillyReleased = 34,
    MotorcycleExploit = 35,
    Count = 36, // number of the actions above; not an effect
    Combo = 37,
    Respawn = 38,
    ObstacleRock = 39,
    ObstacleBall = 40,
    ObstacleWheel = 41,
    ObstacleOil = 42,
    ObstacleIce = 43,
};

/// The action's name as written in content ("Land", "PickCoin"); "" for a value that names none.
std::string_view ToString(PlayerParticlesActions action);
/// The action named so, or nothing.
std::optional<PlayerParticlesActions> ParticleActionByName(std::string_view name);

} // namespace zorbel
