/*
 * Deactivates the pickup's object when it is taken, without destroying it.
 */
#include "items/ShieldItem.h"

#include "engine/GameObject.h"

namespace zorbel {

void ShieldItem::SwitchOff() {
    gameObject()->SetActive(false);
}

} // namespace zorbel
