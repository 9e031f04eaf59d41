#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/level/LevelElements.h"
#include "app/models/ModelLook.h"
#include "engine/Ref.h"
#include "traffic/GameObstacleLanes.h"
#include "traffic/TrafficTables.h"

namespace zorbel {

class Enemy;
class EnemySpawner;
class GameObject;

/// Puts traffic into a race: one vehicle template per kind of the level's world (model, body, driver, ground
/// sampler, crash parts) and the spawner with the world's table.
class RaceTraffic {
public:
    /// Reads content/traffic.json (with the built-in traffic as fallback).
    void Load(const std::filesystem::path& contentDir);
    /// Adds the spawner for the current level's world under `race`; the templates are made once per world
    /// and look, their models built for `look` (its world is the traffic table's, by the level's name).
    EnemySpawner* Start(GameObject* race, const ModelLook& look);
    /// The same with the level's own traffic over the world's: its density, speed and mix at the start, and
    /// the vehicles of each change trigger the level scene laid on the road.
    EnemySpawner* Start(GameObject* race, const ModelLook& look, const LevelTraffic& level);

    /// Counters of the current race's spawner (0 without one).
    static int VehiclesSpawned();
    static int VehiclesWrecked();
    static int CrashesTraffic();

    const TrafficTables& tables() const { return m_tables; }
    /// The traffic as the autopilot sees it, lane by lane.
    IRaceBotTraffic* LaneView() { return &m_lanes; }

private:
    std::vector<Ref<Enemy>>& TemplatesFor(std::string_view world, const ModelLook& look);

    TrafficTables m_tables = TrafficTables::Defaults();
    std::map<std::string, std::vector<Ref<Enemy>>> m_templates;
    GameObstacleLanes m_lanes;
};

} // namespace zorbel
