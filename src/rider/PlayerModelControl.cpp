#include "rider/PlayerModelControl.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "core/LevelFlow.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "rider/ModelRest.h"
#include "rider/Player.h"
#include "rider/PlayerNavMesh.h"
#include "rider/PlayerParticles.h"
#include "rider/PlayerShadow.h"

namespace zorbel {

namespace {
// Degrees a wheel may turn in one frame: faster than that the eye reads spokes going backwards, so a wheel
// at speed turns at this rate and looks like a blur of its own.
constexpr float MAX_WHEEL_STEP = 27.0f;
} // namespace

void PlayerModelControl::FindParts() {
    m_player = GetComponent<Player>();
    m_shadow = GetComponentInChildren<PlayerShadow>(true);
    m_bonus.Find(gameObject());
}

void PlayerModelControl::Awake() {
    FindParts();
}

void PlayerModelControl::Start() {
    // Parts added after this one woke (a test, a later dressing) are found again here.
    FindParts();
    m_renderers.clear();
    if (Transform* m = model.Get())
        for (MeshRenderer* r : m->gameObject()->GetComponentsInChildren<MeshRenderer>(true))
            m_renderers.emplace_back(r);
    if (GameObject* lights = nightLights.Get())
        lights->SetActive(LevelFlow::Current().CurrentLevel().isNight);
}

void PlayerModelControl::Update() {
    if (!Game::isPlaying() || !Player::controlsEnable) return;
    const Player* player = m_player.Get();
    Transform* m = model.Get();
    Transform* landing = objectModel.Get();
    if (!player || !m || !landing) return;
    const float dt = Time::deltaTime();

    if (Land) {
        m_timeFloat += dt;
        landing->SetLocalEulerAngles({landCurvePitch.Evaluate(m_timeFloat) * 90.0f, 0.0f,
                                      landCurveRoll.Evaluate(m_timeFloat) * 90.0f});
        landing->SetLocalPosition(landing->localRotation() * Vector3::up * landCurveY.Evaluate(m_timeFloat));
        m->SetLocalEulerAngles({0.0f, 0.0f, m_roll});
    } else {
        m_timeFloat = 0.0f;
    }
    // Played through first: a curve that starts gently is still within the tolerance on its first frame.
    const bool resting = landing->localPosition().sqrMagnitude() <= LAND_TOLERANCE * LAND_TOLERANCE;
    if (!resting || (Land && m_timeFloat < LandLength())) {
        SpinWheels(dt);
        return;
    }
    if (Land) {
        // Over: settle the landing part exactly at rest, so no hair of the curves stays in the pose.
        Land = false;
        landing->SetLocalPosition(Vector3::zero);
        landing->SetLocalRotation(Quaternion::identity);
    }

    const float maxRoll = player->Wheelie() ? maxRollAngleWilly : maxRollAngle;
    m_roll = Mathf::Lerp(m_roll, -maxRoll * player->Steer(), rollDamp * dt);
    m_time += levitateSpeed * dt;

    const PlayerNavMesh* ground = player->GetPlayerNavMesh();
    const bool flying = ground && ground->IsFlying();
    float target = 0.0f, damp = pitchDampDefault;
    if (flying && !player->IsFinishJump) {
        target = -startRotationJump;
        damp = pitchDampStart;
    } else if (flying) {
        target = finishRotationJump;
        damp = pitchDampFinish;
    }
    m_pitch = Mathf::Lerp(m_pitch, target, damp * dt);
    if (!flying) m->SetLocalPosition(Vector3::up * levitateAmplitude * std::sin(m_time));
    m->SetLocalEulerAngles({m_pitch, 0.0f, m_roll});
    SpinWheels(dt);
}

float PlayerModelControl::LandLength() const {
    float length = 0.0f;
    for (const AnimationCurve* c : {&landCurvePitch, &landCurveY, &landCurveRoll})
        if (!c->keys().empty()) length = std::max(length, c->keys().back().time);
    return length;
}

void PlayerModelControl::SpinWheels(float dt) {
    const Player* player = m_player.Get();
    const float speed = player ? player->Speed() : 0.0f;
    if (speed <= 0.0f) return;
    for (const Wheel& w : wheels) {
        Transform* t = w.transform.Get();
        if (!t || w.radius <= 0.0f) continue;
        const float step = std::min(speed / w.radius * dt * Mathf::Rad2Deg, MAX_WHEEL_STEP);
        t->SetLocalRotation(t->localRotation() * Quaternion::AngleAxis(step, Vector3::right));
    }
}

void PlayerModelControl::OnDestroy() {
    Transform* m = model.Get();
    if (m && m_dead && m->parent() != transform()) Object::Destroy(m->gameObject());
}

// ---- blinking ----

void PlayerModelControl::SetBlinkOn(bool on) {
    // One rhythm at a time: a second invulnerability while blinking keeps the running rhythm, which ends
    // with the first window that closes.
    const bool was = m_blinkOn;
    m_blinkOn = on;
    if (on) {
        if (was) return;
        if (IRiderBonus* bonus = m_bonus.Get()) bonus->SetBonusEnabled(false);
        StopRoutine(m_blink);
        if (gameObject()->activeInHierarchy()) m_blink = StartRoutine(Blink());
    } else {
        StopRoutine(m_blink);
        ShowModel(true);
        if (IRiderBonus* bonus = m_bonus.Get()) bonus->SetBonusEnabled(true);
    }
}

Routine PlayerModelControl::Blink() {
    bool shown = true;
    for (;;) {
        co_await WaitForSeconds(frecuencyBlink);
        if (!m_blinkOn) co_return; // ended while waiting: it ended showing
        shown = !shown;
        ShowModel(shown);
    }
}

void PlayerModelControl::ShowModel(bool on) {
    for (const Ref<MeshRenderer>& r : m_renderers)
        if (MeshRenderer* renderer = r.Get()) renderer->SetEnabled(on);
}

// ---- death and return ----

void PlayerModelControl::PlayerDied() {
    Transform* m = model.Get();
    if (!m || m_dead) return;
    m_dead = true;
    m->SetParent(nullptr, true);
    GameObject* go = m->gameObject();
    auto* body = go->AddComponent<Rigidbody>();
    body->SetMass(deathMass);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(deathBoxSize);
    box->SetCenter(deathBoxCenter);
    // The rider's bones fly off on their own: they start inside the box and must not be shoved out of it.
    for (Collider* c : go->GetComponentsInChildren<Collider>(true))
        if (c != box) Physics::IgnoreCollision(*box, *c);
    auto* rest = go->AddComponent<ModelRest>();
    m_rest.subscription = rest->onRest.Subscribe([this] { CameToRest(); });
    if (PlayerShadow* shadow = m_shadow.Get()) shadow->SetShadowActive(false);

    const Transform* rider = transform();
    const float r = Random::Range(-1.0f, 1.0f);
    const Vector3 origin =
        rider->position() - Vector3::up * DEATH_BELOW - rider->forward() * DEATH_BEHIND - rider->right() * r;
    body->AddExplosionForce(DEATH_FORCE, origin, DEATH_RADIUS);
}

void PlayerModelControl::CameToRest() {
    Transform* m = model.Get();
    if (!m) return;
    if (auto* effects = GetComponent<PlayerParticles>())
        if (GameObject* fx = effects->CallActionObject(PlayerParticlesActions::MotorcycleExploit, false))
            fx->transform()->SetPosition(m->position());
    ShowModel(false);
}

void PlayerModelControl::Resurrect() {
    Transform* m = model.Get();
    if (!m) return;
    // The death's additions stop now, not at the end of the frame: the detector must not hide the revived
    // model, and a body still in the physics world would carry it off for one more step.
    m_rest.subscription.Reset();
    GameObject* go = m->gameObject();
    for (Component* added : std::initializer_list<Component*>{
             go->GetComponent<ModelRest>(), go->GetComponent<BoxCollider>(), go->GetComponent<Rigidbody>()})
        if (added) {
            added->SetEnabled(false);
            Object::Destroy(added);
        }
    m->SetParent(transform(), false);
    m->SetLocalPosition(Vector3::zero);
    m->SetLocalRotation(Quaternion::identity);
    m_dead = false;
    ShowModel(true);
    if (PlayerShadow* shadow = m_shadow.Get()) shadow->SetShadowActive(true);
}

} // namespace zorbel
