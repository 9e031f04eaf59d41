#include "menus/garage/GarageAchievements.h"

#include "menus/garage/GarageCatalogue.h"
#include "progress/GamePrefs.h"
#include "services/GPGSIds.h"
#include "services/GoogleAchievements.h"

namespace zorbel {

int GarageAchievements::OwnedMotorcycles() {
    int owned = 0;
    for (int m = 0; m < GarageCatalogue::MOTORCYCLE_COUNT; ++m)
        owned += GamePrefs::IsShipAvailable(static_cast<PlayerMotocycle>(m)) ? 1 : 0;
    return owned;
}

void GarageAchievements::MotorcycleBought() {
    // The step count to reach is the number owned, so a purchase made while signed out still counts later.
    GoogleAchievements::Increment(GPGSIds::achievement_super_collector, OwnedMotorcycles());
    if (GamePrefs::AcumulatedMoney() > SPENDING_ABOVE)
        GoogleAchievements::Unlock(GPGSIds::achievement_penniless);
}

void GarageAchievements::HelmetBought(int number) {
    if (number == HELMET) GoogleAchievements::Unlock(GPGSIds::achievement_collector);
}

} // namespace zorbel
