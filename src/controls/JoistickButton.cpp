/*
 * Turns a sideways drag into steering. OnDrag moves the button image and Update reads its place
 * back each frame, so the image itself holds the input between pointer events. Awake must run
 * first: the position it stores is the zero for both moving and reading. Ending the drag or
 * disabling the button puts the image back there.
 */
#include "controls/JoistickButton.h"

#include "controls/ControlTarget.h"
#include "controls/TiltSteering.h"
#include "engine/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "progress/GamePrefs.h"
#include "rider/Player.h"

namespace zorbel {

namespace {
RectTransform* RectOf(Component* c) {
    return c ? c->GetComponent<RectTransform>() : nullptr;
}
} // namespace

void JoistickButton::Awake() {
    UI::GameButton::Awake();
    if (RectTransform* knob = RectOf(buttonImage.Get())) m_position = knob->anchoredPosition();
}

float JoistickButton::HalfWidth() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect ? rect->rect().width * 0.5f : 0.0f;
}

// Offset from rest over half the width: 50 units right on a 200-wide button gives 0.5. A missing
// image or zero width gives 0, which also avoids dividing by zero.
float JoistickButton::knob() const {
    const RectTransform* knob = RectOf(buttonImage.Get());
    const float half = HalfWidth();
    return knob && half > 0.0f ? Mathf::Clamp((knob->anchoredPosition().x - m_position.x) / half, -1.0f, 1.0f)
                               : 0.0f;
}

void JoistickButton::OnBeginDrag(PointerEventData&) {
    m_dragging = true;
    if (Image* image = buttonImage.Get()) image->SetAlpha(0.5f);
}

void JoistickButton::Release() {
    // Leaving the stick's rectangle releases the button (and lights the knob up again), not the drag.
    if (Image* image = buttonImage.Get(); image && m_dragging) image->SetAlpha(0.5f);
}

void JoistickButton::OnDrag(PointerEventData& eventData) {
    const RectTransform* rect = GetComponent<RectTransform>();
    RectTransform* knob = RectOf(buttonImage.Get());
    if (!rect || !knob) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position, local)) return;
    const float half = HalfWidth();
    // Measured from the rectangle's centre, wherever its origin lies: with x 0 and width 200, a
    // local x of 150 becomes 50.
    const float x = Mathf::Clamp(local.x - (rect->rect().x + rect->rect().width * 0.5f), -half, half);
    knob->SetAnchoredPosition({m_position.x + x, m_position.y});
}

void JoistickButton::Rest() {
    m_dragging = false;
    if (RectTransform* knob = RectOf(buttonImage.Get())) knob->SetAnchoredPosition(m_position);
    if (Image* image = buttonImage.Get()) image->SetAlpha(1.0f);
}

void JoistickButton::OnEndDrag(PointerEventData&) {
    Rest();
}

void JoistickButton::OnDisable() {
    UI::GameButton::OnDisable();
    Rest(); // a drag that the page's going cut short ends at rest
}

void JoistickButton::Update() {
    UI::GameButton::Update();
    Player* rider = ControlTarget::Rider();
    if (!rider) return;
    // With the default curve and sensitivity 3, a knob at 0.1 steers 0.25, and one at 0.5 gives
    // 1.75, held to 1.
    const float steer = TiltSteering::Steer(curve.Evaluate(knob()), GamePrefs::Sensibility());
    if (steer != rider->Steer()) rider->SetSteer(steer);
}

} // namespace zorbel
