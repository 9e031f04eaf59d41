#pragma once

#include "engine/Delegate.h"

namespace zorbel {

/// The player's sign-in to the games service (on the desktop, choosing to use the local profile). Every
/// other service wrapper does nothing while the player is signed out.
class GoogleLogin {
public:
    GoogleLogin() = delete;

    enum class State { Connect = 0, Disconnect = 1 };

    /// Finds out whether the games service is there; leaves the player signed out. The save manager calls it
    /// once at start-up.
    static void Initialize();
    /// Starts a sign-in when the service is there (`interactive`: the player asked for it); onConnect tells
    /// the outcome later, on the main loop. Without the service, nothing happens.
    static void Connect(bool interactive = true);
    /// Signs out (when the service is there) and tells onDisconnect.
    static void Disconnect();

    static State Status();
    static bool IsAvailable();
    /// Asks the machine whether a games service is installed and usable.
    static bool IsGooglePlayAvailable();

    /// Told the result of every sign-in attempt.
    static Event<bool>& onConnect();
    /// Told of every sign-out.
    static Event<>& onDisconnect();
};

} // namespace zorbel
