#pragma once

#include <cstdint>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/results/StatsUI.h"

namespace zorbel {

/// The results page's timeline: which animation step runs at which second after the page appears, and how
/// fast its two money counters count. Read from content (ui/results.json) and checked; a file with any
/// problem gives way to the built-in timeline, so the page always plays.
class StatsTimeline {
public:
    static constexpr const char* FILE = "ui/results.json";
    /// The latest second a step may run at.
    static constexpr float LONGEST = 120.0f;

    /// One step: the page's animation step `step` (its skull when it takes one), `at` seconds in.
    struct Step {
        float at = 0.0f;
        std::string step;
        bool hasSkull = false;
        StatsUI::SkullStats skull = StatsUI::SkullStats::A;
    };

    std::vector<Step> steps;               // in the order they run (by time; ties keep the file's order)
    float moneySpeed = 500.0f;             // the run's coins count at this many a second
    float totalMoneySpeed = 500.0f;        // and the total coins
    std::uint32_t extraMoneyBySkull = 100; // coins paid for each goal the run met

    /// The timeline built into the game.
    static StatsTimeline BuiltIn();
    /// Reads a timeline; every problem goes to `errors` as "<file>: <field>: <reason>". Null-like (no steps)
    /// when anything is wrong.
    static StatsTimeline Parse(std::string_view text, std::string_view fileName,
                               std::vector<std::string>& errors);
    /// The content's timeline (`contentDir`/ui/results.json), or the built-in one with every problem logged.
    static StatsTimeline Load(const std::filesystem::path& contentDir);

    /// Whether `name` is an animation step of the page, and whether it takes a skull.
    static bool IsStep(std::string_view name, bool& takesSkull);
    /// Runs one step on the page; false (nothing done) for a name that is not a step.
    static bool Run(StatsUI& page, const Step& step);
    /// The second of the last step.
    float length() const { return steps.empty() ? 0.0f : steps.back().at; }
};

} // namespace zorbel
