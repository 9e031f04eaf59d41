/*
 * Holds one screen size and full-screen flag for the whole process, shared by every engine;
 * RenderSystem::BuildFrame reads the size afresh for each drawn frame.
 */
#include "engine/render/Screen.h"

#include "engine/Log.h"

namespace zorbel {

namespace {
int s_width = Screen::DEFAULT_WIDTH;
int s_height = Screen::DEFAULT_HEIGHT;
bool s_fullScreen = false;
} // namespace

int Screen::width() {
    return s_width;
}
int Screen::height() {
    return s_height;
}

void Screen::SetResolution(int width, int height) {
    // Both sides pass or neither is stored: 0x720 keeps the old height too.
    if (width < 1 || height < 1) {
        Log::Warning(Log::Cat("Screen size ", width, "x", height, " ignored"));
        return;
    }
    s_width = width;
    s_height = height;
}

bool Screen::fullScreen() {
    return s_fullScreen;
}
void Screen::SetFullScreen(bool fullScreen) {
    s_fullScreen = fullScreen;
}

// Unlike SetResolution, this also clears full screen.
void Screen::Reset() {
    s_width = DEFAULT_WIDTH;
    s_height = DEFAULT_HEIGHT;
    s_fullScreen = false;
}

} // namespace zorbel
