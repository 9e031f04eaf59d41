/*
 * Turns held arrows into one steer value. Each arrow's Update moves the shared s_steer, towards
 * its own side while it is pressed or back to 0 when no arrow is held, then passes the result to
 * the rider if it differs.
 */
#include "controls/ArrowButton.h"

#include <algorithm>

#include "controls/ControlTarget.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "rider/Player.h"

namespace zorbel {

bool ArrowButton::IsInstacePressed() {
    const std::vector<ArrowButton*>& all = *s_instances;
    return std::any_of(all.begin(), all.end(),
                       [](const ArrowButton* b) { return b->IsPressed() || b->deviceHeld(); });
}

void ArrowButton::Awake() {
    UI::GameButton::Awake();
    s_instances->push_back(this);
}

// The list holds raw pointers that IsInstacePressed follows, so an arrow must leave it before it
// is gone.
void ArrowButton::OnDestroy() {
    std::erase(*s_instances, this);
}

void ArrowButton::Update() {
    UI::GameButton::Update();
    const float dt = Time::deltaTime();
    float steer = s_steer;
    if (m_press) {
        const float side = direction == Direction::Left ? -1.0f : 1.0f;
        // Half a second into a hold on the left arrow, the target is -(0.7 + 0.3 * 0.5) = -0.85.
        const float target = side * Mathf::Lerp(START_STEER, FULL_STEER, m_damp);
        steer = Mathf::Lerp(steer, target, HOLD_RATE * dt);
        m_damp += dt;
    } else if (!IsInstacePressed()) {
        // Skipped while another arrow is held, so a released one does not pull the steer back
        // against it.
        m_damp = 0.0f;
        steer = Mathf::Lerp(steer, 0.0f, RETURN_RATE * dt);
    }
    s_steer = steer;
    if (Player* rider = ControlTarget::Rider(); rider && rider->Steer() != steer) rider->SetSteer(steer);
}

void ArrowButton::OnDisable() {
    UI::GameButton::OnDisable();
    m_damp = 0.0f;
    // Arrows that go away while none is held take the shared steer back to the centre.
    if (!IsInstacePressed()) s_steer = 0.0f;
}

} // namespace zorbel
