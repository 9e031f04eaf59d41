/*
 * Translates effect actions to text names and back. Both directions scan the same table from the
 * front and return at the first match, so a row added there serves both at once. Neither fails
 * hard on a miss: an action without a row gives an empty view, and an unknown name gives no value.
 */
#include "rider/PlayerParticlesActions.h"

namespace zorbel {

namespace {
// The name views a string literal, so what ToString returns stays valid for the whole run and
// needs no copy.
struct Named {
    PlayerParticlesActions action;
    std::string_view name;
};
// A new action needs its own row here, as the compiler does not notice one left out. Actions and
// names must each stay unique, because a second row with the same one would never be reached in
// that direction.
constexpr Named NAMES[] = {
    {PlayerParticlesActions::None, "None"},
    {PlayerParticlesActions::LeftRoadEdge, "LeftRoadEdge"},
    {PlayerParticlesActions::RightRoadEdge, "RightRoadEdge"},
    {PlayerParticlesActions::Land, "Land"},
    {PlayerParticlesActions::Nitro, "Nitro"},
    {PlayerParticlesActions::Jump, "Jump"},
    {PlayerParticlesActions::Shield, "Shield"},
    {PlayerParticlesActions::PickCoin, "PickCoin"},
    {PlayerParticlesActions::PickLife, "PickLife"},
    {PlayerParticlesActions::PickShield, "PickShield"},
    {PlayerParticlesActions::PickNitro, "PickNitro"},
    {PlayerParticlesActions::PickMine, "PickMine"},
    {PlayerParticlesActions::PickJump, "PickJump"},
    {PlayerParticlesActions::Explotion, "Explotion"},
    {PlayerParticlesActions::Crash, "Crash"},
    {PlayerParticlesActions::LowDamage, "LowDamage"},
    {PlayerParticlesActions::MidDamage, "MidDamage"},
    {PlayerParticlesActions::HightDamage, "HightDamage"},
    {PlayerParticlesActions::TutorialNitro, "TutorialNitro"},
    {PlayerParticlesActions::TutorialSpeed, "TutorialSpeed"},
    {PlayerParticlesActions::TutorialJump, "TutorialJump"},
    {PlayerParticlesActions::TutorialItem, "TutorialItem"},
    {PlayerParticlesActions::Countdown3, "Countdown3"},
    {PlayerParticlesActions::Countdown2, "Countdown2"},
    {PlayerParticlesActions::Countdown1, "Countdown1"},
    {PlayerParticlesActions::BonusNearbyEnemy, "BonusNearbyEnemy"},
    {PlayerParticlesActions::EmptyJump, "EmptyJump"},
    {PlayerParticlesActions::EmptyNitro, "EmptyNitro"},
    {PlayerParticlesActions::WrongWay, "WrongWay"},
    {PlayerParticlesActions::AccelerationOn, "AccelerationOn"},
    {PlayerParticlesActions::Break, "Break"},
    {PlayerParticlesActions::BoostFire, "BoostFire"},
    {PlayerParticlesActions::PickBoost, "PickBoost"},
    {PlayerParticlesActions::WillyOn, "WillyOn"},
    {PlayerParticlesActions::WillyReleased, "WillyReleased"},
    {PlayerParticlesActions::MotorcycleExploit, "MotorcycleExploit"},
    {PlayerParticlesActions::Combo, "Combo"},
    {PlayerParticlesActions::Respawn, "Respawn"},
    {PlayerParticlesActions::ObstacleRock, "ObstacleRock"},
    {PlayerParticlesActions::ObstacleBall, "ObstacleBall"},
    {PlayerParticlesActions::ObstacleWheel, "ObstacleWheel"},
    {PlayerParticlesActions::ObstacleOil, "ObstacleOil"},
    {PlayerParticlesActions::ObstacleIce, "ObstacleIce"},
};
} // namespace

std::string_view ToString(PlayerParticlesActions action) {
    for (const Named& n : NAMES)
        if (n.action == action) return n.name;
    return {};
}

// The match is exact, case and spelling included: "Nitro" finds its action, "nitro" finds none.
// The name "None" is a hit that returns the None action, which differs from the empty result.
std::optional<PlayerParticlesActions> ParticleActionByName(std::string_view name) {
    for (const Named& n : NAMES)
        if (n.name == name) return n.action;
    return std::nullopt;
}

} // namespace zorbel
