/*
 * Lets taps destroy traffic while the power is enabled. OnEnable prepares the two effects and
 * starts the timer that disables the component; until then Update passes each new touch to Strike.
 * Strike casts a ray from the camera, shows the hand at the hit, calls OnGodHand on the vehicles
 * around it and reports the kills to BoostManager. The effects are kept between uses, so OnDisable
 * has to stop them.
 */
#include "items/powers/GodHandBoost.h"

#include "camera/CameraPlayerFollow.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "items/powers/BoostManager.h"
#include "items/powers/PowerEffect.h"
#include "traffic/EnemyDie.h"

namespace zorbel {

void GodHandBoost::Awake() {
    // Road is in the ray's mask so that a tap beside a vehicle still finds a point; the enemy mask
    // then keeps road colliders out of the sphere query.
    m_mask = LayerMask::GetMask({"Enemy", "Road"}).value;
    m_enemyMask = LayerMask::GetMask({"Enemy"}).value;
    Boost::Awake();
}

PowerEffect* GodHandBoost::particle() const {
    return m_particle.Get();
}

void GodHandBoost::OnEnable() {
    // First use, or the last effect went with its scene.
    if (!m_particle && failShoot) {
        m_particle = GameObject::Instantiate(*failShoot)->GetComponentInChildren<PowerEffect>(true);
        // Stopped at once, so the new effect does not show before a strike needs it.
        if (PowerEffect* effect = m_particle.Get()) effect->Stop();
    }
    if (!m_hand && hand) {
        m_hand = GameObject::Instantiate(*hand)->GetComponentInChildren<PowerEffect>(true);
        if (PowerEffect* effect = m_hand.Get()) effect->Stop();
    }
    // Boost::OnDisable stops this timer, so one left from a use that ended early cannot cut the
    // next use short.
    StartRoutine(EndAfter());
}

void GodHandBoost::OnDisable() {
    Boost::OnDisable();
    // The routines that would have put the effects out are gone with the power.
    if (PowerEffect* effect = m_particle.Get()) effect->Stop();
    if (PowerEffect* effect = m_hand.Get()) effect->Stop();
}

Routine GodHandBoost::EndAfter() {
    co_await WaitForSeconds(duration);
    SetEnabled(false);
}

void GodHandBoost::Update() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        // Only the start of a touch counts, so a held or dragged finger strikes once.
        if (touch.phase == TouchPhase::Began) Strike(touch.position);
    }
}

Camera* GodHandBoost::StrikeCamera() {
    if (CameraPlayerFollow* follow = CameraPlayerFollow::instance)
        if (Camera* camera = follow->GetMainCamera()) return camera;
    return Camera::main();
}

// Returns -1 when the tap hits nothing or lies in the strip kept for the controls, otherwise the
// number of vehicles newly destroyed. That can be 0, for bare road or for vehicles already dead.
int GodHandBoost::Strike(const Vector2& screenPoint) {
    if (screenPoint.y < CONTROLS_SHARE * static_cast<float>(Screen::height())) return -1;
    Camera* camera = StrikeCamera();
    if (!camera) return -1;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f}), hit, RAY_DISTANCE,
                          m_mask))
        return -1;

    ShowHand(hit.point);
    int destroyed = 0;
    bool found = false;
    for (Collider* collider :
         Physics::OverlapSphere(hit.point + Vector3::up * STRIKE_LIFT, STRIKE_RADIUS, m_enemyMask)) {
        EnemyDie* die = collider->gameObject()->GetComponent<EnemyDie>();
        if (!die) continue;
        found = true;
        // Read before OnGodHand, which may change it. Of three vehicles in reach with one already
        // dead, two are counted.
        if (!die->IsDie) ++destroyed;
        die->OnGodHand();
    }
    // A miss means no vehicle in reach; one that was already dead still counts as found.
    if (!found) Miss(hit.point);
    if (destroyed > 0 && BoostManager::instance) BoostManager::instance->CountDestroyed(destroyed);
    return destroyed;
}

void GodHandBoost::Miss(const Vector3& point) {
    PostAudio(explotionEvent);
    PowerEffect* effect = m_particle.Get();
    if (!effect) return;
    effect->transform()->SetPosition(point);
    effect->Play();
    // The stop timer of an earlier miss would cut this one short: with a 2 s effect and a second
    // miss after 1.5 s, it would end the replay after 0.5 s.
    StopRoutine(m_missRoutine);
    m_missRoutine = StartRoutine(StopAfter(effect, effect->duration));
}

void GodHandBoost::ShowHand(const Vector3& point) {
    PowerEffect* effect = m_hand.Get();
    if (!effect) return;
    // The hand reaches in from beyond the spot, its fingers towards the player.
    Quaternion facing = Quaternion::identity;
    if (const Camera* camera = StrikeCamera()) {
        Vector3 toCamera = camera->transform()->position() - point;
        // Dropping the height keeps the hand upright, turned only about the vertical axis.
        toCamera.y = 0.0f;
        // A camera straight above the point leaves a zero vector with no direction to normalize,
        // so the identity rotation stays.
        if (toCamera.sqrMagnitude() > 0.0f) facing = Quaternion::LookRotation(toCamera.normalized());
    }
    effect->transform()->SetPositionAndRotation(point, facing);
    effect->Play();
    StopRoutine(m_handRoutine);
    m_handRoutine = StartRoutine(StopAfter(effect, effect->duration));
}

// Holding a Ref across the wait lets the routine notice an effect destroyed in the meantime.
Routine GodHandBoost::StopAfter(Ref<PowerEffect> effect, float seconds) {
    co_await WaitForSeconds(seconds);
    if (PowerEffect* e = effect.Get()) e->Stop();
}

} // namespace zorbel
