#pragma once

#include "progress/SignInService.h"

namespace zorbel {

/// The sign-in as the save manager asks for it: GoogleLogin, with its notifications passed on. A start-up
/// sign-in is not one the player asked for.
class SaveManagerSignIn final : public SignInService {
public:
    SaveManagerSignIn();
    void Initialize() override;
    void Connect() override;

private:
    Subscription m_connect;
    Subscription m_disconnect;
};

} // namespace zorbel
