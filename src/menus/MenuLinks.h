#pragma once

namespace zorbel {

/// The publisher's web pages the menus open in the browser: the privacy policy and the game's store page.
/// Each is false (and logged) when the machine has no way to open links or the address is not configured.
class MenuLinks {
public:
    MenuLinks() = delete;

    static bool CanOpenLinks();
    static bool OpenPrivacyPolicy();
    static bool OpenStorePage();
};

} // namespace zorbel
