/*
 * Sets the animator's speed to 1 or 0 each frame by Game::isPlaying, while a routine begun in
 * Start deactivates the object after DURATION seconds.
 */
#include "hud/CountDownTime.h"

#include "core/Game.h"
#include "engine/GameObject.h"

namespace zorbel {

void CountDownTime::Awake() {
    m_animator = GetComponent<Animator>();
}

void CountDownTime::Start() {
    StartRoutine(SwitchOff());
}

void CountDownTime::Update() {
    if (Animator* animator = m_animator.Get()) animator->SetSpeed(Game::isPlaying() ? 1.0f : 0.0f);
}

Routine CountDownTime::SwitchOff() {
    co_await WaitForSeconds(DURATION);
    gameObject()->SetActive(false);
}

} // namespace zorbel
