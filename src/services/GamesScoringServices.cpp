/*
 * Passes overtakes to GoogleQuest and the money achievement to GoogleAchievements, both under
 * GPGSIds keys.
 */
#include "services/GamesScoringServices.h"

#include "services/GPGSIds.h"
#include "services/GoogleAchievements.h"
#include "services/GoogleQuest.h"

namespace zorbel {

void GamesScoringServices::IncrementOvertakeEvent(int steps) {
    // Three steps send the event three times; zero or a negative count sends nothing.
    for (int i = 0; i < steps; ++i)
        GoogleQuest::IncrementEvent(GPGSIds::event_pass_a_vehicle);
}

void GamesScoringServices::UnlockMoneyAchievement() {
    GoogleAchievements::Unlock(GPGSIds::achievement_millionaire);
}

} // namespace zorbel
