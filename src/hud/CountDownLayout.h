#pragma once

namespace zorbel {

class GameObject;

/// Lays out the two countdown pages: the big 3-2-1-GO at the start, whose animation starts the race 3 s in,
/// and the last ten seconds' figures under the clock.
class CountDownLayout {
public:
    CountDownLayout() = delete;

    /// Builds the start countdown page and returns its canvas.
    static GameObject* BuildStart();
    /// Builds the last ten seconds' page and returns its canvas.
    static GameObject* BuildLastSeconds();

    /// Seconds of the start countdown's animation: the race starts at 89 % of it, 3 s in.
    static constexpr float START_LENGTH = 3.0f / 0.89f;
    /// Seconds each figure of the start countdown shows.
    static constexpr float FIGURE_SECONDS = 0.8f;
    /// Over the HUD and the controls.
    static constexpr int SORTING_ORDER = 30;
};

} // namespace zorbel
