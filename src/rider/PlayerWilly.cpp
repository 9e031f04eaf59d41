/*
 * Keeps the wheelie's lift as one number that SetWheelie seeds, Update moves each frame and
 * SetBrake zeroes. End and Fall bring the wheelie down through the rider control and differ only
 * in the animation they play. Both find the sibling parts themselves if Start has not run yet.
 */
#include "rider/PlayerWilly.h"

#include "engine/Time.h"

namespace zorbel {

void PlayerWilly::FindParts() {
    m_partsFound = true;
    m_rider.Find(gameObject());
    m_animation.Find(gameObject());
}

void PlayerWilly::SetWheelie(bool value) {
    if (value) m_magnitude = magnitude;
}

void PlayerWilly::SetBrake(bool) {
    m_magnitude = 0.0f;
}

void PlayerWilly::End() {
    if (!m_partsFound) FindParts();
    IRiderControl* rider = m_rider.Get();
    if (!rider || !rider->Wheelie()) return;
    rider->SetWheelie(false);
    if (IRiderAnimation* animation = m_animation.Get()) animation->WillyEnd();
}

void PlayerWilly::Fall() {
    if (!m_partsFound) FindParts();
    IRiderControl* rider = m_rider.Get();
    if (!rider || !rider->Wheelie()) return;
    rider->SetWheelie(false);
    if (IRiderAnimation* animation = m_animation.Get()) animation->WillyFall();
}

void PlayerWilly::Start() {
    FindParts();
}

void PlayerWilly::Update() {
    // Runs whatever the game state: the lift is only read while a race runs.
    const IRiderControl* rider = m_rider.Get();
    // The rider's wheelie flag decides: without it, a lift just seeded by SetWheelie is cleared
    // here.
    if (!rider || !rider->Wheelie()) {
        m_magnitude = 0.0f;
        return;
    }
    const float dt = Time::deltaTime();
    if (rider->Accelerate())
        m_magnitude += dampUp * dt;
    else
        m_magnitude -= dampDown * dt;
}

} // namespace zorbel
