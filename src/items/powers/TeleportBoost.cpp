#include "items/powers/TeleportBoost.h"

#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "items/powers/PowerEffect.h"
#include "rider/Player.h"
#include "rider/PlayerRoadIndex.h"
#include "rider/PlayerShield.h"
#include "road/Road.h"

namespace zorbel {

int TeleportBoost::TargetIndex(int roadIndex, int railPoints) const {
    const int ahead = static_cast<int>(distance * 0.125f);
    return Mathf::Clamp(roadIndex + ahead, 0, Mathf::Max(railPoints - 1, 0));
}

void TeleportBoost::MakeEffect() {
    m_teleportEffect =
        effect ? GameObject::Instantiate(*effect, Vector3::zero, Quaternion::identity) : nullptr;
    m_particleSystem = nullptr;
    if (GameObject* go = m_teleportEffect.Get()) {
        go->SetName("teleport-effect");
        m_particleSystem = go->GetComponentInChildren<PowerEffect>(true);
    }
}

void TeleportBoost::OnEnable() {
    Player* rider = Player::instance;
    if (!rider) {
        SetEnabled(false);
        return;
    }
    // First use, or a new scene took the last effect away with its rider.
    if (!m_teleportEffect && effect) MakeEffect();
    m_rider = rider;
    if (GameObject* go = m_teleportEffect.Get()) go->transform()->SetParent(rider->transform(), false);
    Protect(*rider, true);
    StopRoutine(m_routine);
    m_routine = StartRoutine(Jump());
}

void TeleportBoost::OnDisable() {
    Boost::OnDisable();
    // Ending early must not leave the rider hidden or invulnerable; a rider gone with its scene is left be.
    if (Player* rider = m_rider.Get()) Protect(*rider, false);
    ShowRider();
    if (PowerEffect* system = m_particleSystem.Get()) system->Stop();
    if (GameObject* go = m_teleportEffect.Get()) go->transform()->SetParent(nullptr, true);
    m_rider = nullptr;
}

void TeleportBoost::Protect(Player& rider, bool on) {
    if (PlayerShield* shield = rider.GetPlayerShield()) {
        shield->ShieldEnable = on;
        shield->SetDisableDamage(on);
    }
}

void TeleportBoost::HideRider(Player& rider) {
    // The model and its shadow: every renderer of the rider but the effect's own.
    const GameObject* fx = m_teleportEffect.Get();
    for (Renderer* r : rider.gameObject()->GetComponentsInChildren<Renderer>(true)) {
        if (!r->enabled()) continue;
        bool inEffect = false;
        for (const Transform* t = r->transform(); t && fx; t = t->parent())
            if (t == fx->transform()) inEffect = true;
        if (inEffect) continue;
        r->SetEnabled(false);
        m_hidden.emplace_back(r);
    }
}

void TeleportBoost::ShowRider() {
    for (const Ref<Renderer>& r : m_hidden)
        if (r) r->SetEnabled(true);
    m_hidden.clear();
}

Routine TeleportBoost::Jump() {
    // Each step checks that the rider is still the one this run started with: after a scene load it is gone,
    // and the new scene's rider was never part of this jump.
    co_await WaitForSeconds(0.15f);
    if (!m_rider) {
        SetEnabled(false);
        co_return;
    }
    HideRider(*m_rider);
    PostAudio(audioStart);
    if (PowerEffect* system = m_particleSystem.Get()) system->Play();
    co_await WaitForSeconds(0.15f);

    Player* rider = m_rider.Get();
    if (!rider) {
        SetEnabled(false);
        co_return;
    }
    if (Road::instance && Road::instance->rails &&
        static_cast<int>(Road::instance->rails->size()) > RAIL_INDEX) {
        const std::vector<Vector3>& points = (*Road::instance->rails)[RAIL_INDEX].points;
        const PlayerRoadIndex* roadIndex = rider->GetPlayerRoadIndex();
        if (!points.empty()) {
            const int target =
                TargetIndex(roadIndex ? roadIndex->Index() : 0, static_cast<int>(points.size()));
            rider->transform()->SetPosition(points[static_cast<std::size_t>(target)]);
        }
    }
    onTeleport.Invoke();
    PostAudio(audioEnd);
    co_await WaitForSeconds(0.1f);

    if (PowerEffect* system = m_particleSystem.Get()) {
        system->Stop();
        system->Play();
    }
    co_await WaitForSeconds(0.1f);
    ShowRider();
    co_await WaitForSeconds(0.7f);
    co_await WaitForSeconds(1.0f);
    SetEnabled(false); // stops the effect, lifts the protection and detaches the effect
}

} // namespace zorbel
