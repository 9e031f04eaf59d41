/*
 * Judges levels by racing them in child processes of this same binary. The work goes in three
 * stages: a flat list of runs is built, worker threads fill in each run's result, and after they
 * are joined the results are folded into one summary per level for LevelVerdict. The run list is
 * the only state the workers write, and its size is fixed before they start. The table and the
 * JSON line go to stdout, the failures to stderr.
 */
#include "app/LevelValidator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <unistd.h>

#include "app/LevelCatalog.h"
#include "app/LevelVerdict.h"
#include "rider/MotorcycleTables.h"

namespace zorbel {

namespace {

using Json = nlohmann::json;

// One simulated race: which level, seed and goal, on which motorcycle; and its JSON line once run.
struct Run {
    // Index into the catalog's levels(), also used to pick out a level's runs when the results are
    // folded.
    std::size_t level = 0;
    std::uint64_t seed = 1;
    std::string goal; // "" rides to finish
    int motorcycle = 0;
    // Stays null when the process gave no usable object, so readers test is_object() first.
    Json result;
};

// Wraps text in single quotes for the shell popen starts. A quote inside closes the string, adds
// an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The simulator's last JSON line for the run, or null when it did not give one.
Json Simulate(const std::filesystem::path& self, const std::filesystem::path& contentDir,
              const std::string& level, const Run& run) {
    // Each run gets a new, empty data folder, so no progress carries over between runs and
    // parallel processes don't share a record. mkdtemp writes the final name into this array, so
    // it must be writable.
    char folder[] = "/tmp/zorbel-validate-XXXXXX";
    if (!mkdtemp(folder)) return nullptr;
    std::string command = Quote(self.string()) + " --headless --autopilot --json --unlock-all --level " +
                          Quote(level) + " --seed " + std::to_string(run.seed) + " --data-dir " + folder +
                          " --content-dir " + Quote(contentDir.string());
    if (!run.goal.empty()) command += " --bot-goal " + run.goal;
    if (run.motorcycle > 0) command += " --motorcycle " + std::to_string(run.motorcycle);
    command += " 2>/dev/null";
    Json last;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::string output;
        char buffer[4096];
        // Reads to the end of the output before pclose, which waits for the child; a child blocked
        // on a full pipe would never exit.
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, n);
        pclose(pipe);
        // Tries each '{' from the last one backwards until the text from there to the end parses
        // as an object. For {"a":{"b":1}} the inner brace leaves {"b":1}}, which fails on the
        // extra brace, so the search moves to the outer one.
        std::size_t start = output.rfind('{');
        while (start != std::string::npos) {
            last = Json::parse(output.substr(start), nullptr, false);
            if (!last.is_discarded() && last.is_object()) break;
            last = nullptr;
            // At index 0, start - 1 would wrap to npos and rfind would search from the end again,
            // looping forever.
            start = start > 0 ? output.rfind('{', start - 1) : std::string::npos;
        }
    }
    // The error code overload keeps a failed cleanup from throwing, which in a worker thread would
    // end the program.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return last;
}

// The best motorcycle a player may hold on reaching a level: the fastest whose skulls the level's own
// unlock already asks for.
int BestAllowed(const MotorcycleTables& tables, int unblockSkulls) {
    // Model 0 is always a candidate; others need a price above 0 and a skull demand within the
    // level's. With unblockSkulls 10, a motorcycle asking 10 counts and one asking 11 doesn't.
    // Speed is that of the first engine entry, and a tie keeps the earlier motorcycle.
    int best = 0;
    float top = 0.0f;
    for (const MotorcycleTable& m : tables.motorcycles) {
        if (m.model != 0 && (m.price <= 0 || m.blockSkulls > unblockSkulls)) continue;
        const float speed = m.engine.empty() ? 0.0f : m.engine.front().maxSpeed;
        if (speed > top) {
            top = speed;
            best = m.model;
        }
    }
    return best;
}

// Takes a copy because it sorts. An even count averages the middle two: 30, 40, 50, 70 gives 45.
float Median(std::vector<float> values) {
    if (values.empty()) return 0.0f;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5f * (values[n / 2 - 1] + values[n / 2]);
}

} // namespace

int LevelValidator::Run(const CommandLine& options, const LevelCatalog& catalog,
                        const std::filesystem::path& contentDir) {
    const auto wallStart = std::chrono::steady_clock::now();
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::vector<Level>& levels = catalog.levels();
    const MotorcycleTables tables =
        MotorcycleTables::LoadOrDefaults((contentDir / "motorcycles.json").string());
    const int seeds = std::max(1, options.seeds);
    // The goals are chased on half the seeds: the best of a few runs is what the skull needs.
    const int goalSeeds = std::max(1, seeds / 2);
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that one job.
    const int jobs =
        options.jobs.value_or(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)));

    // Qualified because inside this method plain Run means LevelValidator::Run.
    std::vector<zorbel::Run> runs;
    // With 3 seeds a level gets 6 runs: seeds 1 to 3 riding to finish on motorcycle 0, and seed
    // 101 once for each of the three goals on the best allowed motorcycle.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        for (int s = 1; s <= seeds; ++s)
            runs.push_back({i, static_cast<std::uint64_t>(s), "", 0, nullptr});
        const int bike = BestAllowed(tables, levels[i].unblockSkulls);
        for (const char* goal : {"coins", "combos", "time"})
            for (int s = 1; s <= goalSeeds; ++s)
                runs.push_back({i, static_cast<std::uint64_t>(100 + s), goal, bike, nullptr});
    }

    // The atomic counter gives each index to one worker, which writes only that run's result, so
    // the list needs no lock.
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            for (std::size_t k = next++; k < runs.size(); k = next++)
                runs[k].result = Simulate(self, contentDir, levels[runs[k].level].levelName, runs[k]);
        });
    // Results may be read only after every join; the workers also hold references to this
    // function's locals.
    for (std::thread& worker : workers)
        worker.join();

    Json report;
    report["seeds"] = seeds;
    report["runs"] = runs.size();
    Json rows = Json::array();
    std::vector<std::string> failures;
    std::printf("%-12s %7s %7s %7s %6s %13s %11s %11s  %s\n", "level", "finish", "median", "maxTime", "slack",
                "minTime/best", "combo/best", "coins/best", "verdict");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Level& level = levels[i];
        LevelSummary s;
        s.level = level.levelName;
        s.maxTime = level.maxTime;
        s.minTime = level.minTime;
        s.minCombo = level.minCombo;
        s.minCoins = level.minCoins;
        std::vector<float> times;
        for (const zorbel::Run& run : runs) {
            if (run.level != i || !run.result.is_object()) continue;
            const bool finished = run.result.value("result", "") == "finished";
            const float time = run.result.value("race_time", 0.0f);
            // Only plain runs feed the finish rate and the median; the bests below take finished
            // runs of both kinds.
            if (run.goal.empty()) {
                ++s.runs;
                if (finished) {
                    ++s.finished;
                    times.push_back(time);
                }
            }
            // Goals count only on a finish: the results page pays no skull to a lost race.
            if (!finished) continue;
            s.bestCombo = std::max(s.bestCombo, run.result.value("combos", 0));
            s.bestCoins = std::max(s.bestCoins, run.result.value("coins", 0));
            // A bestTime of 0 means no finish yet, so the first one is taken whatever its time.
            if (s.bestTime <= 0.0f || time < s.bestTime) s.bestTime = time;
        }
        // Broken plain runs count as not finished: with 3 seeds, two finishes and one broken run
        // give 2/3, not 2/2.
        for (const zorbel::Run& run : runs)
            if (run.level == i && run.goal.empty() && !run.result.is_object()) ++s.runs; // a run that broke
        s.medianTime = Median(times);
        const std::vector<std::string> reasons = LevelVerdict::Reasons(s);
        // A maxTime of 120 over a median of 100 gives 0.2, printed as 20%.
        const float slack = s.medianTime > 0.0f ? float(level.maxTime) / s.medianTime - 1.0f : 0.0f;
        char minTime[32], combo[32], coins[32], finish[16];
        std::snprintf(finish, sizeof finish, "%d/%d", s.finished, s.runs);
        std::snprintf(minTime, sizeof minTime, "%.0f/%.0f", s.minTime, s.bestTime);
        std::snprintf(combo, sizeof combo, "%d/%d", s.minCombo, s.bestCombo);
        std::snprintf(coins, sizeof coins, "%d/%d", s.minCoins, s.bestCoins);
        std::printf("%-12s %7s %7.1f %7d %5.0f%% %13s %11s %11s  %s\n", s.level.c_str(), finish, s.medianTime,
                    s.maxTime, 100.0f * slack, minTime, combo, coins, reasons.empty() ? "ok" : "FAIL");
        Json row;
        row["level"] = s.level;
        row["finish_rate"] = s.FinishRate();
        row["median_time"] = s.medianTime;
        row["maxTime"] = s.maxTime;
        row["minTime"] = s.minTime;
        row["best_time"] = s.bestTime;
        row["minCombo"] = s.minCombo;
        row["best_combo"] = s.bestCombo;
        row["minCoins"] = s.minCoins;
        row["best_coins"] = s.bestCoins;
        row["reasons"] = reasons;
        rows.push_back(std::move(row));
        for (const std::string& reason : reasons)
            failures.push_back(s.level + ": " + reason);
    }
    report["levels"] = std::move(rows);
    report["failures"] = failures;
    report["wall_seconds"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("%s\n", report.dump().c_str());
    for (const std::string& failure : failures)
        std::fprintf(stderr, "zorbel: %s\n", failure.c_str());
    return failures.empty() ? 0 : 1;
}

} // namespace zorbel
