/*
 * Passes rider state to the animator by two routes: Update polls the continuous values each frame,
 * while the setters push switches and triggers as they are called. SetBrake, SetSpecial and
 * WillyFall record their flag even without an animator, and Update reads the brake and fall flags
 * to work out its two amounts.
 */
#include "rider/PlayerAnimator.h"

#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "rider/Player.h"
#include "rider/PlayerWilly.h"

namespace zorbel {

void PlayerAnimator::Start() {
    m_player = GetComponentInParent<Player>();
}

void PlayerAnimator::Update() {
    Animator* a = animator.Get();
    if (!a) return;
    // Hashed once: these four are set every frame.
    static const int steer = Animator::StringToHash(STEER), speed = Animator::StringToHash(SPEED),
                     willyAmount = Animator::StringToHash(WILLY_AMOUNT),
                     brakeAmount = Animator::StringToHash(BRAKE_AMOUNT);
    const Player* player = m_player.Get();
    a->SetFloat(steer, Input::acceleration().x);
    a->SetFloat(speed, player && Game::isPlaying() ? player->Speed() : 0.0f);
    const PlayerWilly* willy = player ? player->GetPlayerWheelie() : nullptr;
    // After a fall the amount stays pinned at 1, whatever the wheelie's magnitude, until
    // SetWheelie starts a new wheelie.
    a->SetFloat(willyAmount, m_willyFall ? 1.0f : (willy ? willy->Magnitude() : 0.0f));
    // Grows without a cap while the brake is held: at the default brakeDamp of 2, half a second
    // gives 1.0.
    m_brakeAmount = m_brakeLastValue ? m_brakeAmount + brakeDamp * Time::deltaTime() : 0.0f;
    a->SetFloat(brakeAmount, m_brakeAmount);
}

void PlayerAnimator::SetWheelie(bool value) {
    Animator* a = animator.Get();
    if (!a) return;
    // The graph's own bool serves as the previous value, so repeated true calls start only one
    // wheelie. End and fall triggers left from the last one are reset before the new start is
    // raised.
    if (value && !a->GetBool(WILLY)) {
        a->ResetTrigger(WILLY_END);
        a->ResetTrigger(WILLY_FALL);
        m_willyFall = false;
        a->SetFloat(WILLY_AMOUNT, WILLY_START_AMOUNT);
        a->SetTrigger(WILLY_START);
    }
    a->SetBool(WILLY, value);
}

void PlayerAnimator::SetSpecial(bool value) {
    Animator* a = animator.Get();
    if (a) {
        a->SetBool(SPECIAL, value);
        if (value && !m_special) a->SetTrigger(SPECIAL_START);
    }
    m_special = value;
}

void PlayerAnimator::SetBrake(bool value) {
    Animator* a = animator.Get();
    if (a) {
        if (value && !m_brakeLastValue) a->SetTrigger(BRAKE);
        a->SetBool(BRAKE_BUTTON, value);
    }
    m_brakeLastValue = value;
}

void PlayerAnimator::WillyFall() {
    m_willyFall = true;
    if (Animator* a = animator.Get()) {
        a->SetTrigger(WILLY_FALL);
        a->SetFloat(WILLY_AMOUNT, 1.0f);
    }
}

void PlayerAnimator::WillyEnd() {
    if (Animator* a = animator.Get()) a->SetTrigger(WILLY_END);
}

void PlayerAnimator::SetBoostOn(bool on) {
    if (Animator* a = animator.Get()) a->SetBool(BOOST, on);
}

} // namespace zorbel
