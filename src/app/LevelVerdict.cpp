/*
 * Compares one level's summary with its limits and returns a sentence for each rule it misses. The
 * finish rate and the time slack share one branch, so slack is judged only once enough runs
 * finish. The three skull checks are independent and can each add a reason.
 */
#include "app/LevelVerdict.h"

#include <cstdio>

namespace zorbel {

namespace {

// Text past 255 characters is cut. Values go through C varargs, so strings must be passed as char
// pointers.
std::string Format(const char* format, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

} // namespace

std::vector<std::string> LevelVerdict::Reasons(const LevelSummary& s) {
    std::vector<std::string> reasons;
    // Most seeds: more than half of them.
    if (s.runs == 0 || 2 * s.finished <= s.runs) {
        // Of 3 runs, 2 finishes pass and 1 fails; of 4, 2 still fail.
        reasons.push_back(Format("finished on %d of %d seeds with the first motorcycle", s.finished, s.runs));
    } else if (static_cast<float>(s.maxTime) < s.medianTime * (1.0f + MIN_SLACK)) {
        const float slack =
            s.medianTime > 0.0f ? (static_cast<float>(s.maxTime) / s.medianTime - 1.0f) : 0.0f;
        reasons.push_back(
            Format("maxTime %d s leaves %.0f %% over the median finish of %.1f s (at least %.0f %%)",
                   s.maxTime, 100.0f * slack, s.medianTime, 100.0f * MIN_SLACK));
    }
    if (s.bestCombo < s.minCombo)
        reasons.push_back(
            Format("the combo skull is out of reach: minCombo %d, best combo %d", s.minCombo, s.bestCombo));
    // A negative minCoins turns this check off; reaching the goal exactly is enough.
    if (s.minCoins >= 0 && s.bestCoins < s.minCoins)
        reasons.push_back(
            Format("the coin skull is out of reach: minCoins %d, best coins %d", s.minCoins, s.bestCoins));
    // The stored time skull needs a finish strictly under the goal.
    if (s.bestTime <= 0.0f || !(s.bestTime < s.minTime))
        reasons.push_back(Format("the time skull is out of reach: minTime %.1f s, best time %s", s.minTime,
                                 s.bestTime > 0.0f ? Format("%.1f s", s.bestTime).c_str() : "none"));
    return reasons;
}

} // namespace zorbel
