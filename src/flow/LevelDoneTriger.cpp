/*
 * Watches the finish trigger and announces the win on the first entry by a collider whose parents
 * hold a Player.
 */
#include "flow/LevelDoneTriger.h"

#include "core/Hermes.h"
#include "engine/physics/Collider.h"
#include "rider/Player.h"

namespace zorbel {

void LevelDoneTriger::OnTriggerEnter(Collider& other) {
    if (m_crossed || !other.GetComponentInParent<Player>()) return;
    m_crossed = true;
    Hermes::Broadcast(HermesEvent::GameWin);
    Hermes::Broadcast(HermesEvent::LevelDone);
}

} // namespace zorbel
