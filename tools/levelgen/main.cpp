// zorbel_levelgen: writes one level file, the same bytes for the same options.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/level/LevelFormat.h"
#include "app/level/LevelGenerator.h"

namespace {

// Turns command-line options into one generated level and sends its text to standard output or a
// file. Options are checked as they are read, so a bad one stops the run before anything is
// generated. The generated level is written to text and parsed back, and only text that passes
// goes out. Exit codes tell the caller what went wrong: 2 for a refused option or an existing
// target, 1 for a bad level or a failed file write, 0 otherwise.
constexpr const char* USAGE =
    "Usage: zorbel_levelgen [options]\n"
    "\n"
    "Writes a level file for the game, the same bytes for the same options.\n"
    "\n"
    "Options:\n"
    "  --seed N          seed of the road, coins and scenery (default 1)\n"
    "  --world W         Desert, Ocean, Snow, City or CityNight (default Desert)\n"
    "  --length M        metres from start to finish, 500 to 50000 (default 4000)\n"
    "  --curviness X     0 (straight) to 1 (bend after bend) (default 0.5)\n"
    "  --hills X         0 (flat) to 1 (long climbs) (default 0.5)\n"
    "  --skulls N        skulls needed to unlock the level (default 0)\n"
    "  --name NAME       the level's name (default: the stem of --out, else Level)\n"
    "  --out FILE        where to write (default: standard output); the name must match the file's\n"
    "  --force           replace FILE when it exists\n"
    "  --help            show this text\n";

// Succeeds only when the number uses up the whole text: "12x" stops at the x, so ptr differs from
// end and the result is false. from_chars ignores the locale and takes no leading spaces or plus
// sign. A false result can still leave out changed, as "12x" stores 12, so callers must give up on
// failure.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc{} && ptr == end;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "zorbel_levelgen: %s\nTry 'zorbel_levelgen --help'.\n", message.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using namespace zorbel;
    const std::vector<std::string> args(argv + 1, argv + argc);
    LevelGeneratorOptions options;
    std::optional<std::string> name;
    std::optional<std::filesystem::path> out;
    bool force = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help wins only when the loop reaches it: an earlier bad option fails first, and in
        // "--name --help" it is taken as the name.
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (arg == "--force") {
            force = true;
            continue;
        }
        if (i + 1 >= args.size())
            return Fail(arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unknown option '" + arg + "'");
        // Stepping i here keeps the value from being read as the next option. A repeated option
        // overwrites the earlier value, so the last one counts.
        const std::string& value = args[++i];
        if (arg == "--seed") {
            if (!ParseNumber(value, options.seed))
                return Fail("--seed needs a whole number from 0 to 4294967295");
        } else if (arg == "--world") {
            auto world = WorldFromName(value);
            if (!world)
                return Fail("--world must be Desert, Ocean, Snow, City or CityNight, not '" + value + "'");
            options.world = *world;
        } else if (arg == "--length") {
            if (!ParseNumber(value, options.length) || !(options.length >= LevelGenerator::MIN_LENGTH) ||
                options.length > LevelGenerator::MAX_LENGTH)
                return Fail("--length needs metres from 500 to 50000, not '" + value + "'");
        } else if (arg == "--curviness" || arg == "--hills") {
            float x = 0.0f;
            // from_chars accepts "nan", which fails every comparison; negating the in-range test
            // rejects it, where x < 0 || x > 1 would let it through.
            if (!ParseNumber(value, x) || !(x >= 0.0f && x <= 1.0f))
                return Fail(arg + " needs a number from 0 to 1, not '" + value + "'");
            (arg == "--hills" ? options.hills : options.curviness) = x;
        } else if (arg == "--skulls") {
            if (!ParseNumber(value, options.unblockSkulls) || options.unblockSkulls < 0)
                return Fail("--skulls needs a whole number of 0 or more");
        } else if (arg == "--name") {
            name = value;
        } else if (arg == "--out") {
            if (value.empty()) return Fail("--out needs a file");
            out = value;
        } else {
            return Fail("unknown option '" + arg + "'");
        }
    }

    // The level's name is its file's name: the game finds levels by it.
    if (out && name && out->stem().string() != *name)
        return Fail("--name '" + *name + "' differs from the file's name '" + out->stem().string() + "'");
    // With --out levels/Dune.json and no --name, the level is called Dune.
    options.name = name ? *name : (out ? out->stem().string() : std::string("Level"));

    const LevelDefinition level = LevelGenerator::Generate(options);
    const std::string text = LevelFormat::Write(level);
    // Never write a file the game would refuse.
    const LevelLoadResult check = LevelFormat::Parse(text, options.name + ".json");
    if (!check.ok()) {
        std::fprintf(stderr, "zorbel_levelgen: generated a bad level: %s\n", check.error.c_str());
        return 1;
    }

    if (!out) {
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    std::error_code ec;
    // The error_code form returns false instead of throwing when the path can't be examined.
    if (std::filesystem::exists(*out, ec) && !force)
        return Fail(out->string() + " exists; add --force to replace it");
    // Written beside the target and renamed over it, so a failed write never leaves half a level.
    const std::filesystem::path temporary = out->string() + ".tmp";
    {
        // Binary mode keeps line endings the same on every platform, and the block closes the file
        // before the rename, which Windows can refuse for an open file.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        // Flushing pushes out buffered bytes so a full disk shows up here; a failed open is caught
        // too, since the stream stays in its failed state.
        if (!file.flush()) {
            std::fprintf(stderr, "zorbel_levelgen: can't write %s\n", temporary.string().c_str());
            std::filesystem::remove(temporary, ec);
            return 1;
        }
    }
    // The temporary file sits in the target's directory, so the rename needs no copy between file
    // systems, and it replaces an existing target.
    std::filesystem::rename(temporary, *out, ec);
    if (ec) {
        // Print the reason before the cleanup, because remove overwrites ec.
        std::fprintf(stderr, "zorbel_levelgen: can't write %s (%s)\n", out->string().c_str(),
                     ec.message().c_str());
        std::filesystem::remove(temporary, ec);
        return 1;
    }
    return 0;
}
