/*
 * Holds a value between two limits and shows it through the anchors of a fill and a handle.
 * Pointer input, direction moves, range changes and both public setters end in Set, which limits
 * the value, refreshes the visuals and then notifies if asked. Pointer input reverses the mapping
 * of the visuals: a screen point becomes a local point on the track, then a fraction, then a
 * value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

namespace zorbel {

void Slider::SetRange(float min, float max) {
    m_min = std::min(min, max);
    m_max = std::max(min, max);
    // Refits the old value to the new limits: a value of 8 becomes 5 when the range shrinks to
    // 0..5, and listeners are told.
    Set(m_value, true);
}

float Slider::normalizedValue() const {
    return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0.0f;
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    // NaN would pass through std::clamp, so non-finite input becomes the minimum, positive
    // infinity included.
    float v = std::isfinite(value) ? std::clamp(value, m_min, m_max) : m_min;
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != m_value;
    m_value = v;
    // Needed even when the value stays the same, since SetRange can move its fraction: 5 is at 0.5
    // in 0..10 but at 0.25 in 0..20.
    UpdateVisuals();
    // Comes last, so listeners find the new value stored and the rectangles already moved.
    if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::SetFillRect(RectTransform* fill) {
    m_fill = Ref<RectTransform>(fill);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    m_handle = Ref<RectTransform>(handle);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool horizontal = direction == Direction::LeftToRight;
    if (RectTransform* fill = m_fill.Get()) {
        fill->SetAnchors(Vector2(0, 0), horizontal ? Vector2(n, 1) : Vector2(1, n));
    }
    if (RectTransform* handle = m_handle.Get()) {
        // Both anchors share n along the sliding axis, so the handle keeps its own length there
        // while its anchors span the track crosswise.
        handle->SetAnchors(horizontal ? Vector2(n, 0) : Vector2(0, n),
                           horizontal ? Vector2(n, 1) : Vector2(1, n));
        handle->SetAnchoredPosition(Vector2(0, 0));
    }
}

void Slider::FromPointer(const PointerEventData& eventData) {
    if (!IsInteractable()) return;
    // The handle's parent is the track it slides along; without one, the slider's own rectangle.
    const RectTransform* track = GetComponent<RectTransform>();
    if (const RectTransform* handle = m_handle.Get())
        if (const Transform* parent = handle->transform()->parent())
            if (const auto* rt = parent->gameObject()->GetComponent<RectTransform>()) track = rt;
    if (!track) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position, local)) return;
    const Rect r = track->rect();
    // Local coordinates start at the track's pivot, so r.x must be taken off: with r.x = -100 and
    // a width of 200, local.x = 50 gives 150 / 200 = 0.75.
    const float n = direction == Direction::LeftToRight ? (r.width > 0 ? (local.x - r.x) / r.width : 0.0f)
                                                        : (r.height > 0 ? (local.y - r.y) / r.height : 0.0f);
    SetValue(m_min + Mathf::Clamp01(n) * (m_max - m_min));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    FromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    FromPointer(eventData);
}

bool Slider::OnMove(MoveDirection d) {
    const bool horizontal = direction == Direction::LeftToRight;
    float sign = 0.0f;
    if (horizontal && (d == MoveDirection::Left || d == MoveDirection::Right))
        sign = d == MoveDirection::Right ? 1.0f : -1.0f;
    if (!horizontal && (d == MoveDirection::Down || d == MoveDirection::Up))
        sign = d == MoveDirection::Up ? 1.0f : -1.0f;
    if (sign == 0.0f) return false;
    // A range of 0..50 moves by 5 per step. A move along the axis returns true even if the value
    // cannot change.
    if (IsInteractable()) SetValue(m_value + sign * (wholeNumbers ? 1.0f : (m_max - m_min) * 0.1f));
    return true;
}

} // namespace zorbel
