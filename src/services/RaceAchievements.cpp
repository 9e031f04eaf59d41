/*
 * Maps race happenings to achievement ids. Finishing a level or reaching a combo unlocks
 * achievements outright, while crashes, deaths and knocked props each advance a stepped one.
 */
#include "services/RaceAchievements.h"

#include "progress/GoogleStats.h"
#include "services/GPGSIds.h"
#include "services/GoogleAchievements.h"

namespace zorbel {

namespace {

void Step(const char* id) {
    // Increment is handed the step to reach, not the amount to add: from step 4 it gets 5.
    GoogleAchievements::Increment(id, GoogleAchievements::GetCurrentStep(id) + 1);
}

} // namespace

void RaceAchievements::LevelDone(bool wearsSkin, float health) {
    if (wearsSkin) GoogleAchievements::Unlock(GPGSIds::achievement_smooth_operator);
    if (!GoogleStats::breakPressed) GoogleAchievements::Unlock(GPGSIds::achievement_acceleration);
    if (!GoogleStats::nitroPressed) GoogleAchievements::Unlock(GPGSIds::achievement_no_nos);
    if (!GoogleStats::crashEdge) GoogleAchievements::Unlock(GPGSIds::achievement_straight_shot);
    // Needs both crash flags clear, so earning this one always comes with the edge achievement
    // above.
    if (!GoogleStats::crash && !GoogleStats::crashEdge)
        GoogleAchievements::Unlock(GPGSIds::achievement_safe_driver);
    // The limit itself doesn't count: 0.29 earns it, 0.3 doesn't.
    if (health < LOW_HEALTH) GoogleAchievements::Unlock(GPGSIds::achievement_by_a_hair);
}

void RaceAchievements::Combo(int combo) {
    // Separate tests rather than a chain: a jump from 9 to 26 still unlocks both 10 and 25.
    if (combo >= 10) GoogleAchievements::Unlock(GPGSIds::achievement_x_10);
    if (combo >= 25) GoogleAchievements::Unlock(GPGSIds::achievement_x_25);
    if (combo >= 50) GoogleAchievements::Unlock(GPGSIds::achievement_x_50);
    if (combo >= 100) GoogleAchievements::Unlock(GPGSIds::achievement_x_100);
}

void RaceAchievements::Crash() {
    Step(GPGSIds::achievement_crash_dummy);
}

void RaceAchievements::ZeroHealthDeath() {
    Step(GPGSIds::achievement_hardheaded);
}

void RaceAchievements::PropKnocked() {
    Step(GPGSIds::achievement_tough_guy);
}

} // namespace zorbel
