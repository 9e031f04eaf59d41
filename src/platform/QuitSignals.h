#pragma once

namespace zorbel {

/// How the outside world asks the game to quit: SIGTERM (a desktop logging out, `kill`) and SIGINT (Ctrl+C)
/// only note the request, and the main loop ends at its next frame and saves as on a window close; a second
/// one ends the game at once. SIGXFSZ is ignored, so a write past a file-size limit fails with an error the
/// store reports instead of killing the game.
class QuitSignals {
public:
    QuitSignals() = delete;

    /// Installs the handlers; call once, before the window and the audio start.
    static void Install();
    /// The signal that asked the game to quit, or 0.
    static int Received();
    /// The signal's name for messages ("SIGTERM"), or "" for 0.
    static const char* Name(int signal);
};

} // namespace zorbel
