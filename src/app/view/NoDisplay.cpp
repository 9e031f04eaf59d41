/*
 * Works out from the command line and the environment whether a window is wanted and whether a
 * display is named, and holds the text to print when there is none. The two checks are independent
 * and open nothing; combining them is up to the caller.
 */
#include "app/view/NoDisplay.h"

#include <cstdio>
#include <cstdlib>

namespace zorbel {

namespace {

// A variable that is set but empty counts as missing, so DISPLAY="" names no display.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

bool NoDisplay::WantsWindow(const CommandLine& options) {
    return !options.headless && !options.screenshot && !options.benchRender && !options.showProgress;
}

// One of the three is enough. Only the variables are read, so true does not prove that a window
// can open.
bool NoDisplay::DisplayNamed() {
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER");
}

std::string NoDisplay::Advice() {
    return "zorbel: there is no display to open the game's window on.\n"
           "  To play, start it from a desktop session (or log in with ssh -X to show the window on yours).\n"
           "  Without a window, give it one of these:\n"
           "    --headless                                 the game with no window or sound, for 600 frames\n"
           "    --headless --autopilot --level Desert01 --json\n"
           "                                               the race simulator: the autopilot rides one "
           "whole\n"
           "                                               race and its result is printed as JSON\n"
           "    --screenshot race.png --level Desert01 --unlock-all --autopilot --frames 1800\n"
           "                                               a picture of a race, drawn offscreen\n";
}

void NoDisplay::Say() {
    std::fputs(Advice().c_str(), stderr);
}

} // namespace zorbel
