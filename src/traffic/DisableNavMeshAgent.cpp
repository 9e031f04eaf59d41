/*
 * Takes the rider off the navigation mesh inside a trigger volume and gives back the road hold on
 * the way out.
 */
#include "traffic/DisableNavMeshAgent.h"

#include "engine/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "rider/Player.h"

namespace zorbel {

void DisableNavMeshAgent::OnTriggerEnter(Collider& other) {
    Player* rider = other.GetComponentInParent<Player>();
    if (!rider) return;
    rider->DisablePreventCollision = true;
    // A rider without an agent still gets the flag above.
    if (auto* agent = rider->GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
}

void DisableNavMeshAgent::OnTriggerExit(Collider& other) {
    if (Player* rider = other.GetComponentInParent<Player>()) rider->DisablePreventCollision = false;
}

} // namespace zorbel
