// zorbel_soundgen: makes every sound and piece of music the game plays, the same bytes from the same seeds.
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "MusicRenderer.h"
#include "SoundBank.h"
#include "engine/audio/WavFile.h"

namespace {

constexpr const char* USAGE =
    "Usage: zorbel_soundgen --sounds DIR [--only NAME]\n"
    "       zorbel_soundgen --music FILE --sound-font SF2 --out DIR [--only NAME]\n"
    "\n"
    "Makes the game's sounds and music, the same bytes every time.\n"
    "\n"
    "  --sounds DIR       synthesise every effect into DIR/<name>.wav (mono, 44.1 kHz, 16-bit)\n"
    "  --music FILE       render the compositions of FILE (content/audio/compositions.json) with the\n"
    "                     General MIDI sound font SF2 into DIR/<name>.ogg\n"
    "  --only NAME        make only the sound or piece of that name\n"
    "  --jobs N           how many to make at once (default: the machine's cores, at most 6)\n"
    "  --list             print the names and exit\n"
    "  --help             show this text\n";

// Returns 1 so that main can report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "zorbel_soundgen: %s\n", message.c_str());
    return 1;
}

// Runs `work(i)` for i in [0, count) on up to `jobs` threads; false if any failed.
template <typename Work>
bool RunAll(std::size_t count, unsigned jobs, Work work) {
    // next++ hands each index to exactly one thread, so a slow item holds up only its own thread.
    // With 3 items and 6 jobs, the surplus threads draw 3 or more and stop at once. A failed item
    // clears ok, but the rest still run.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < std::max(1u, jobs); ++t)
        threads.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++)
                if (!work(i)) ok = false;
        });
    // The threads hold references to next, ok and work, so all must finish before this function
    // returns.
    for (auto& t : threads)
        t.join();
    return ok;
}

} // namespace

// Parses the options, then takes one of two branches, sounds or music; each can list names or make
// its items through RunAll. The exit code is 0 when the items made all succeeded, and 1 for bad
// options or a failed item.
int main(int argc, char** argv) {
    using namespace zorbel;
    using namespace zorbel::soundgen;
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<std::filesystem::path> sounds, music, soundFont, out;
    std::optional<std::string> only;
    bool list = false;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    unsigned jobs = std::min(6u, std::max(1u, std::thread::hardware_concurrency()));
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the value, so the loop's own ++i then passes it: for --jobs 4 at index 0, i
        // becomes 1 and the next option is read at 2. The result is empty when the option is the
        // last argument.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "--help") {
            std::fputs(USAGE, stdout);
            return 0;
        } else if (a == "--list") {
            list = true;
        } else if (a == "--sounds" || a == "--music" || a == "--sound-font" || a == "--out" ||
                   a == "--only" || a == "--jobs") {
            // A --jobs value that isn't a number makes atoi return 0, which max raises to 1.
            auto v = value();
            if (!v) return Fail(a + " needs a value");
            if (a == "--sounds")
                sounds = *v;
            else if (a == "--music")
                music = *v;
            else if (a == "--sound-font")
                soundFont = *v;
            else if (a == "--out")
                out = *v;
            else if (a == "--only")
                only = *v;
            else
                jobs = static_cast<unsigned>(std::max(1, std::atoi(v->c_str())));
        } else {
            return Fail("unknown option " + a);
        }
    }
    // Equal results mean that both were given or neither was.
    if (sounds.has_value() == music.has_value())
        return Fail("give one of --sounds DIR or --music FILE\n" + std::string(USAGE));

    if (sounds) {
        const std::vector<SoundBank::Recipe> recipes = SoundBank::Recipes();
        if (list) {
            for (const auto& r : recipes)
                std::printf("%s\n", r.name.c_str());
            return 0;
        }
        std::error_code ec;
        std::filesystem::create_directories(*sounds, ec);
        std::mutex logMutex;
        const bool ok = RunAll(recipes.size(), jobs, [&](std::size_t i) {
            const SoundBank::Recipe& r = recipes[i];
            // A clip that is filtered out reports success, or --only would fail the whole run.
            if (only && r.name != *only) return true;
            WavFile::Contents contents;
            contents.channels = 1;
            contents.frequency = RATE;
            // make runs on several threads at once, so a recipe mustn't write to shared state.
            contents.samples = ToPcm(r.make(r.seed));
            std::string error;
            if (WavFile::Write(*sounds / (r.name + ".wav"), contents, error)) return true;
            // Held to the end of the lambda, so that messages from different threads come out one
            // at a time.
            std::lock_guard lock(logMutex);
            std::fprintf(stderr, "zorbel_soundgen: %s: %s\n", r.name.c_str(), error.c_str());
            return false;
        });
        return ok ? 0 : 1;
    }

    if (!soundFont || !out) return Fail("--music needs --sound-font SF2 and --out DIR");
    std::string error;
    std::vector<Composition> pieces;
    if (!Composition::LoadAll(*music, pieces, error)) return Fail(error);
    if (list) {
        for (const auto& p : pieces)
            std::printf("%s\n", p.name.c_str());
        return 0;
    }
    std::error_code ec;
    std::filesystem::create_directories(*out, ec);
    std::mutex logMutex;
    const bool ok = RunAll(pieces.size(), jobs, [&](std::size_t i) {
        const Composition& piece = pieces[i];
        if (only && piece.name != *only) return true;
        // Each task has its own string, since the outer error would be shared by the threads.
        std::string why;
        if (MusicRenderer::Render(piece, *soundFont, *out / (piece.name + ".ogg"), why)) return true;
        std::lock_guard lock(logMutex);
        std::fprintf(stderr, "zorbel_soundgen: %s: %s\n", piece.name.c_str(), why.c_str());
        return false;
    });
    return ok ? 0 : 1;
}
