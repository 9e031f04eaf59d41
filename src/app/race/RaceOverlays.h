#pragma once

#include <optional>
#include <string>

namespace zorbel {

/// Lays the race's pages over a race until the level flow does it: the HUD ("Control-HUD"), the control
/// layout (the stored settings' one, or `controls` for this run only), then the start countdown
/// ("Count Down"). Registers the pages' scenes the first time.
class RaceOverlays {
public:
    RaceOverlays() = delete;

    /// `controls` is a layout's scene name ("Control-Arrows"...); nothing: the stored settings' layout.
    static void Add(const std::optional<std::string>& controls = std::nullopt);
};

} // namespace zorbel
