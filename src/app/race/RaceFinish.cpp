/*
 * Ends the race the first time a collider belonging to a Player enters; m_crossed is set before
 * the broadcasts, so later contacts do nothing.
 */
#include "app/race/RaceFinish.h"

#include "core/Game.h"
#include "core/Hermes.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "rider/Player.h"

namespace zorbel {

void RaceFinish::OnTriggerEnter(Collider& other) {
    if (m_crossed || !other.GetComponentInParent<Player>()) return;
    m_crossed = true;
    Hermes::Broadcast(HermesEvent::GameWin);
    Hermes::Broadcast(HermesEvent::LevelDone);
    Game::SetStatus(GameStatus::LevelDone);
}

} // namespace zorbel
