/*
 * Ties a shop button to a helmet number: ownership and the helmet worn come from GamePrefs, price
 * and bonus from the HelmetManager the stand refers to. Selected tries the helmet on the stand
 * without storing it, Equip stores it for the current rider, and Buy pays, unlocks and then goes
 * through Equip.
 */
#include "menus/garage/GarageHelmetButton.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "menus/garage/GarageAchievements.h"
#include "menus/garage/GarageTexts.h"
#include "menus/garage/MotocycleStand.h"
#include "progress/GamePrefs.h"
#include "rider/HelmetManager.h"
#include "services/Analytics.h"

namespace zorbel {

namespace {
// Helmet numbers start at 1 and the list at 0, so number 3 reads element 2. Number 0, a number
// past the end or a missing stand or manager gives null, which Initialize shows as price 0 and
// bonus "0".
const Helmet* HelmetOf(const MotocycleStand* stand, int number) {
    const HelmetManager* helmets = stand ? stand->helmets.Get() : nullptr;
    if (!helmets || number <= 0 || static_cast<std::size_t>(number) > helmets->helmets.size()) return nullptr;
    return &helmets->helmets[static_cast<std::size_t>(number - 1)];
}
} // namespace

void GarageHelmetButton::Initialize() {
    GamePrefs::SetHelmet(0, true);
    const Helmet* helmet = HelmetOf(Stand(), helmetIndex);
    // Number 0 never carries the buy tag, whatever the save says.
    SetPurchased(helmetIndex > 0 && !GamePrefs::IsHelmetAvailable(helmetIndex));
    SetPrice(helmet ? helmet->price : 0);
    if (Text* text = shieldValue.Get())
        text->SetText(helmet ? FillGarageText(Say(GarageText::Health),
                                              std::to_string(static_cast<int>(std::lround(helmet->bonus))))
                             : std::string("0"));
    IsEquiped = GamePrefs::GetCharacterSkinHelmet(GamePrefs::Character()) == helmetIndex;
}

void GarageHelmetButton::Selected() {
    if (CommingSoon()) return;
    if (MotocycleStand* stand = Stand()) stand->ChangeHelmet(helmetIndex);
    SetState(State::Selected);
}

void GarageHelmetButton::Equip() {
    if (CommingSoon()) return;
    // SetState comes first because it clears IsEquiped on the listed buttons.
    SetState(State::Equipid);
    IsEquiped = true;
    if (MotocycleStand* stand = Stand()) stand->ChangeHelmet(helmetIndex);
    GamePrefs::SetCharacterSkinHelmet(GamePrefs::Character(), helmetIndex);
    // A choice of helmet is kept like every other choice in the garage.
    GamePrefs::ForceSave();
}

void GarageHelmetButton::Buy() {
    if (CommingSoon() || !Pay(Price())) return;
    GamePrefs::SetHelmet(helmetIndex, true);
    GamePrefs::SetCharacterSkinHelmet(GamePrefs::Character(), helmetIndex);
    GamePrefs::ForceSave();
    SetPurchased(false);
    Equip();
    GarageAchievements::HelmetBought(helmetIndex);
    // Analytics gets the number counted from 0, so helmet 3 is sent as 2.
    Analytics::BuyHelmet(helmetIndex - 1);
    if (MotocycleStand* stand = Stand()) stand->SetDirty();
}

} // namespace zorbel
