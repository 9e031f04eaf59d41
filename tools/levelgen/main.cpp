// zorbel_levelgen: writes one level file, the same bytes for the same options.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/level/LevelFormat.h"
#include "app/level/LevelGenerator.h"
#include "traffic/TrafficTables.h"

namespace {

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
    "  --hazards X       times the usual obstacles, drops, holes and meteorites, 0 to 3 (default 1)\n"
    "  --banking X       times the usual banking into bends, 0 to 2 (default 1)\n"
    "  --verge M         width of each verge in metres, 0.5 to 20 (default 4)\n"
    "  --ramps N         jump ramps across the road, on straights (default 0)\n"
    "  --fast-zones N    stretches of boost pads with their posters (default 0)\n"
    "  --night-zones N   stretches under street lights, on night levels (default 0)\n"
    "  --ambient LIST    effects around the rider, KIND[:INTENSITY] by commas; KIND one of Sand, Spray,\n"
    "                    Snow, Rain, Birds (default none)\n"
    "  --traffic X       times the world's traffic on the road at once, 0 to 4 (default 1)\n"
    "  --traffic-speed S metres per second added to the traffic's speeds, -20 to 20 (default 0)\n"
    "  --traffic-mix L   the vehicles drawn, KIND:WEIGHT by commas (default: the world's)\n"
    "  --traffic-changes N  times the traffic changes along the road, busier then calmer (default 0)\n"
    "  --tutorial        the first level's teaching set-up\n"
    "  --max-time S      time limit in seconds (default: from the length)\n"
    "  --min-time S      time goal in seconds (default: from the length)\n"
    "  --min-combo N     combo goal (default: from the length)\n"
    "  --min-coins N     coin goal (default: from the length)\n"
    "  --max-attempts N  finished runs allowed, 0 for no limit (default 0)\n"
    "  --no-enemy-ai     traffic never changes lanes\n"
    "  --name NAME       the level's name (default: the stem of --out, else Level)\n"
    "  --out FILE        where to write (default: standard output); the name must match the file's\n"
    "  --force           replace FILE when it exists\n"
    "  --help            show this text\n";

// True only when the number takes up the whole text and fits T. On false `out` may still have
// changed: "12x" stores 12 and then fails. For a float, from_chars also reads "nan" and "inf", so
// the caller has to check the range.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc{} && ptr == end;
}

// The options that take a number, with the range they allow and where they go.
struct FloatRange {
    // Both ends are allowed.
    float lo, hi;
};

// Does two jobs: a null tells main that this isn't one of these options, and any other result is
// the wording for its error message. A new option must be added here, in FloatRangeOf and in
// FloatTarget, as those two treat a name they don't list as --min-time.
const char* FloatOption(const std::string& arg) {
    if (arg == "--hazards") return "a number from 0 to 3";
    if (arg == "--banking") return "a number from 0 to 2";
    if (arg == "--verge") return "metres from 0.5 to 20";
    if (arg == "--traffic") return "a number from 0 to 4";
    if (arg == "--traffic-speed") return "a number from -20 to 20";
    if (arg == "--min-time") return "seconds from 1 to 36000";
    return nullptr;
}

// The ranges must agree with the words in FloatOption. The last line serves --min-time.
FloatRange FloatRangeOf(const std::string& arg) {
    if (arg == "--hazards") return {0.0f, 3.0f};
    if (arg == "--banking") return {0.0f, 2.0f};
    if (arg == "--verge") return {0.5f, 20.0f};
    if (arg == "--traffic") return {0.0f, 4.0f};
    if (arg == "--traffic-speed") return {-20.0f, 20.0f};
    return {1.0f, 36000.0f};
}

// Gives the field itself, for main to assign to. For --min-time the call creates the optional
// value, which replaces the goal taken from the length, so it must come only after the number has
// passed its check.
float& FloatTarget(zorbel::LevelGeneratorOptions& o, const std::string& arg) {
    if (arg == "--hazards") return o.hazardScale;
    if (arg == "--banking") return o.banking;
    if (arg == "--verge") return o.vergeWidth;
    if (arg == "--traffic") return o.traffic.density;
    if (arg == "--traffic-speed") return o.traffic.speedOffset;
    return o.minTime.emplace(0.0f); // --min-time
}

// The names here and in SetIntOption must match: one listed only here would be accepted and then
// change nothing.
bool IsIntOption(const std::string& arg) {
    return arg == "--ramps" || arg == "--fast-zones" || arg == "--night-zones" ||
           arg == "--traffic-changes" || arg == "--min-combo" || arg == "--min-coins" ||
           arg == "--max-attempts" || arg == "--max-time";
}

void SetIntOption(zorbel::LevelGeneratorOptions& o, const std::string& arg, int n) {
    if (arg == "--ramps") o.ramps = n;
    if (arg == "--fast-zones") o.fastZones = n;
    if (arg == "--night-zones") o.nightZones = n;
    if (arg == "--traffic-changes") o.trafficChanges = n;
    if (arg == "--min-combo") o.minCombo = n;
    if (arg == "--min-coins") o.minCoins = n;
    if (arg == "--max-attempts") o.maxAttempts = n;
    if (arg == "--max-time") o.maxTime = n;
}

// Keeps empty pieces, so that the parsers can refuse them: "a,,b" gives "a", "" and "b", "a,"
// gives "a" and "", and an empty text gives one empty piece.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// "Snow:2,Birds" gives Snow at 2 and Birds at 1. Without a colon the position is npos, so the
// whole piece is taken as the name. One bad piece refuses the list, and `out` may then hold the
// pieces before it.
bool ParseAmbient(const std::string& text, std::vector<zorbel::AmbientDefinition>& out) {
    out.clear();
    for (const std::string& part : SplitCommas(text)) {
        const std::size_t colon = part.find(':');
        const auto kind = zorbel::AmbientKindFromName(part.substr(0, colon));
        float intensity = 1.0f;
        if (!kind || (colon != std::string::npos && (!ParseNumber(part.substr(colon + 1), intensity) ||
                                                     intensity < 0.0f || intensity > 10.0f)))
            return false;
        out.push_back({*kind, intensity});
    }
    return true;
}

// Unlike an ambient effect, a vehicle must have its number: "sedan:3,bus:1" is read and "sedan"
// alone is refused. A weight of 0 is allowed, and a kind given twice makes two entries.
bool ParseMix(const std::string& text, std::vector<zorbel::TrafficWeight>& out) {
    out.clear();
    for (const std::string& part : SplitCommas(text)) {
        const std::size_t colon = part.find(':');
        if (colon == std::string::npos) return false;
        zorbel::TrafficWeight w{part.substr(0, colon), 0.0f};
        const auto& kinds = zorbel::TrafficTables::KINDS;
        if (std::find(kinds.begin(), kinds.end(), w.kind) == kinds.end() ||
            !ParseNumber(part.substr(colon + 1), w.weight) || w.weight < 0.0f || w.weight > 100.0f)
            return false;
        out.push_back(std::move(w));
    }
    return true;
}

// Code 2 is for options that can't be followed; main returns 1 when making or writing the level
// fails.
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

    // Options that stand alone are dealt with first and move on to the next argument. Whatever
    // gets past them takes a value, so a new switch without one belongs above the check for a
    // missing value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (arg == "--force") {
            force = true;
            continue;
        }
        if (arg == "--tutorial" || arg == "--no-enemy-ai") {
            (arg == "--tutorial" ? options.tutorial : options.disableEnemyAI) = true;
            continue;
        }
        if (i + 1 >= args.size())
            return Fail(arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unknown option '" + arg + "'");
        // The next argument is the value whatever it looks like, which is what lets
        // "--traffic-speed -5" work.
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
            // Written as !(length >= minimum) rather than length < minimum because a NaN fails
            // every comparison: this form refuses it. The checks of x below do the same.
            if (!ParseNumber(value, options.length) || !(options.length >= LevelGenerator::MIN_LENGTH) ||
                options.length > LevelGenerator::MAX_LENGTH)
                return Fail("--length needs metres from 500 to 50000, not '" + value + "'");
        } else if (arg == "--curviness" || arg == "--hills") {
            float x = 0.0f;
            if (!ParseNumber(value, x) || !(x >= 0.0f && x <= 1.0f))
                return Fail(arg + " needs a number from 0 to 1, not '" + value + "'");
            (arg == "--hills" ? options.hills : options.curviness) = x;
        } else if (arg == "--skulls") {
            if (!ParseNumber(value, options.unblockSkulls) || options.unblockSkulls < 0)
                return Fail("--skulls needs a whole number of 0 or more");
        } else if (const char* range = FloatOption(arg)) {
            // Read into a local and checked first; FloatTarget is reached only with a number in
            // range.
            float x = 0.0f;
            const FloatRange r = FloatRangeOf(arg);
            if (!ParseNumber(value, x) || !(x >= r.lo && x <= r.hi))
                return Fail(arg + " needs " + range + ", not '" + value + "'");
            FloatTarget(options, arg) = x;
        } else if (IsIntOption(arg)) {
            int n = 0;
            // A time limit must be at least 1 second, while the other options here may be 0. All
            // stop at 100000.
            if (!ParseNumber(value, n) || n < (arg == "--max-time" ? 1 : 0) || n > 100000)
                return Fail(arg + " needs a whole number of 0 or more, not '" + value + "'");
            SetIntOption(options, arg, n);
        } else if (arg == "--ambient") {
            if (!ParseAmbient(value, options.ambient))
                return Fail(
                    "--ambient needs KIND[:INTENSITY] by commas (Sand, Spray, Snow, Rain, Birds), not '" +
                    value + "'");
        } else if (arg == "--traffic-mix") {
            if (!ParseMix(value, options.traffic.mix))
                return Fail("--traffic-mix needs KIND:WEIGHT by commas (sedan, hatch, van, truck, bus, "
                            "motorcycle), not '" +
                            value + "'");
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
    // --name comes first, then the stem of --out, then "Level": --out levels/Ice.json alone names
    // the level Ice.
    options.name = name ? *name : (out ? out->stem().string() : std::string("Level"));

    const LevelDefinition level = LevelGenerator::Generate(options);
    const std::string text = LevelFormat::Write(level);
    // Never write a file the game would refuse.
    const LevelLoadResult check = LevelFormat::Parse(text, options.name + ".json");
    // The options passed their checks by now, so this is reported as a failure of the generator,
    // without the hint to read the help.
    if (!check.ok()) {
        std::fprintf(stderr, "zorbel_levelgen: generated a bad level: %s\n", check.error.c_str());
        return 1;
    }

    // Only the level goes to standard output, and messages go to stderr, so the output can be sent
    // straight to a file.
    if (!out) {
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    // With an error code given, a path that can't be looked up counts as not existing; the write
    // below then reports the trouble.
    std::error_code ec;
    if (std::filesystem::exists(*out, ec) && !force)
        return Fail(out->string() + " exists; add --force to replace it");
    // Written beside the target and renamed over it, so a failed write never leaves half a level.
    const std::filesystem::path temporary = out->string() + ".tmp";
    {
        // No folders are made here, so a missing one shows up as a failed write. The inner block
        // closes the file before it is renamed.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        // Flushing pushes the buffered text out, so a full disk is noticed here and not after the
        // rename. A file that never opened fails the same test.
        if (!file.flush()) {
            std::fprintf(stderr, "zorbel_levelgen: can't write %s\n", temporary.string().c_str());
            std::filesystem::remove(temporary, ec);
            return 1;
        }
    }
    std::filesystem::rename(temporary, *out, ec);
    if (ec) {
        // The message has to come before the removal, which reuses `ec` and would overwrite the
        // reason.
        std::fprintf(stderr, "zorbel_levelgen: can't write %s (%s)\n", out->string().c_str(),
                     ec.message().c_str());
        std::filesystem::remove(temporary, ec);
        return 1;
    }
    return 0;
}
