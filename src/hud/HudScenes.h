#pragma once

#include <functional>

namespace zorbel {

class GameObject;

/// The race's own pages, registered by name for the level flow to lay over a race: the HUD ("Control-HUD"),
/// the start countdown ("Count Down", 3-2-1-GO, after which the race runs) and the last ten seconds
/// ("Count Down 10").
class HudScenes {
public:
    HudScenes() = delete;

    static constexpr const char* CONTROL_HUD = "Control-HUD";
    static constexpr const char* COUNT_DOWN = "Count Down";
    static constexpr const char* COUNT_DOWN_10 = "Count Down 10";

    /// Registers the three scenes; `extra` runs on the HUD's canvas each time the HUD is built, for what the
    /// level flow adds to it (its page controller).
    static void Register(std::function<void(GameObject* hudRoot)> extra = {});
};

} // namespace zorbel
