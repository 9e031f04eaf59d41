#include "items/CoinItem.h"

#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "items/AnimatedObject.h"
#include "rider/Player.h"

namespace zorbel {

const Vector3 CoinItem::UP = Vector3::up;
const Vector3 CoinItem::ZERO = Vector3::zero;

void CoinItem::Reset() {
    GameItem::Reset();
}

void CoinItem::Awake() {
    m_animatedObject = GetComponentInChildren<AnimatedObject>(true);
    if (AnimatedObject* animated = m_animatedObject.Get()) {
        Keep(animated->onInvisible.Subscribe(Delegate<>::From<&CoinItem::OnInvisible>(this)));
        Keep(animated->onVisible.Subscribe(Delegate<>::From<&CoinItem::OnVisible>(this)));
    }
}

void CoinItem::Start() {
    // Coins of a pack live on their own, so one leaving does not move the others.
    transform()->SetParent(nullptr, true);
    // Packs made in view are reported seen before their coins start, and not again while they stay in
    // sight: such a coin keeps its step.
    SetEnabled(m_inView);
}

void CoinItem::OnVisible() {
    m_inView = true;
    SetEnabled(true);
}

void CoinItem::OnInvisible() {
    m_inView = false;
    if (m_isAnimated) {
        gameObject()->SetActive(false);
        m_isAnimated = false;
    }
    SetEnabled(false);
}

void CoinItem::SetIsAnimated(bool value) {
    if (!value) {
        m_isAnimated = false;
        return;
    }
    Collect(Player::instance ? Player::instance->transform() : nullptr);
}

void CoinItem::Collect(Transform* rider) {
    // A second take during the flight is ignored, so the first start point and timer stand.
    if (m_isAnimated) return;
    m_playerTransform = rider;
    // Held in the rider's frame, so Update can carry the coin along as the rider moves and turns.
    if (rider) m_position = rider->InverseTransformPoint(transform()->position());
    m_flight = StartRoutine(FlyAway());
    m_isAnimated = true;
}

Routine CoinItem::FlyAway() {
    co_await WaitForSeconds(FLY_SECONDS);
    SwitchOffCoin();
}

void CoinItem::SwitchOffCoin() {
    gameObject()->SetActive(false);
    m_isAnimated = false;
    SetEnabled(false);
}

void CoinItem::Update() {
    if (!Game::isPlaying() || !m_isAnimated) return;
    Transform* rider = m_playerTransform.Get();
    if (!rider) return;
    const float dt = Time::deltaTime();
    m_position += UP * dt * speed;
    transform()->SetPositionAndRotation(rider->TransformPoint(m_position), rider->rotation());
    transform()->SetLocalScale(Vector3::Lerp(transform()->localScale(), ZERO, dt * 10.0f));
}

} // namespace zorbel
