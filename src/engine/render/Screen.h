#pragma once

namespace zorbel {

/// The size of the game's screen in pixels, kept by the running engine: a virtual 1280x720 until a window (or
/// an offscreen target) reports its real size, so headless runs see the same screen. With no engine running
/// it reads as the virtual screen.
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;

    static int width();
    static int height();
    /// Sets the size; sizes below one pixel are logged and ignored.
    static void SetResolution(int width, int height);
    /// Whether the window covers the display (the window keeps this up to date).
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
    /// Back to the virtual 1280x720, windowed.
    static void Reset();
};

} // namespace zorbel
