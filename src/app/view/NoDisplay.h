#pragma once

#include <string>

#include "app/CommandLine.h"

namespace zorbel {

/// What the game says when it is asked for a window and there is no display to open one on: how to get a
/// display, and the ways to run it without one. Said instead of trying, failing and running headless
/// unasked.
class NoDisplay {
public:
    NoDisplay() = delete;

    /// The command line asks for a window (not --headless, --screenshot, --bench-render or --show-progress).
    static bool WantsWindow(const CommandLine& options);
    /// The environment names a display (X11's DISPLAY or WAYLAND_DISPLAY) or a video driver for SDL
    /// (SDL_VIDEODRIVER, e.g. kmsdrm on a console or offscreen).
    static bool DisplayNamed();
    /// The advice, several lines.
    static std::string Advice();
    /// Prints the advice on stderr.
    static void Say();
};

} // namespace zorbel
