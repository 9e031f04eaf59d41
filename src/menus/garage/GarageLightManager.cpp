/*
 * Lights the stand for an owned motorcycle, in one colour if it is the selected one and another if
 * not, and switches the light off otherwise.
 */
#include "menus/garage/GarageLightManager.h"

#include "engine/render/Light.h"
#include "menus/garage/MotocycleStand.h"
#include "progress/GamePrefs.h"

namespace zorbel {

void GarageLightManager::Refresh(const MotocycleStand& stand) {
    Light* l = light.Get();
    if (!l) return;
    const bool owned = GamePrefs::IsShipAvailable(stand.Type());
    l->SetEnabled(owned);
    if (!owned) return;
    l->SetColor(stand.Type() == GamePrefs::SelectedShip() ? lightColorCurrent : lightColorSelect);
}

// A missing light counts as unlit.
bool GarageLightManager::lit() const {
    const Light* l = light.Get();
    return l && l->enabled();
}

} // namespace zorbel
