/*
 * A routine raises m_watching after the delay, and until then Update returns at once, so a slow
 * start is not taken for rest.
 */
#include "rider/ModelRest.h"

#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace zorbel {

void ModelRest::Start() {
    StartRoutine(BeginWatching());
}

Routine ModelRest::BeginWatching() {
    co_await WaitForSeconds(DELAY);
    m_watching = true;
}

void ModelRest::Update() {
    if (!m_watching) return;
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body || body->velocity().sqrMagnitude() >= REST_SPEED * REST_SPEED) return;
    // Cleared first, so later frames return early and the event is not repeated.
    m_watching = false;
    body->SetVelocity(Vector3::zero);
    body->SetAngularVelocity(Vector3::zero);
    body->SetConstraints(RigidbodyConstraints::FreezeAll);
    onRest.Invoke();
}

} // namespace zorbel
