/*
 * Turns the rider's passing of traffic into bus events and keeps the bonus multiplier. Update
 * advances two timers, returns early while play is stopped, controls are off or the pause is on,
 * and then checks the colliders in a box around the rider, the whole traffic list and the
 * multiplier's countdown. The two traffic checks keep vehicles found behind the rider in separate
 * lists, so a vehicle is not announced again while its entry stays. One vehicle can count in both
 * checks. Clear empties both lists and starts the pause.
 */
#include "scoring/PlayerBonusControl.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "core/Hermes.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "rider/Player.h"

namespace zorbel {

namespace {
// Ahead of (or level with) the rider: the vector to it points the way the rider faces.
bool IsAhead(const Vector3& rider, const Vector3& forward, const Vector3& other) {
    // A dot product of exactly 0 means level, which still counts as ahead: facing +z at z = 10, a
    // vehicle at z = 10 is ahead and one at z = 9 gives -1 and is behind.
    return Vector3::Dot(other - rider, forward) >= 0.0f;
}

template <typename T>
bool Holds(const std::vector<Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const Ref<T>& r) { return r.Get() == item; });
}

template <typename T>
void DropDestroyed(std::vector<Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}
} // namespace

PlayerBonusControl::PlayerBonusControl(const PlayerBonusControl& other)
    : Component(other), minSpeed(other.minSpeed), bonusTime(other.bonusTime),
      maxBonusMultiply(other.maxBonusMultiply), detectDistance(other.detectDistance),
      delayCallParticle(other.delayCallParticle), durationTimeCrahs(other.durationTimeCrahs),
      maxBonusTime(other.maxBonusTime) {}

void PlayerBonusControl::Awake() {
    m_rider.Find(gameObject());
    m_detectDistance = Vector3::one * (ScoringRider::CapsuleRadius(*gameObject()) * detectDistance);
    m_mask = LayerMask::GetMask({"Enemy"}).value;
    Keep(Hermes::Subscribe(HermesEvent::StatsCrashEnemy,
                           Hermes::Callback::From<&PlayerBonusControl::Clear>(this)));
    bonusMultiply = 0;
    // The periods cross over from the names on purpose: the effect waits durationTimeCrahs, the pause lasts
    // delayCallParticle.
    m_particleTimer = Timer(durationTimeCrahs, true);
    m_particleTimer.onEvent.Add(Delegate<>::From<&PlayerBonusControl::PlayParticle>(this));
    m_disableBonusTimer = Timer(delayCallParticle, true);
    m_disableBonusTimer.onEvent.Add(Delegate<>::From<&PlayerBonusControl::DisableBonus>(this));
    m_nerbyEnemis.clear();
    m_nerbyEnemis.reserve(LIST_CAPACITY);
    m_backEnemis.clear();
    m_backEnemis.reserve(LIST_CAPACITY);
}

void PlayerBonusControl::Start() {
    // Parts added after the rider woke are read too.
    m_rider.Find(gameObject());
    m_traffic = nullptr;
    m_trafficOwner = nullptr;
    if (auto* traffic = GameObject::FindObjectOfType<ITrafficView>()) {
        m_traffic = traffic;
        // The plain interface pointer cannot tell when its object is destroyed, so a Ref to the
        // same component is kept beside it and Overtakes tests that before using the pointer. An
        // implementer that is not a Component leaves the Ref null, and Overtakes then does
        // nothing.
        m_trafficOwner = dynamic_cast<Component*>(traffic);
        Keep(m_traffic->OnRemove().Subscribe(
            Delegate<GameObject*>::From<&PlayerBonusControl::SpawnerOnRemove>(this)));
    }
}

void PlayerBonusControl::AddBonus(int count) {
    m_time = 0.0f;
    // The cap applies to the sum: at multiplier 8 with a cap of 10, adding 5 gives 10, not 13.
    bonusMultiply = std::min(maxBonusMultiply, bonusMultiply + count);
}

void PlayerBonusControl::Clear() {
    bonusMultiply = 0;
    Hermes::Broadcast(HermesEvent::StatsResetOvertake);
    // Update returns early while this is set; the timer started below ends the pause by calling
    // DisableBonus.
    m_disableBonus = true;
    m_nerbyEnemis.clear();
    m_backEnemis.clear();
    m_disableBonusTimer.Start();
}

void PlayerBonusControl::DisableBonus() {
    m_disableBonus = false;
}

void PlayerBonusControl::PlayParticle() {
    m_rider.Effect(PlayerParticlesActions::BonusNearbyEnemy);
}

void PlayerBonusControl::SpawnerOnRemove(GameObject* vehicle) {
    // A pooled vehicle that comes back to the road can be overtaken again.
    const auto it = std::find_if(m_backEnemis.begin(), m_backEnemis.end(),
                                 [vehicle](const Ref<GameObject>& r) { return r.Get() == vehicle; });
    if (it != m_backEnemis.end()) m_backEnemis.erase(it);
}

void PlayerBonusControl::Update() {
    // Both timers advance before the early return. The pause timer's event is what clears
    // m_disableBonus, so advancing it after the return would leave the pause on for good.
    m_particleTimer.Update(-1.0f);
    m_disableBonusTimer.Update(-1.0f);
    if (!Game::isPlaying() || !Player::controlsEnable || m_disableBonus) return;

    DropDestroyed(m_nerbyEnemis);
    DropDestroyed(m_backEnemis);
    // Clear holds back later frames, but this one carries on. With countable false on a verge, the
    // vehicles already behind go back into the emptied lists without being announced.
    if (m_rider.Edge() != RoadEdge::None) Clear();

    const Transform* t = transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    const Vector3 forward = t->forward();
    m_time += Time::deltaTime();

    const bool countable = m_rider.Edge() == RoadEdge::None && m_rider.Speed() > minSpeed;
    CloseOvertakes(position, rotation, forward, countable);
    Overtakes(position, forward, countable);
    CheckTime();
}

std::vector<Collider*> PlayerBonusControl::NearbyEnemies(const Vector3& position,
                                                         const Quaternion& rotation) const {
    // The traffic's colliders on the "Enemy" layer inside the box around the rider.
    return Physics::OverlapBox(position, m_detectDistance * 1.5f, rotation, m_mask, BUFFER_SIZE);
}

void PlayerBonusControl::CloseOvertakes(const Vector3& position, const Quaternion& rotation,
                                        const Vector3& forward, bool countable) {
    for (Collider* collider : NearbyEnemies(position, rotation)) {
        if (Holds(m_nerbyEnemis, collider)) continue;
        if (IsAhead(position, forward, collider->transform()->position())) continue;
        // Recorded before countable is tested, so a vehicle passed too slowly or from a verge is
        // used up, and gaining speed afterwards does not announce it while the entry stays.
        m_nerbyEnemis.emplace_back(collider);
        if (!countable) continue;
        Hermes::Broadcast<float>(HermesEvent::AddTimeBonus, bonusTime);
        Hermes::Broadcast(HermesEvent::StatsAddCloseOvertake);
        m_particleTimer.Start();
    }
}

void PlayerBonusControl::Overtakes(const Vector3& position, const Vector3& forward, bool countable) {
    if (!m_trafficOwner || !m_traffic) return;
    const int count = m_traffic->Count();
    for (int i = 0; i < count; ++i) {
        GameObject* vehicle = m_traffic->Item(i);
        if (!vehicle || Holds(m_backEnemis, vehicle)) continue;
        // A vehicle still ahead is left unrecorded, so it is tested again on later frames until it
        // drops behind.
        if (IsAhead(position, forward, vehicle->transform()->position())) continue;
        m_backEnemis.emplace_back(vehicle);
        if (!countable) continue;
        Hermes::Broadcast(HermesEvent::StatsAddCombo);
        Hermes::Broadcast(HermesEvent::StatsAddOvertake);
    }
}

void PlayerBonusControl::CheckTime() {
    // m_time keeps growing after the limit, so the multiplier test is what makes the reset go out
    // once per lapse instead of on every frame until the next AddBonus.
    if (m_time > maxBonusTime && bonusMultiply > 0) {
        bonusMultiply = 0;
        Hermes::Broadcast(HermesEvent::StatsResetOvertake);
    }
}

} // namespace zorbel
