/*
 * Makes the motorcycle on the stand the selected one, saves at once and marks the stand dirty. A
 * press without a live garage page, or on a motorcycle that isn't available, changes nothing.
 */
#include "menus/garage/GarageSelectButton.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioEvents.h"
#include "menus/garage/Garage.h"
#include "progress/GamePrefs.h"

namespace zorbel {

void GarageSelectButton::Awake() {
    FButton::Awake();
    instance = this;
    gameObject()->SetActive(false);
}

void GarageSelectButton::OnDestroy() {
    // Another button may hold the slot by now, and must keep it.
    if (instance == this) instance = nullptr;
}

void GarageSelectButton::Press() {
    Garage* page = Garage::instace;
    if (!page || !GamePrefs::IsShipAvailable(page->stand.Type())) return;
    AudioEvents::Post(selectClip, gameObject());
    GamePrefs::SetSelectedShip(page->stand.Type());
    GamePrefs::ForceSave();
    page->stand.SetDirty();
}

} // namespace zorbel
