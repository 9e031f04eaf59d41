#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

    /// Frames a headless run lasts when --frames is not given.
    static constexpr std::int64_t DEFAULT_HEADLESS_FRAMES = 600;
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
