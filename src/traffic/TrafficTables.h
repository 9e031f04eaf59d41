#pragma once

#include <array>
#include <string>
#include <string_view>

#include "traffic/TrafficTable.h"

namespace zorbel {

/// The traffic of every world, read from content/traffic.json.
class TrafficTables {
public:
    /// The worlds in file order: "desert", "ocean", "snow", "city", "city-night".
    static constexpr std::array<std::string_view, 5> WORLDS = {"desert", "ocean", "snow", "city",
                                                               "city-night"};
    /// The vehicle kinds a row may name.
    static constexpr std::array<std::string_view, 6> KINDS = {"sedan", "hatch", "van",
                                                              "truck", "bus",   "motorcycle"};

    std::array<TrafficTable, WORLDS.size()> worlds;

    /// The table of `world` (one of WORLDS); the first world's (logged) for an unknown name.
    const TrafficTable& ForWorld(std::string_view world) const;
    /// The world a level plays in, from its name ("CityNight01" -> "city-night"); "desert" when unknown.
    static std::string_view WorldOfLevel(std::string_view levelName);

    /// The built-in traffic: what a broken or missing file falls back to.
    static TrafficTables Defaults();
    /// The file's tables, or (with every problem logged) the built-in ones.
    static TrafficTables LoadOrDefaults(const std::string& path);
};

} // namespace zorbel
