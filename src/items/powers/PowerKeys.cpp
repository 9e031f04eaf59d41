/*
 * Passes two number keys on to the BoostManager as slots 0 and 1, doing nothing without a manager
 * or outside play.
 */
#include "items/powers/PowerKeys.h"

#include "core/Game.h"
#include "engine/input/Input.h"
#include "items/powers/BoostManager.h"

namespace zorbel {

void PowerKeys::Update() {
    BoostManager* manager = BoostManager::instance;
    if (!manager || !Game::isPlaying()) return;
    if (Input::GetKeyDown(KeyCode::Alpha1)) manager->FireSlot(0);
    if (Input::GetKeyDown(KeyCode::Alpha2)) manager->FireSlot(1);
}

} // namespace zorbel
