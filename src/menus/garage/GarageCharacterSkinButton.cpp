/*
 * Shows, sells and fits outfits for whichever rider GamePrefs names as current, so the same button
 * reads and writes another record once the rider changes. Selected only dresses the stand, while
 * Equip and Buy also store the choice and save it.
 */
#include "menus/garage/GarageCharacterSkinButton.h"

#include "menus/garage/MotocycleStand.h"
#include "progress/GamePrefs.h"

namespace zorbel {

void GarageCharacterSkinButton::Initialize() {
    // Done before ownership is read below, so outfit 0 comes up without a buy tag for either
    // rider.
    GamePrefs::UnlockCharacterSkin(PlayerCharacter::Otto, 0);
    GamePrefs::UnlockCharacterSkin(PlayerCharacter::Lola, 0);
    ShowSkin();
    const PlayerCharacter rider = GamePrefs::Character();
    SetPurchased(!GamePrefs::IsCharacterSkinAvailable(rider, SkinIndex));
    SetPrice(Skin.price);
    IsEquiped = GamePrefs::GetCharacterSkin(rider) == SkinIndex;
}

void GarageCharacterSkinButton::Selected() {
    if (MotocycleStand* stand = Stand()) stand->ChangeCharacterSkin(SkinIndex);
    SetState(State::Selected);
}

void GarageCharacterSkinButton::Equip() {
    if (CommingSoon()) return;
    if (MotocycleStand* stand = Stand()) stand->ChangeCharacterSkin(SkinIndex);
    GamePrefs::SetCharacterSkin(GamePrefs::Character(), SkinIndex);
    GamePrefs::ForceSave();
    SetState(State::Equipid);
    IsEquiped = true;
}

void GarageCharacterSkinButton::Buy() {
    if (CommingSoon() || !Pay(Price())) return;
    const PlayerCharacter rider = GamePrefs::Character();
    if (MotocycleStand* stand = Stand()) stand->ChangeCharacterSkin(SkinIndex);
    GamePrefs::SetCharacterSkin(rider, SkinIndex);
    GamePrefs::UnlockCharacterSkin(rider, SkinIndex);
    GamePrefs::ForceSave();
    SetPurchased(false);
    SetState(State::Equipid);
    // Must follow SetState, which clears this flag on the listed buttons when the new state is
    // Equipid.
    IsEquiped = true;
}

} // namespace zorbel
