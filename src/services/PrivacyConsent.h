#pragma once

namespace zorbel {

/// The player's answer at the privacy prompt, kept in the key-value entry "ENABLE_PRIVACY_POLICY" (1 once
/// accepted). Until it is 1, nothing is recorded (analytics) and nothing is shown (sponsor cards).
class PrivacyConsent {
public:
    PrivacyConsent() = delete;

    static constexpr const char* KEY_GDPR = "ENABLE_PRIVACY_POLICY";

    static bool HasConsented();
    /// The prompt's accept: stores 1; analytics start (game_start is sent) and cards become available.
    static void Accept();
    /// Declining at the prompt or revoking in the settings: stores 0; analytics stop at once and their file
    /// is deleted; no card is offered from then on. The game goes on running: nothing needs a restart.
    static void Revoke();
};

} // namespace zorbel
