#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/CommandLine.h"

namespace zorbel {

class FrameLimiter;
class SdlWindow;

/// What the view modes need from the command line: frame count, picture size, window settings and where
/// pictures go.
struct ViewOptions {
    std::int64_t frames = CommandLine::DEFAULT_SCREENSHOT_FRAMES;
    int width = CommandLine::DEFAULT_WIDTH;
    int height = CommandLine::DEFAULT_HEIGHT;
    int vsync = 1;
    bool fullscreen = false;
    /// The PNG that --screenshot writes.
    std::filesystem::path screenshot;
    /// Where F12 saves its pictures.
    std::filesystem::path dataDir;
    /// The window lost (false) or regained (true) the focus; the app saves progress on a loss.
    std::function<void(bool focused)> onFocusChanged;
    /// The window and its frame pacing once they exist, and (null, null) as they go: the settings page
    /// reaches them through it.
    std::function<void(SdlWindow*, FrameLimiter*)> onWindow;

    /// The options of a parsed command line; --frames defaults to the mode's own count (screenshot or
    /// benchmark; windowed play has no frame limit unless --frames is given).
    static ViewOptions From(const CommandLine& line, const std::filesystem::path& dataDir) {
        ViewOptions o;
        o.frames = line.frames.value_or(line.benchRender  ? CommandLine::DEFAULT_BENCH_FRAMES
                                        : line.screenshot ? CommandLine::DEFAULT_SCREENSHOT_FRAMES
                                                          : 0);
        o.width = line.width;
        o.height = line.height;
        o.vsync = line.vsync;
        o.fullscreen = line.fullscreen;
        o.screenshot = line.screenshot.value_or(std::filesystem::path());
        o.dataDir = dataDir;
        return o;
    }
};

} // namespace zorbel
