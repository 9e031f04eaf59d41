/*
 * Turns the argument list into a CommandLine, or into the text of the first error. Two tables
 * drive the parse: one maps options without a value to a setter, the other maps options with a
 * value to a handler that checks the text, stores it and returns an error or "". The loop at the
 * end splits "--name=value", looks the name up in both tables and stops at the first failure.
 * Handlers check before they store, so a refused value never reaches the options.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

#include "app/view/GraphicsQuality.h"
#include "controls/ControlScenes.h"
#include "items/powers/PowerSlotsOption.h"
#include "ui/lang/LanguageManager.h"

namespace zorbel {

namespace {

// The whole text must be the number: "12x" fails because parsing stops before the x, and a leading
// space or plus sign fails too. A number too large for Int is refused, and so is "-1" when Int is
// unsigned. After a failure out may still have changed ("12x" leaves 12 in it), so callers must
// not use it.
template <typename Int>
bool ParseNumber(const std::string& text, Int& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc{} && end == last;
}

} // namespace

// Ranges and defaults are written here by hand. A change to a limit in ParseCommandLine, such as
// the 0 to 9 of --motorcycle, has to be made in this text as well.
std::string UsageText() {
    return "Usage: zorbel [options]\n"
           "\n"
           "A motorcycle road race through desert, ocean, snow and city.\n"
           "\n"
           "Options:\n"
           "  --help              show this text and exit\n"
           "  --headless          run with no window, no audio device and no GPU, at a fixed 1/60 s per "
           "frame\n"
           "  --frames N          run N frames, then exit (headless default: 600)\n"
           "  --level NAME        start on the level NAME's pre-race page (default: the home page)\n"
           "  --scene NAME        show the scene NAME alone, without a race (UI-Gallery, or a level);\n"
           "                      Stats: the results page over the --level after a stand-in run;\n"
           "                      Pause: the pause page over the --level's race, paused after N frames\n"
           "                      of the autopilot's riding (default: 900)\n"
           "                      Garage: the garage on the saved progress\n"
           "  --seed N            seed the game's random generator, so a run can be replayed exactly\n"
           "  --content-dir DIR   read the game's content from DIR (default: the content of the install,\n"
           "                      share/zorbel/content, or else content/ of the source tree)\n"
           "  --data-dir DIR      keep settings and progress in DIR\n"
           "                      (default: $XDG_DATA_HOME/zorbel, or ~/.local/share/zorbel)\n"
           "  --json              print a summary of the run as JSON on exit\n"
           "  --screenshot FILE   render offscreen for N frames (default: 60), save the last one as a PNG,\n"
           "                      then exit\n"
           "  --bench-render      render offscreen for N frames (default: 600), then print\n"
           "                      fps=... p99_ms=... draw_calls=... and exit\n"
           "  --size WxH          size of the window or the offscreen image (default: 1280x720; each side\n"
           "                      16 to 8192)\n"
           "  --vsync 0|1|2       vertical sync off, on or adaptive (default: 1)\n"
           "  --fullscreen        open the window full screen (F11 toggles it, F12 saves a screenshot)\n"
           "  --autopilot         the autopilot rides; with --headless one whole race is run and, with "
           "--json,\n"
           "                      its result printed (the race simulator)\n"
           "  --max-seconds S     stop a simulated race after S seconds of racing (default: the level's "
           "time\n"
           "                      limit plus 30)\n"
           "  --powers T:N[,T:N]  carry N uses of power T in the race's two slots, T one of GodHand,\n"
           "                      Nitro, UFO, Teleport (for example UFO:3,Nitro:2); keys 1 and 2 fire them\n"
           "  --unlock-all        let --level start a level the progress has not unlocked yet\n"
           "  --show-progress     print the progress record of the data folder as JSON and exit\n"
           "  --control C         the control layout for this run, C one of tilt, tilt-auto, arrows,\n"
           "                      arrows-auto (default: the stored setting, which is not changed)\n"
           "  --language L        the interface language for this run, L one of en, es, fr, pt (default:\n"
           "                      the stored setting, which is not changed)\n"
           "  --record-audio FILE record the game's mixed sound into FILE, a 16-bit stereo WAV; headless at\n"
           "                      1/60 s a frame the same seed gives the same file\n"
           "  --quality Q         graphics quality low, medium or high for this run (default: the stored\n"
           "                      setting, else high); nothing is saved\n"
           "  --validate-levels   race the autopilot over every level and judge each one; prints a table "
           "and\n"
           "                      a JSON summary, and exits 1 naming each level that fails and why\n"
           "  --seeds N           seeds per level for --validate-levels (default: 3)\n"
           "  --jobs J            races run at once by --validate-levels (default: the cores, at most 8)\n"
           "  --bot-goal G        the autopilot also chases G: coins, combos or time\n"
           "  --motorcycle M      ride motorcycle M (0 to 9), selected in the data folder's record\n"
           "  --campaign          with --headless: the autopilot plays the game from the data folder's "
           "record,\n"
           "                      level after level, buying motorcycles on the way; one JSON line per race\n"
           "  --races N           the most races --campaign runs (default: 150)\n"
           "\n"
           "Exit codes: 0 done, 1 failed to start (no display for the window, the data folder in use),\n"
           "2 bad command line or broken level content.\n";
}

// Expects args without the program's name, which would be refused as an unknown option. On an
// error, the options read before it stay set in the result, so the caller has to look at error
// first.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    // The handlers in both tables write through this reference. They are local to the call, so
    // none of them can outlive the result they point into.
    CommandLine& o = result.options;

    using Flag = std::function<void()>;
    using Valued = std::function<std::string(const std::string&)>; // returns an error, or ""
    // These setters only record the wish. "--help" does not end the parse, so a bad option after
    // it is still reported as an error.
    const std::map<std::string, Flag> flags = {
        {"--help", [&] { o.help = true; }},
        {"-h", [&] { o.help = true; }},
        {"--headless", [&] { o.headless = true; }},
        {"--json", [&] { o.json = true; }},
        {"--bench-render", [&] { o.benchRender = true; }},
        {"--fullscreen", [&] { o.fullscreen = true; }},
        {"--autopilot", [&] { o.autopilot = true; }},
        {"--unlock-all", [&] { o.unlockAll = true; }},
        {"--show-progress", [&] { o.showProgress = true; }},
        {"--validate-levels", [&] { o.validateLevels = true; }},
        {"--campaign", [&] { o.campaign = true; }},
    };
    // Whole numbers within a range, each into its option.
    const auto whole = [](const char* name, int lo, int hi, auto store) {
        // Copies its captures because the handler is called long after whole has returned. The
        // store function it copies still refers to the options above.
        return [name, lo, hi, store](const std::string& v) -> std::string {
            int n = 0;
            // Both ends of the range are allowed: with 0 to 9, "9" is stored and "10" gives the
            // message. Text that is no number gets the same message as a number out of range.
            if (!ParseNumber(v, n) || n < lo || n > hi)
                return std::string(name) + " needs a whole number from " + std::to_string(lo) + " to " +
                       std::to_string(hi) + ", not '" + v + "'";
            store(n);
            return "";
        };
    };
    const std::map<std::string, Valued> valued = {
        {"--frames",
         [&](const std::string& v) -> std::string {
             std::int64_t n = 0;
             // Read as a signed number, so "-5" parses and the test for n < 0 has to refuse it. 0
             // is accepted.
             if (!ParseNumber(v, n) || n < 0)
                 return "--frames needs a whole number of 0 or more, not '" + v + "'";
             o.frames = n;
             return "";
         }},
        {"--max-seconds",
         [&](const std::string& v) -> std::string {
             char* end = nullptr;
             const float seconds = v.empty() ? 0.0f : std::strtof(v.c_str(), &end);
             // The empty test comes first because end is still null then. Comparing end with the
             // end of the text refuses "90s". Writing !(seconds > 0) instead of seconds <= 0 also
             // refuses "nan", which strtof accepts, and the upper bound refuses "inf".
             if (v.empty() || end != v.c_str() + v.size() || !(seconds > 0.0f) || seconds > 1.0e6f)
                 return "--max-seconds needs a number of seconds above 0, not '" + v + "'";
             o.maxSeconds = seconds;
             return "";
         }},
        {"--seed",
         [&](const std::string& v) -> std::string {
             std::uint64_t n = 0;
             // The unsigned type does the range check: a minus sign or a number of 2^64 and above
             // fails to parse, so no further test is needed.
             if (!ParseNumber(v, n)) return "--seed needs a whole number of 0 or more, not '" + v + "'";
             o.seed = n;
             return "";
         }},
        {"--scene",
         [&](const std::string& v) -> std::string {
             // An empty value does arrive here: "--scene=" has a value, just one with no
             // characters, so the loop's own test for a missing value doesn't catch it.
             if (v.empty()) return "--scene needs a scene name";
             o.scene = v;
             return "";
         }},
        {"--level",
         [&](const std::string& v) -> std::string {
             if (v.empty()) return "--level needs a level name";
             o.level = v;
             return "";
         }},
        {"--content-dir",
         [&](const std::string& v) -> std::string {
             // Stored as given; whether the folder exists is not looked at during the parse.
             if (v.empty()) return "--content-dir needs a folder";
             o.contentDir = v;
             return "";
         }},
        {"--data-dir",
         [&](const std::string& v) -> std::string {
             if (v.empty()) return "--data-dir needs a folder";
             o.dataDir = v;
             return "";
         }},
        {"--record-audio",
         [&](const std::string& v) -> std::string {
             if (v.empty()) return "--record-audio needs a file name";
             o.recordAudio = v;
             return "";
         }},
        {"--screenshot",
         [&](const std::string& v) -> std::string {
             if (v.empty()) return "--screenshot needs a file name";
             o.screenshot = v;
             return "";
         }},
        {"--size",
         [&](const std::string& v) -> std::string {
             // Built before the checks because the two returns below share it: one for text that
             // isn't two numbers, one for a side out of range.
             const std::string error = "--size needs WIDTHxHEIGHT, each " +
                                       std::to_string(CommandLine::MIN_SIDE) + " to " +
                                       std::to_string(CommandLine::MAX_SIDE) + ", not '" + v + "'";
             // Splits at the first lower-case x: "1280x720" gives 1280 and 720. In "1280x720x2"
             // the second part is "720x2", which ParseNumber refuses, and "1280X720" has no
             // separator at all.
             const auto x = v.find('x');
             int w = 0, h = 0;
             if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
                 !ParseNumber(v.substr(x + 1), h))
                 return error;
             // Both sides are checked before either is stored, so "1280x5" can't leave a new width
             // with the old height.
             for (int side : {w, h})
                 if (side < CommandLine::MIN_SIDE || side > CommandLine::MAX_SIDE) return error;
             o.width = w;
             o.height = h;
             return "";
         }},
        {"--powers",
         [&](const std::string& v) -> std::string {
             // Parsed into a local first, so o.powers is set only when the whole list was good.
             // The error text comes from PowerSlotsOption and is passed on unchanged.
             PowerSlotsOption::Slots slots{};
             if (std::string error = PowerSlotsOption::Parse(v, slots); !error.empty()) return error;
             o.powers = slots;
             return "";
         }},
        {"--control",
         [&](const std::string& v) -> std::string {
             // The lookup serves only as a check here: the option's text is kept, not the scene
             // found for it.
             if (!ControlScenes::SceneForOption(v))
                 return "--control needs tilt, tilt-auto, arrows or arrows-auto, not '" + v + "'";
             o.control = v;
             return "";
         }},
        {"--quality",
         [&](const std::string& v) -> std::string {
             const std::optional<Quality> quality = GraphicsQuality::Parse(v);
             if (!quality) return "--quality needs low, medium or high, not '" + v + "'";
             o.quality = quality;
             return "";
         }},
        {"--seeds", whole("--seeds", 1, 1000, [&](int n) { o.seeds = n; })},
        {"--jobs", whole("--jobs", 1, 256, [&](int n) { o.jobs = n; })},
        {"--races", whole("--races", 1, 100000, [&](int n) { o.races = n; })},
        {"--motorcycle", whole("--motorcycle", 0, 9, [&](int n) { o.motorcycle = n; })},
        {"--bot-goal",
         [&](const std::string& v) -> std::string {
             // Takes just the goals that can be chased on top of finishing, so "finish" itself is
             // refused. The word is kept as text, and a new goal must be added to this test and
             // its message.
             if (v != "coins" && v != "combos" && v != "time")
                 return "--bot-goal needs coins, combos or time, not '" + v + "'";
             o.botGoal = v;
             return "";
         }},
        {"--language",
         [&](const std::string& v) -> std::string {
             const std::int32_t language = LanguageManager::FromName(v);
             // 0 is taken as the answer for a name that is no language, so it can never be stored
             // as one.
             if (language == 0) return "--language needs en, es, fr or pt, not '" + v + "'";
             o.language = language;
             return "";
         }},
        {"--vsync",
         [&](const std::string& v) -> std::string {
             int mode = 0;
             if (!ParseNumber(v, mode) || mode < 0 || mode > 2)
                 return "--vsync needs 0, 1 or 2, not '" + v + "'";
             o.vsync = mode;
             return "";
         }},
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        // A copy, because the value is cut off it below while args[i] keeps the full text for the
        // error message.
        std::string name = args[i];
        std::optional<std::string> value;
        // Only names that start with "--" are split, so "-h=1" stays whole and ends as an unknown
        // option. The split is at the first equals sign: "--data-dir=/a=b" gives the value "/a=b".
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (auto f = flags.find(name); f != flags.end()) {
            // Catches "--json=0", which would otherwise turn the option on although the user meant
            // off.
            if (value) {
                result.error = name + " takes no value";
                return result;
            }
            f->second();
            continue;
        }
        if (auto v = valued.find(name); v != valued.end()) {
            if (!value) {
                if (i + 1 >= args.size()) {
                    result.error = name + " needs a value";
                    return result;
                }
                // Takes the next argument whatever it looks like, so "--scene --json" asks for a
                // scene called "--json". Moving i on keeps the value from being read as an option
                // in the next round.
                value = args[++i];
            }
            // Stops at the first refused value, so one run reports one error even when several
            // options are wrong.
            if (std::string error = v->second(*value); !error.empty()) {
                result.error = error;
                return result;
            }
            // An option given twice is simply stored twice, so the last one wins: "--frames 10
            // --frames 20" leaves 20.
            continue;
        }
        // Reached by bare words as well as by misspelt options, since the program takes no
        // positional arguments.
        result.error = "unknown option '" + args[i] + "'";
        return result;
    }
    // Checked after the loop so that the order of the two options doesn't matter. Other
    // combinations pass through without an error from here.
    if (o.screenshot && o.benchRender)
        result.error = "--screenshot and --bench-render can't be used together";
    return result;
}

} // namespace zorbel
