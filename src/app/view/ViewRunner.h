#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "app/view/ViewOptions.h"

namespace zorbel {

class Engine;

/// The ways the game shows a loaded scene: in a window, as one offscreen picture, or as a render benchmark.
/// Each runs the engine's frames itself; the scene (with its camera) must be loaded first.
class ViewRunner {
public:
    ViewRunner() = delete;

    /// What RunWindowed returns when no window can be opened: the caller says so (NoDisplay) and stops.
    static constexpr int NO_DISPLAY = -1;
    /// The longest frame the game is told about, so a stall (a dragged window, a debugger) is no leap.
    static constexpr float MAX_FRAME_SECONDS = 0.1f;
    static constexpr double FRAME_RATE_CAP = 60.0;

    /// Plays in a resizable window until Escape or the window is closed (or `frames` frames, when > 0).
    /// F11 toggles fullscreen, F12 saves a screenshot into the data folder. Returns 0, or NO_DISPLAY.
    static int RunWindowed(Engine& engine, const ViewOptions& options);
    /// Renders `frames` frames (at least one) of 1/60 s offscreen at the options' size and saves the last
    /// one to `options.screenshot`. Returns 0, or 1 with a message on stderr.
    static int RunScreenshot(Engine& engine, const ViewOptions& options);
    /// Renders `frames` frames offscreen, timing each (simulation, drawing and waiting for the pixels), then
    /// prints "fps=<frames per second> p99_ms=<99th percentile frame time> draw_calls=<average>". Returns
    /// 0, or 1 with a message on stderr.
    static int RunBenchRender(Engine& engine, const ViewOptions& options);

    /// The name F12 gives a screenshot taken at local time `when`: "screenshot-YYYYMMDD-HHMMSS.png".
    static std::string ScreenshotName(std::time_t when);
    /// The value below which `fraction` (0..1) of the samples lie, by nearest rank; 0 with no samples.
    static double Percentile(std::vector<double> samples, double fraction);
};

} // namespace zorbel
