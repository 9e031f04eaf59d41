#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "rider/RaceBot.h"

namespace zorbel {

class Engine;
class LevelCatalog;
class RaceDirector;

/// `zorbel --headless --campaign`: the autopilot plays the game from the data folder's record as a player
/// would: at the level map it picks the first level it has not completed (or, held at a gate for want of
/// skulls, a finished level whose skull it lacks, chasing that skull), shops (CampaignShopper), loads the
/// level through the flow, lets its pre-race page, race and results or game-over page run, and goes on
/// until every level is completed or the race limit is reached. One JSON line per race, then the totals.
class CampaignRunner {
public:
    /// What the campaign chose for one race.
    struct Choice {
        std::string level;
        RaceBot::Goal goal = RaceBot::Goal::Finish;
        /// A replay of a completed level for a skull the next level's gate needs.
        bool forSkull = false;
    };

    /// The level and goal of the next race from the record as it stands; an empty level when every level
    /// is completed.
    static Choice Choose(const LevelCatalog& catalog);

    /// Plays from the record in the running engine, whose level flow and director the app has set up;
    /// returns the exit code.
    static int Play(Engine& engine, RaceDirector& director, const LevelCatalog& catalog,
                    const std::filesystem::path& contentDir, int raceLimit, std::uint64_t seed);
};

} // namespace zorbel
