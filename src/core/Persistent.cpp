/*
 * Marks the component's game object on waking so that scene loads keep it.
 */
#include "core/Persistent.h"

#include "engine/GameObject.h"

namespace zorbel {

void Persistent::Awake() {
    DontDestroyOnLoad(gameObject());
}

} // namespace zorbel
