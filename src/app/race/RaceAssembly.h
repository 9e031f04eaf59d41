#pragma once

#include <cstdint>
#include <filesystem>

#include "rider/RaceBot.h"

namespace zorbel {

class HelmetManager;
class Player;
class PlayerManager;
class RaceResult;
class Scene;
struct LevelDefinition;

/// Who rides: the player (the controls), or the autopilot.
enum class RaceDriver { Desktop, Autopilot };

/// Puts a race together in a level's scene as the scene is built, from the progress record as a player left
/// it: the selected motorcycle with its saved upgrades, the selected rider and the helmet it wears, the
/// follow camera, the traffic, the pickups, the powers carried, the scoring, the finish line, the ambient
/// effects and the result watcher. The templates (models, tables) are made once per engine.
class RaceAssembly {
public:
    RaceAssembly() = delete;

    /// Where the content is read from; call once per engine before the first race scene is built.
    static void Configure(const std::filesystem::path& contentDir);
    /// Adds the race to the level scene being built.
    static void AddTo(Scene& scene, const LevelDefinition& definition);
    /// Gives the rider its driver (the controls or the autopilot, seeded). False when there is no rider.
    static bool AttachDriver(Player* rider, RaceDriver driver, std::uint64_t seed);
    /// The same with the autopilot chasing `goal` besides the finish.
    static bool AttachDriver(Player* rider, RaceDriver driver, std::uint64_t seed, RaceBot::Goal goal);
    /// Gives the garage's stand the race's motorcycles with their rider templates, and the helmets (the
    /// templates are made now if no race has made them yet).
    static void DressStore(PlayerManager& manager, HelmetManager& helmets);
    /// The result watcher of the race scene being raced; null when there is none.
    static RaceResult* Result();
};

} // namespace zorbel
