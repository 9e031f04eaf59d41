/*
 * Makes each mask known to the current engine's UISystem as it awakens.
 */
#include "engine/ui/RectMask.h"

#include "engine/Engine.h"
#include "engine/ui/UISystem.h"

namespace zorbel {

void RectMask::Awake() {
    UISystem::Of(Engine::Current()).RegisterPart(this);
}

} // namespace zorbel
