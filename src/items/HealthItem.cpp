/*
 * Takes a health box out of play by deactivating its object.
 */
#include "items/HealthItem.h"

#include "engine/GameObject.h"

namespace zorbel {

void HealthItem::SwitchOff() {
    gameObject()->SetActive(false);
}

} // namespace zorbel
