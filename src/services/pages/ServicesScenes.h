#pragma once

namespace zorbel {

/// The services' pages as scenes, each loaded over the current ones: the achievements page
/// ("Services-Achievements"), the leaderboards page ("Services-Leaderboards"), the slot picker
/// ("Services-Saves"), the sponsor card ("Sponsor-Card") and the free-coins prompt ("Prompt-FreeCoins").
class ServicesScenes {
public:
    ServicesScenes() = delete;
    /// Registers them all with the SceneManager (again: replaces them).
    static void Register();
};

} // namespace zorbel
