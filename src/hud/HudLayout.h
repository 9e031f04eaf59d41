#pragma once

namespace zorbel {

class GameObject;

/// Lays out the race HUD in the scene being built: health and helmet bars top left, the clock and the road
/// left at the top, coins, combos and the bonus top right, the speedometer with the rev arc, odometer and
/// wheelie bar at the bottom centre between the thumbs, and the poster in the middle. Inside the safe area,
/// for any screen from 16:9 to 20:9 (the canvas follows the height).
class HudLayout {
public:
    HudLayout() = delete;

    /// Builds the HUD's canvas and returns it.
    static GameObject* Build();

    /// The canvas's sorting order: over the road, under the controls and the countdowns.
    static constexpr int SORTING_ORDER = 10;
};

} // namespace zorbel
