/*
 * Supplies the traffic table for each world, either from the content file or from built-in rows.
 * LoadOrDefaults() takes the loader's result whole or not at all, so file and built-in tables are
 * never mixed. A level name goes through WorldOfLevel() to become a world name that ForWorld() can
 * match.
 */
#include "traffic/TrafficTables.h"

#include <algorithm>

#include "engine/Log.h"
#include "traffic/TrafficTablesLoader.h"

namespace zorbel {

namespace {

TrafficKindRow Row(const char* kind, float rate, float spawnSize, float maxSpeed, float damage) {
    TrafficKindRow row;
    row.kind = kind;
    row.rate = rate;
    row.spawnSize = spawnSize;
    row.maxSpeed = maxSpeed;
    row.damage = damage;
    return row;
}

} // namespace

const TrafficTable& TrafficTables::ForWorld(std::string_view world) const {
    // WORLDS and `worlds` share their index, so their order must stay the same.
    for (std::size_t i = 0; i < WORLDS.size(); ++i)
        if (WORLDS[i] == world) return worlds[i];
    Log::Error(Log::Cat("Traffic: no world \"", world, "\"; using ", WORLDS[0]));
    return worlds[0];
}

std::string_view TrafficTables::WorldOfLevel(std::string_view levelName) {
    std::string lower(levelName);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Longest prefix first: "citynight" before "city".
    if (lower.rfind("citynight", 0) == 0 || lower.rfind("city-night", 0) == 0) return WORLDS[4];
    // Stops before index 4, whose two spellings were handled above; "City02" matches "city" here.
    for (std::size_t i = 0; i < 4; ++i)
        if (lower.rfind(WORLDS[i], 0) == 0) return WORLDS[i];
    return WORLDS[0];
}

TrafficTables TrafficTables::Defaults() {
    TrafficTables tables;
    // Every world gets the same rows and default spawner settings. The weights total 11, so a
    // sedan's share is 4 in 11.
    for (TrafficTable& table : tables.worlds)
        table.kinds = {Row("sedan", 4.0f, 12.0f, 25.0f, 0.5f), Row("hatch", 3.0f, 12.0f, 24.0f, 0.5f),
                       Row("van", 2.0f, 14.0f, 22.0f, 0.6f), Row("truck", 1.0f, 20.0f, 18.0f, 0.8f),
                       Row("motorcycle", 1.0f, 8.0f, 28.0f, 0.3f)};
    return tables;
}

TrafficTables TrafficTables::LoadOrDefaults(const std::string& path) {
    TrafficTablesLoader loader;
    if (auto tables = loader.LoadFile(path)) return std::move(*tables);
    for (const std::string& error : loader.Errors())
        Log::Error(error);
    Log::Error(Log::Cat(path, ": refused; driving the built-in traffic"));
    return Defaults();
}

} // namespace zorbel
