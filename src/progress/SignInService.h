#pragma once

#include "engine/Delegate.h"

namespace zorbel {

/// The games service's sign-in, as the save manager needs it. Answers arrive on the main loop.
class SignInService {
public:
    virtual ~SignInService() = default;
    /// Prepares the service with saved games enabled; leaves the player signed out.
    virtual void Initialize() = 0;
    /// Starts a sign-in; `onConnect` reports the outcome later.
    virtual void Connect() = 0;

    Event<bool> onConnect;
    Event<> onDisconnect;
};

/// Sign-in for builds without the games service: never signs in.
class NullSignInService final : public SignInService {
public:
    void Initialize() override {}
    void Connect() override {}
};

} // namespace zorbel
