/*
 * Translates worlds to and from their names in level files through one table, adds up the length
 * of the road, and compares two level definitions field by field.
 */
#include "app/level/LevelDefinition.h"

#include <array>
#include <utility>

namespace zorbel {

namespace {
constexpr std::array<std::pair<World, std::string_view>, 5> WORLD_NAMES = {{
    {World::Desert, "Desert"},
    {World::Ocean, "Ocean"},
    {World::Snow, "Snow"},
    {World::City, "City"},
    {World::CityNight, "CityNight"},
}};
} // namespace

std::string_view WorldName(World world) {
    for (const auto& [w, name] : WORLD_NAMES)
        if (w == world) return name;
    // A value outside the table falls back to a listed name rather than an empty one, so
    // WorldFromName can read the result back.
    return "Desert";
}

std::optional<World> WorldFromName(std::string_view name) {
    for (const auto& [w, n] : WORLD_NAMES)
        if (n == name) return w;
    return std::nullopt;
}

float LevelDefinition::RoadTotalLength() const {
    // Summed in double so that rounding builds up less over many segments; no segments give 0.
    double total = 0.0;
    for (const RoadSegment& segment : segments)
        total += segment.length;
    return static_cast<float>(total);
}

// A field added to LevelDefinition has to be added here too, or levels that differ in it alone
// compare equal. Floats must match exactly, and lists in order: the same two hazards swapped make
// the levels unequal.
bool LevelDefinition::operator==(const LevelDefinition& other) const {
    const Level& a = level;
    const Level& b = other.level;
    const bool sameLevel = a.levelName == b.levelName && a.maxTime == b.maxTime && a.isNight == b.isNight &&
                           a.minCombo == b.minCombo && a.minCoins == b.minCoins && a.minTime == b.minTime &&
                           a.unblockSkulls == b.unblockSkulls && a.disableEnemyAI == b.disableEnemyAI &&
                           a.maxAttempts == b.maxAttempts && a.roadLength == b.roadLength &&
                           a.cameraClipingDistance == b.cameraClipingDistance &&
                           a.assetBundle == b.assetBundle && a.assetBundleName == b.assetBundleName;
    return sameLevel && world == other.world && seed == other.seed && laneSpacing == other.laneSpacing &&
           vergeWidth == other.vergeWidth && segments == other.segments && checkpoints == other.checkpoints &&
           finishDistance == other.finishDistance && sceneryDensity == other.sceneryDensity &&
           hazards == other.hazards && tutorial == other.tutorial && traffic == other.traffic &&
           ramps == other.ramps && fastZones == other.fastZones && ambient == other.ambient &&
           nightZones == other.nightZones;
}

} // namespace zorbel
