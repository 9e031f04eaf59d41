/*
 * Handles the one knock a prop takes from the rider: it is pushed away, possibly carried along,
 * scheduled for removal, heard and counted. m_knocked makes this happen once, however many
 * contacts follow. The count lives in the saved preferences, and a tenth of it goes out through an
 * event held by the engine context.
 */
#include "items/PhysicItem.h"

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "progress/GamePrefs.h"
#include "progress/SaveLimits.h"
#include "rider/IPlayerSound.h"
#include "rider/Player.h"
#include "rider/RiderPart.h"
#include "rider/SpeedScale.h"

namespace zorbel {

namespace {
struct PropsAchievement {
    Event<std::uint64_t> progress;
};
} // namespace

Event<std::uint64_t>& PhysicItem::onAchievementProgress() {
    return EngineContext::Current().Get<PropsAchievement>().progress;
}

void PhysicItem::Awake() {
    m_knocked = false;
}

void PhysicItem::OnCollisionEnter(const Collision& collision) {
    if (m_knocked || !collision.collider) return;
    Player* rider = collision.collider->GetComponentInParent<Player>();
    if (!rider) return;
    // Set only after a rider is found, so touching the ground or another prop does not use up the
    // knock.
    m_knocked = true;
    Transform* riderTransform = rider->transform();
    if (rider->Speed() > minPlayerSpeed * SPEED_SCALE) transform()->SetParent(riderTransform, true);

    if (auto* body = GetComponent<Rigidbody>()) {
        // With the origin 0.2 to 2 metres under the rider, the blast tends to lift the prop as
        // well as push it away.
        const Vector3 origin = riderTransform->position() - Vector3::up * Random::Range(MIN_DROP, MAX_DROP);
        body->AddExplosionForce(EXPLOSION_FORCE, origin, EXPLOSION_RADIUS);
    }
    // From here on the prop no longer blocks the collider that hit it.
    if (auto* own = GetComponent<Collider>()) Physics::IgnoreCollision(*own, *collision.collider);

    Destroy(gameObject(), LIFETIME);
    StartRoutine(Release(riderTransform));

    RiderPart<IPlayerSound> sound;
    sound.Find(rider->gameObject());
    if (IPlayerSound* s = sound.Get()) s->CallPhysicItemEvent();

    const std::uint64_t count = SaveLimits::Add(GamePrefs::CountPhysicItem(), std::uint64_t{1});
    GamePrefs::SetCountPhysicItem(count);
    // Whole-number division: 37 props report 3. The event goes out on every knock, even when the
    // result has not changed.
    onAchievementProgress().Invoke(count / 10);
}

Routine PhysicItem::Release(Ref<Transform> rider) {
    co_await WaitForSeconds(RELEASE_SECONDS);
    // The prop is let go only if it still hangs on this rider, so a parent given to it since is
    // kept.
    if (rider.Get() && transform()->parent() == rider.Get()) transform()->SetParent(nullptr, true);
}

} // namespace zorbel
