#pragma once

#include <cstdint>
#include <functional>

namespace zorbel {

/// What the progress facade asks of the platform on load: display settings, language, screen sleep. Each
/// hook may be empty (headless runs and tests leave the ones they do not need out).
struct PrefsHooks {
    /// Frame-rate target and vertical-sync divisor (0 = off) to put in force.
    std::function<void(int targetFrameRate, int vSyncCount)> applyDisplay;
    /// Switches the interface to a language code (the app hands the language manager's Apply).
    std::function<void(std::int32_t language)> switchLanguage;
    /// Keeps the screen from dimming or sleeping while the game runs.
    std::function<void()> keepScreenOn;
    /// The device's language code; SystemLanguage::Detect when empty.
    std::function<std::int32_t()> systemLanguage;
};

} // namespace zorbel
