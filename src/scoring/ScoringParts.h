#pragma once

namespace zorbel {

class GameObject;

/// Puts the scoring parts on a rider (or a rider template): the floating money and combo texts, the traffic
/// view, the overtake bonus, the statistics and the coin counter.
class ScoringParts {
public:
    /// Where the money and combo texts float above the rider.
    static constexpr float MONEY_TEXT_HEIGHT = 2.6f;
    static constexpr float COMBO_TEXT_HEIGHT = 3.2f;

    ScoringParts() = delete;

    /// Adds the parts to `rider`; a rider that has them already (or null) is left alone.
    static void AddTo(GameObject* rider);
};

} // namespace zorbel
