/*
 * Runs a paint tile for the motorcycle on the stand: the stand shows the paint, and GamePrefs
 * keeps which paints are owned and worn. The price tag stands for "not owned" and decides whether
 * the lock shows, so the tag is set before the lock is updated.
 */
#include "menus/garage/GarageMotocycleSkinButton.h"

#include "engine/GameObject.h"
#include "menus/garage/MotocycleStand.h"
#include "progress/GamePrefs.h"

namespace zorbel {

void GarageMotocycleSkinButton::UpdateLock() {
    const MotocycleStand* stand = Stand();
    IsLock = !stand || !GamePrefs::IsShipAvailable(stand->Type());
    if (GameObject* lock = lockImage.Get()) lock->SetActive(IsLock && IsPurchased());
}

void GarageMotocycleSkinButton::Initialize() {
    const MotocycleStand* stand = Stand();
    if (!stand) return;
    const PlayerMotocycle model = stand->Type();
    // Comes before the ownership query below, so paint 0 already counts as owned there.
    GamePrefs::UnlockMotocycleSkin(model, 0);
    ShowSkin();
    SetPurchased(!GamePrefs::IsMotocycleSkinAviable(model, SkinIndex));
    SetPrice(Skin.price);
    UpdateLock();
    IsEquiped = GamePrefs::GetMotocycleSkin(model) == SkinIndex;
}

void GarageMotocycleSkinButton::Refresh() {
    UpdateLock();
}

void GarageMotocycleSkinButton::Selected() {
    if (MotocycleStand* stand = Stand()) stand->ChangedMotocycleSkin(SkinIndex);
    SetState(State::Selected);
}

void GarageMotocycleSkinButton::Equip() {
    MotocycleStand* stand = Stand();
    if (!stand) return;
    stand->ChangedMotocycleSkin(SkinIndex);
    GamePrefs::SetMotocycleSkin(stand->Type(), SkinIndex);
    GamePrefs::ForceSave();
    SetState(State::Equipid);
    // Must follow SetState, which clears this flag on every button when given Equipid.
    IsEquiped = true;
}

void GarageMotocycleSkinButton::Buy() {
    MotocycleStand* stand = Stand();
    // IsLock is brought up to date for the motorcycle now shown. Pay stands last in the test, so
    // no coins are taken when an earlier condition fails.
    UpdateLock();
    // Paints are sold for motorcycles the player owns.
    if (!stand || IsLock || !Pay(Price())) return;
    stand->ChangedMotocycleSkin(SkinIndex);
    GamePrefs::UnlockMotocycleSkin(stand->Type(), SkinIndex);
    GamePrefs::SetMotocycleSkin(stand->Type(), SkinIndex);
    GamePrefs::ForceSave();
    SetPurchased(false);
    UpdateLock();
    SetState(State::Equipid);
    IsEquiped = true;
}

} // namespace zorbel
