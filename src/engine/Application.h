#pragma once

namespace zorbel {

/// The running program as the game sees it: a page asks to quit, the main loop ends after the frame.
class Application {
public:
    Application() = delete;
    /// Asks the main loop to end after this frame (the progress is saved on the way out).
    static void Quit();
    static bool isQuitting();
};

} // namespace zorbel
