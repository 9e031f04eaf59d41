#pragma once

#include <string>
#include <vector>

namespace zorbel {

/// One vehicle kind of a world's traffic, as authored: its weight in the draw, its clearance, and the
/// tunables of its vehicle and driver. Speeds are authored values (the vehicle scales them when placed).
struct TrafficKindRow {
    /// The model kind: "sedan", "hatch", "van", "truck", "bus" or "motorcycle".
    std::string kind;
    float rate = 1.0f;
    float spawnSize = 12.0f;
    float maxSpeed = 25.0f;
    float yawDamp = 10.0f;
    float damage = 0.5f;
    float confortDistance = 30.0f;
    float staticObstacleDistance = 40.0f;
    float minDistance = 10.0f;
    float minTime = 2.0f;
    float maxTime = 4.0f;
    float waitTime = 5.0f;
    /// The wreck's slide to the roadside: its rate (it lasts 1 / crashSpeed seconds) and how far from the
    /// vehicle, away from the rider, its end is sought. Long enough to be seen, and no faster than traffic
    /// knocked aside at speed.
    float crashSpeed = 0.8f;
    float crashDistance = 22.0f;
};

/// The spawner's settings for one world.
struct TrafficSpawnerSettings {
    float updateFrecuency = 0.8f;
    int maxEnemies = 10;
    float minDistance = 100.0f;
    float maxDistance = 600.0f;
    float speedOffset = 0.0f;
};

/// One world's traffic: spawner settings and the weighted table of kinds.
struct TrafficTable {
    TrafficSpawnerSettings spawner;
    std::vector<TrafficKindRow> kinds;
};

} // namespace zorbel
