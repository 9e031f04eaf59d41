/*
 * Puts a rider in the player's service by writing the choice to GamePrefs, saving it, then marking
 * the button and refreshing the stand.
 */
#include "menus/garage/GarageCharacterButton.h"

#include "menus/garage/MotocycleStand.h"
#include "progress/GamePrefs.h"

namespace zorbel {

void GarageCharacterButton::Initialize() {
    SetPrice(price);
    SetPurchased(!GamePrefs::IsCharacterAviable(character));
    IsEquiped = GamePrefs::Character() == character;
}

void GarageCharacterButton::Equip() {
    if (CommingSoon()) return;
    GamePrefs::SetCharacter(character);
    GamePrefs::ForceSave();
    SetState(State::Equipid);
    IsEquiped = true;
    if (MotocycleStand* stand = Stand()) stand->Refresh();
}

// Coming soon is tested before Pay, so that refusal takes no coins. IsEquiped is set after
// SetState, which clears it on the listed buttons.
void GarageCharacterButton::Buy() {
    if (CommingSoon() || !Pay(price)) return;
    GamePrefs::UnlockCharacter(character);
    SetPurchased(false);
    GamePrefs::SetCharacter(character);
    GamePrefs::ForceSave();
    SetState(State::Equipid);
    IsEquiped = true;
    if (MotocycleStand* stand = Stand()) stand->Refresh();
}

} // namespace zorbel
