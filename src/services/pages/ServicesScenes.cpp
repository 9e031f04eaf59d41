/*
 * Calls the Register function of each services page, so that their scenes are known to the
 * SceneManager before something tries to load them by name.
 */
#include "services/pages/ServicesScenes.h"

#include "services/pages/AchievementsPage.h"
#include "services/pages/FreeCoinsPrompt.h"
#include "services/pages/LeaderboardsPage.h"
#include "services/pages/SlotPickerPage.h"
#include "services/pages/SponsorCard.h"

namespace zorbel {

void ServicesScenes::Register() {
    AchievementsPage::Register();
    LeaderboardsPage::Register();
    SlotPickerPage::Register();
    SponsorCard::Register();
    FreeCoinsPrompt::Register();
}

} // namespace zorbel
