#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/models/ModelLook.h"
#include "progress/BoostData.h"

namespace zorbel {

/// What the player (or a test, a benchmark, the race simulator) asked for on the command line.
struct CommandLine {
    bool help = false;
    bool headless = false;
    bool json = false;
    std::optional<std::int64_t> frames;
    std::optional<std::string> level;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> contentDir;
    std::optional<std::filesystem::path> dataDir;
    /// Render offscreen and save the last frame to this PNG.
    std::optional<std::filesystem::path> screenshot;
    /// Render offscreen and print how fast the frames went.
    bool benchRender = false;
    /// The window's (or the offscreen image's) size in pixels.
    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;
    /// 0 off, 1 on, 2 adaptive.
    int vsync = 1;
    bool fullscreen = false;
    /// The autopilot rides instead of the player; headless, the run is one whole race (the race simulator).
    bool autopilot = false;
    /// Longest race time the simulator lets a race last, in seconds.
    std::optional<float> maxSeconds;
    /// Load this registered scene alone (a level, "UI-Gallery") instead of a race.
    std::optional<std::string> scene;
    /// The two power slots the race carries instead of the stored ones (--powers).
    std::optional<std::array<BoostData, 2>> powers;
    /// A locked level may be raced from the command line.
    bool unlockAll = false;
    /// Print the progress record of the data folder as JSON and exit.
    bool showProgress = false;
    /// The control layout for this run instead of the stored one (--control: tilt, tilt-auto, arrows,
    /// arrows-auto); nothing is saved.
    std::optional<std::string> control;
    /// The interface language for this run instead of the stored one (--language: en, es, fr, pt, as the
    /// platform's language value); nothing is saved.
    std::optional<std::int32_t> language;
    /// Record the mixed sound into this 16-bit stereo WAV (--record-audio).
    std::optional<std::filesystem::path> recordAudio;
    /// The graphics quality for this run instead of the stored setting (--quality); nothing is saved.
    std::optional<Quality> quality;
    /// Run the autopilot over every level and judge each (--validate-levels), on this many seeds, in this
    /// many processes at once.
    bool validateLevels = false;
    int seeds = 3;
    std::optional<int> jobs;
    /// What the autopilot chases besides the finish: "coins", "combos" or "time" (--bot-goal).
    std::optional<std::string> botGoal;
    /// The motorcycle (0 to 9) this run rides, selected in the record as the garage would (--motorcycle).
    std::optional<int> motorcycle;
    /// Play the whole game from the data folder's record, level after level (--campaign), for at most
    /// `races` races.
    bool campaign = false;
    int races = 150;

    /// Frames a headless run lasts when --frames is not given.
    static constexpr std::int64_t DEFAULT_HEADLESS_FRAMES = 600;
    /// Frames rendered before a screenshot is taken when --frames is not given.
    static constexpr std::int64_t DEFAULT_SCREENSHOT_FRAMES = 60;
    /// Frames a render benchmark measures when --frames is not given.
    static constexpr std::int64_t DEFAULT_BENCH_FRAMES = 600;
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;
    /// Either side of --size must lie in MIN_SIDE..MAX_SIDE pixels.
    static constexpr int MIN_SIDE = 16;
    static constexpr int MAX_SIDE = 8192;
};

/// The outcome of reading the arguments: the options, or the message to print before exiting with code 2.
struct ParseResult {
    CommandLine options;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Reads argv (without the program name). Accepts "--name value" and "--name=value".
ParseResult ParseCommandLine(const std::vector<std::string>& args);

/// The text of --help.
std::string UsageText();

} // namespace zorbel
