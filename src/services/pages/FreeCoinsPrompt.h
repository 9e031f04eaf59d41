#pragma once

namespace zorbel {

class Scene;

/// The "Prompt-FreeCoins" overlay: the offer of 2000 coins for watching the sponsor card, with its watch
/// (FreeCoinsShowRewardButton) and cancel (FreeCoinsCancelButton) buttons.
class FreeCoinsPrompt {
public:
    FreeCoinsPrompt() = delete;
    static void Register();
    static void Build(Scene& scene);
};

} // namespace zorbel
