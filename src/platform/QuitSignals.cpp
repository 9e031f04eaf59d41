/*
 * Turns SIGTERM and SIGINT into a flag the game can poll: Install points both at NoteQuit, which
 * stores the signal number in g_received, and Received reads it back.
 */
#include "platform/QuitSignals.h"

#include <csignal>

namespace zorbel {

namespace {

volatile std::sig_atomic_t g_received = 0;

extern "C" void NoteQuit(int signal) {
    if (g_received != 0) {
        // Asked twice: the game did not get to its next frame, so it goes now.
        std::signal(signal, SIG_DFL);
        // The signal is blocked while its own handler runs, so the raised one stays pending and
        // takes its default action when this returns.
        std::raise(signal);
        return;
    }
    g_received = signal;
}

} // namespace

void QuitSignals::Install() {
    struct sigaction quit {};
    quit.sa_handler = NoteQuit;
    sigemptyset(&quit.sa_mask);
    sigaction(SIGTERM, &quit, nullptr);
    sigaction(SIGINT, &quit, nullptr);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

int QuitSignals::Received() {
    return g_received;
}

const char* QuitSignals::Name(int signal) {
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    default:
        return signal == 0 ? "" : "a signal";
    }
}

} // namespace zorbel
