/*
 * Answers the camera's questions by forwarding them to parts found on the rider's object or below
 * it. Each query first runs FindParts, which searches once and caches the results, and then reads
 * the part if it still lives, or a neutral value if not. Find is the entry point for both camera
 * components and attaches this adapter when no component answers the camera yet.
 */
#include "camera/PlayerCameraRider.h"

#include "engine/GameObject.h"
#include "rider/IPlayerEngineInput.h"
#include "rider/IPlayerGround.h"
#include "rider/IRiderControl.h"
#include "rider/Player.h"
#include "rider/PlayerEngine.h"

namespace zorbel {

namespace {

// The first component on the rider's object or below it that implements I.
template <typename I>
void FindPart(const GameObject& rider, Ref<Component>& owner, const I*& part) {
    // Cleared first, so a search without a match leaves both null and Live then returns null.
    owner = nullptr;
    part = nullptr;
    for (Component* c : rider.GetComponentsInChildren<Component>()) {
        if (auto* found = dynamic_cast<const I*>(c)) {
            // The interface pointer cannot tell when its object is destroyed, so the component is
            // kept beside it as the sign of life.
            owner = c;
            part = found;
            return;
        }
    }
}

// The interface while its component lives, else null.
template <typename I>
const I* Live(const Ref<Component>& owner, const I* part) {
    return owner.Get() ? part : nullptr;
}

} // namespace

void PlayerCameraRider::FindParts() const {
    if (m_partsFound) return;
    // Set before the search and not reset here, so a part added after the first query is not
    // picked up.
    m_partsFound = true;
    m_engine = GetComponentInChildren<PlayerEngine>();
    m_player = GetComponentInChildren<Player>();
    FindPart(*gameObject(), m_inputOwner, m_input);
    FindPart(*gameObject(), m_groundOwner, m_ground);
    FindPart(*gameObject(), m_controlOwner, m_control);
}

bool PlayerCameraRider::Accelerate() const {
    FindParts();
    const auto* input = Live(m_inputOwner, m_input);
    return input && input->Accelerate();
}

bool PlayerCameraRider::Brake() const {
    FindParts();
    const auto* input = Live(m_inputOwner, m_input);
    return input && input->Brake();
}

bool PlayerCameraRider::Nitro() const {
    FindParts();
    const auto* input = Live(m_inputOwner, m_input);
    return input && input->Nitro();
}

bool PlayerCameraRider::Jump() const {
    FindParts();
    const auto* control = Live(m_controlOwner, m_control);
    return control && control->Jump();
}

float PlayerCameraRider::Steer() const {
    FindParts();
    // A missing player reads as centred steering.
    return m_player ? m_player->Steer() : 0.0f;
}

bool PlayerCameraRider::IsFlying() const {
    FindParts();
    const auto* ground = Live(m_groundOwner, m_ground);
    return ground && ground->IsFlying();
}

float PlayerCameraRider::Speed() const {
    FindParts();
    return m_engine ? m_engine->Speed() : 0.0f;
}

float PlayerCameraRider::Torque() const {
    FindParts();
    return m_engine ? m_engine->Torque : 0.0f;
}

float PlayerCameraRider::TorqueFOV() const {
    FindParts();
    return m_engine ? m_engine->TorqueFOV : 0.0f;
}

ICameraRider* PlayerCameraRider::Find(Ref<Component>& owner) {
    owner = nullptr;
    // An adapter added by an earlier call is found here, so the follow and field-of-view
    // components share one rider instead of adding two.
    for (Component* c : GameObject::FindObjectsOfType<Component>()) {
        if (auto* rider = dynamic_cast<ICameraRider*>(c)) {
            owner = c;
            return rider;
        }
    }
    auto* engine = GameObject::FindObjectOfType<PlayerEngine>();
    if (!engine) return nullptr;
    // The adapter goes on the engine's own object, so the camera follows that object's transform,
    // and parts are searched from there downward.
    auto* rider = engine->gameObject()->AddComponent<PlayerCameraRider>();
    owner = rider;
    return rider;
}

} // namespace zorbel
