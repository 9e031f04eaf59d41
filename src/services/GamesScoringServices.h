#pragma once

#include "scoring/ScoringServices.h"

namespace zorbel {

/// What the run statistics report, sent on to the games service: the overtake event and the money
/// achievement.
class GamesScoringServices final : public ScoringServices {
public:
    void IncrementOvertakeEvent(int steps) override;
    void UnlockMoneyAchievement() override;
};

} // namespace zorbel
