#include "app/level/JumpRamp.h"

#include "core/Game.h"
#include "engine/physics/Collider.h"
#include "rider/Player.h"
#include "rider/PlayerNavMesh.h"

namespace zorbel {

void JumpRamp::OnTriggerEnter(Collider& other) {
    Player* rider = other.GetComponentInParent<Player>();
    if (!rider || !Game::isPlaying()) return;
    // Already in the air (a jump before the lip): no second take-off mid-flight.
    if (const PlayerNavMesh* ground = rider->GetPlayerNavMesh(); ground && ground->IsFlying()) return;
    ++m_launches;
    rider->SetJump(true);
}

} // namespace zorbel
