/*
 * Runs a whole campaign as a loop over the progress record: choose a level, shop, set the director
 * up, load the level, step frames until the race is over, print a line. GamePrefs is the state
 * that ties the rounds together, since what a race and the shopping leave there decides the next
 * choice. The loop ends at the race limit, on a quit request or when Choose returns an empty
 * level. The closing totals are read from the same record.
 */
#include "app/CampaignRunner.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/CampaignShopper.h"
#include "app/LevelCatalog.h"
#include "app/RaceDirector.h"
#include "app/RaceRunEnd.h"
#include "app/race/RaceAssembly.h"
#include "app/race/RaceResult.h"
#include "core/Game.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "flow/LevelManager.h"
#include "items/powers/PowerTables.h"
#include "platform/QuitSignals.h"
#include "progress/GamePrefs.h"
#include "progress/LevelStatus.h"
#include "progress/SkullType.h"
#include "rider/MotorcycleTables.h"

namespace zorbel {

namespace {

// Frames the results page gets to pay its bonuses and save after a race's end, as in the simulator.
constexpr int END_FRAMES = 120;

// Either flag is enough, so a level marked only Perfect counts as completed too.
bool Completed(const std::string& name) {
    const LevelStatus status = GamePrefs::GetLevelStatus(name);
    return HasFlag(status, LevelStatus::Completed) || HasFlag(status, LevelStatus::Perfect);
}

// Two separate locks must both be off: the blocked flag in the status and the level's gold block.
bool Open(const std::string& name) {
    return !HasFlag(GamePrefs::GetLevelStatus(name), LevelStatus::Bloked) &&
           !GamePrefs::GetLevelGoldBlock(name);
}

// From 0 to 3, one for each kind of skull held on the level.
int SkullsOf(const std::string& name) {
    int n = 0;
    for (SkullType t : {SkullType::Combo, SkullType::Time, SkullType::Coin})
        n += GamePrefs::GetLevelSkull(name, t) ? 1 : 0;
    return n;
}

const char* GoalName(RaceBot::Goal goal) {
    switch (goal) {
    case RaceBot::Goal::Coins:
        return "coins";
    case RaceBot::Goal::Combos:
        return "combos";
    case RaceBot::Goal::Time:
        return "time";
    case RaceBot::Goal::Finish:
        break;
    }
    // Finish leaves the switch to get here, so a value outside the enum would also read "finish".
    return "finish";
}

// Runs frames until the race's end has been shown and paid for, or the race's clock is far past its limit.
void RaceThrough(Engine& engine, RaceDirector& director, float limit) {
    // Bounds the loop even if the race clock never starts. A limit of 150 s gives (150 + 90) * 60
    // = 14400 frames, the extra 90 s leaving room for the pages around the race.
    const std::int64_t frameCap = static_cast<std::int64_t>((limit + 90.0f) * 60.0f);
    // -1 means no end seen yet; once one is seen it counts down from END_FRAMES, and 0 stops the
    // loop.
    int after = -1;
    // The race clock still shows the last race's time until this race starts: judge it only from then.
    bool started = false;
    for (std::int64_t i = 0; i < frameCap && after != 0; ++i) {
        if (Application::isQuitting() || QuitSignals::Received() != 0) return;
        engine.Frame(TimeState::FIXED_DELTA_TIME);
        started = started || Game::isPlaying();
        // Tested first, so an end that is still being reported can't restart the countdown, and
        // the time limit can't cut the results page short.
        if (after > 0) {
            --after;
        } else if (director.ended() || RaceRunEnd::NoPageComes()) {
            after = END_FRAMES;
        } else if (started && Game::transcurrentTime >= limit) {
            break;
        }
    }
}

} // namespace

CampaignRunner::Choice CampaignRunner::Choose(const LevelCatalog& catalog) {
    // As the level map does on opening: a level whose gate the skulls now pass opens.
    LevelManager::UnlockNextLevel();
    const std::vector<Level>& levels = catalog.levels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string& name = levels[i].levelName;
        // The first level in catalog order that is not completed decides the choice; later levels
        // are not looked at.
        if (Completed(name)) continue;
        if (Open(name)) return {name, RaceBot::Goal::Finish, false};
        // Held at this level's gate: replay a finished level for a skull it lacks, the one with the most
        // missing first (the easiest to win), chasing the first skull it lacks there.
        Choice best;
        int most = 0;
        for (std::size_t j = 0; j < i; ++j) {
            const std::string& done = levels[j].levelName;
            if (!Open(done)) continue;
            const int missing = 3 - SkullsOf(done);
            // Starting from 0 skips levels with all three skulls, and <= keeps the earlier level
            // on a tie. With 1, 2 and 2 missing, the second level is chosen.
            if (missing <= most) continue;
            most = missing;
            best.level = done;
            best.forSkull = true;
            // Time is chased before coins, and coins before combos: a level lacking the time and
            // combo skulls is replayed for time.
            best.goal = !GamePrefs::GetLevelSkull(done, SkullType::Time)   ? RaceBot::Goal::Time
                        : !GamePrefs::GetLevelSkull(done, SkullType::Coin) ? RaceBot::Goal::Coins
                                                                           : RaceBot::Goal::Combos;
        }
        // If no open finished level lacks a skull, the level name is still empty and Play stops.
        return best;
    }
    return {};
}

int CampaignRunner::Play(Engine& engine, RaceDirector& director, const LevelCatalog& catalog,
                         const std::filesystem::path& contentDir, int raceLimit, std::uint64_t seed) {
    const auto wallStart = std::chrono::steady_clock::now();
    const PowerTables powers = PowerTables::LoadOrDefaults((contentDir / "powers.json").string());
    CampaignShopper shopper(MotorcycleTables::LoadOrDefaults((contentDir / "motorcycles.json").string()),
                            powers.shop[static_cast<std::size_t>(BoostType::Nitro)].price);
    int races = 0;
    int gateRetries = 0, worstGate = 0;
    std::string lastChoice;
    while (races < raceLimit && !Application::isQuitting() && QuitSignals::Received() == 0) {
        const Choice choice = Choose(catalog);
        if (choice.level.empty()) break;
        // Counts gate replays in a row. Two replays followed by a new level give 1, 2, 0, and
        // worstGate stays at 2.
        gateRetries = choice.forSkull ? gateRetries + 1 : 0;
        worstGate = std::max(worstGate, gateRetries);
        const std::vector<std::string> bought = shopper.Shop();

        const std::optional<Level> level = catalog.Find(choice.level);
        // Read after the shopping, so that the difference between "money" and "money_before"
        // leaves the purchases out.
        const std::uint64_t moneyBefore = GamePrefs::Money();
        const int skullsBefore = SkullsOf(choice.level);
        director.NewRace();
        director.goal = choice.goal;
        // Gives every race its own repeatable seed: campaign seed 7 uses 7000 for its first race
        // and 7002 for its third.
        director.seed = seed * 1000 + static_cast<std::uint64_t>(races);
        GamePrefs::SetSelectedLevel(choice.level);
        LevelManager::LoadLevel(choice.level);
        // The level's own time limit plus 30 s, or 630 s when the catalog has no such level.
        RaceThrough(engine, director, static_cast<float>(level ? level->maxTime : 600) + 30.0f);
        ++races;

        const RaceResult* result = RaceAssembly::Result();
        std::string outcome = result ? result->result() : "";
        // No result object, or one with no result text, means the race was cut off before it
        // ended.
        if (outcome.empty()) outcome = "timeout";
        nlohmann::ordered_json line;
        line["race"] = races;
        line["level"] = choice.level;
        line["goal"] = GoalName(choice.goal);
        line["result"] = outcome;
        line["race_time"] = Game::transcurrentTime.Get();
        line["skulls"] = SkullsOf(choice.level) - skullsBefore;
        line["coins"] = result ? result->scoring().coins : 0;
        line["money_before"] = moneyBefore;
        line["money"] = GamePrefs::Money();
        line["skulls_total"] = GamePrefs::Skulls();
        line["motorcycle"] = static_cast<int>(GamePrefs::SelectedShip());
        line["bought"] = bought;
        std::printf("%s\n", line.dump().c_str());
        // Flushed after each race so that a reader of a pipe or file sees the line at once, not
        // when a buffer fills.
        std::fflush(stdout);
    }

    // Counted from the record, so levels completed before this campaign are included.
    int completed = 0;
    for (const Level& l : catalog.levels())
        completed += Completed(l.levelName) ? 1 : 0;
    nlohmann::ordered_json total;
    total["races"] = races;
    total["levels_completed"] = completed;
    total["levels"] = catalog.levels().size();
    total["skulls"] = GamePrefs::Skulls();
    total["money"] = GamePrefs::Money();
    total["motorcycles_owned"] = CampaignShopper::Owned();
    total["longest_gate_wait"] = worstGate;
    total["wall_seconds"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("%s\n", total.dump().c_str());
    return 0;
}

} // namespace zorbel
