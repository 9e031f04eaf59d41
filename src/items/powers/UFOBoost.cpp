#include "items/powers/UFOBoost.h"

#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/audio/AudioEvents.h"
#include "items/powers/BoostManager.h"
#include "items/powers/UFO.h"
#include "items/powers/UFOProjectile.h"
#include "rider/Player.h"
#include "traffic/Enemy.h"
#include "traffic/EnemyDie.h"

namespace zorbel {

UFOProjectile* UFOBoost::projectileInstance() const {
    return m_projectile.Get();
}

void UFOBoost::Awake() {
    MakeInstances();
    Boost::Awake();
}

void UFOBoost::MakeInstances() {
    m_projectile = nullptr;
    m_OFUObject = nullptr;
    m_ofu = nullptr;
    if (projectile) {
        GameObject* go = GameObject::Instantiate(*projectile);
        go->SetActive(false);
        m_projectile = go->GetComponentInChildren<UFOProjectile>(true);
        if (UFOProjectile* p = m_projectile.Get()) p->boost = this;
    }
    if (ufo) {
        GameObject* go = GameObject::Instantiate(*ufo);
        go->SetActive(false);
        m_OFUObject = go;
        m_ofu = go->GetComponentInChildren<UFO>(true);
    }
}

void UFOBoost::OnEnable() {
    // A new scene took the last instances with it.
    if (!m_projectile) MakeInstances();
    UFOProjectile* shot = m_projectile.Get();
    // Nothing to launch from or into: end at once rather than stay "running" and block every other power.
    if (!shot || !Game::isPlaying() || !Player::instance) {
        if (!shot) Log::Warning("UFOBoost: no projectile to launch");
        SetEnabled(false);
        return;
    }
    shot->gameObject()->SetActive(true);
    // The power's own clock, not the projectile's: it keeps running if a new scene takes the projectile.
    if (!shot->flying()) {
        SetEnabled(false);
        return;
    }
    m_launchRoutine = StartRoutine(ClearAfter(UFOProjectile::LIFETIME));
    PostAudio(audioStart);
}

void UFOBoost::Abduction(Enemy& vehicle) {
    if (!enabled()) return;
    m_enemyTransform = vehicle.transform();
    m_enemyDie = vehicle.GetComponent<EnemyDie>();
    m_modelTransform = vehicle.transform()->childCount() > 0 ? vehicle.transform()->GetChild(0) : nullptr;
    if (GameObject* saucer = m_OFUObject.Get()) {
        saucer->SetActive(true);
        saucer->transform()->SetParent(vehicle.transform(), false);
        if (Transform* model = m_modelTransform.Get(); model && m_ofu && m_ofu->reference)
            model->SetParent(m_ofu->reference.Get(), false);
    }
    if (EnemyDie* die = m_enemyDie.Get()) die->OnAbductionStart();
    if (GameObject* saucer = m_OFUObject.Get()) {
        AudioEvents::Post(audioLoop, saucer);
        AudioEvents::Post(audioAbduction, saucer);
    }
    StopRoutine(m_launchRoutine); // the abduction sets the end now
    StartRoutine(ClearAfter(animDuration));
}

Routine UFOBoost::ClearAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    Clear();
}

void UFOBoost::Clear() {
    GiveModelBack();
    SetEnabled(false);
}

void UFOBoost::GiveModelBack() {
    Transform* model = m_modelTransform.Get();
    if (!model) return;
    if (Transform* vehicle = m_enemyTransform.Get()) model->SetParent(vehicle, false);
    m_modelTransform = nullptr;
    if (EnemyDie* die = m_enemyDie.Get()) {
        const bool counts = !die->IsDie;
        die->OnAbductionEnd();
        if (counts && BoostManager::instance) BoostManager::instance->CountDestroyed();
    }
}

void UFOBoost::OnDisable() {
    Boost::OnDisable();
    if (GameObject* saucer = m_OFUObject.Get()) AudioEvents::Stop(audioLoop, saucer);
    // Ended early in the middle of an abduction: the vehicle still gets its model back.
    GiveModelBack();
    m_modelTransform = nullptr;
    m_enemyTransform = nullptr;
    m_enemyDie = nullptr;
    if (UFOProjectile* shot = m_projectile.Get()) shot->gameObject()->SetActive(false);
    if (GameObject* saucer = m_OFUObject.Get()) {
        // Off the vehicle, so the saucer isn't pooled or destroyed with it.
        saucer->transform()->SetParent(nullptr, false);
        saucer->SetActive(false);
    }
}

} // namespace zorbel
