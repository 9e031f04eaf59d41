/*
 * Start runs a routine that turns watching on after a second; Update then tests the speed each
 * frame until the body rests.
 */
#include "ui/RigidbodyStill.h"

#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace zorbel {

void RigidbodyStill::Start() {
    StartRoutine(BeginWatching());
}

Routine RigidbodyStill::BeginWatching() {
    // A body may not be moving yet at the start and would otherwise count as still at once.
    co_await WaitForSeconds(1.0f);
    m_watching = true;
}

void RigidbodyStill::Update() {
    if (!m_watching) return;
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) return;
    // Squared speed, so 0.25 stands for 0.5 m/s.
    if (body->velocity().sqrMagnitude() >= 0.25f) return;
    // Cleared first, so onStill is raised only once.
    m_watching = false;
    body->SetVelocity(Vector3::zero);
    body->SetAngularVelocity(Vector3::zero);
    body->SetConstraints(RigidbodyConstraints::FreezeAll);
    onStill.Invoke();
}

} // namespace zorbel
