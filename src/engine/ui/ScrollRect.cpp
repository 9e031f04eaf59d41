/*
 * Scrolls by changing the content's anchored position, with the limits worked out in screen
 * pixels. Dragging, gliding and ScrollBy first move the content freely through MoveContent, then
 * call Clamp, which compares the two screen rectangles and pulls the content back. The correction
 * Clamp returns also shapes the velocity: a drag adds it to the pointer's movement, and a glide
 * stops on the corrected axis. One pointer owns a drag at a time, and LateUpdate does nothing
 * while it lasts.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace zorbel {

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = m_viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::MoveContent(const Vector2& pixels) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    // Pixels to the units of the content's parent.
    const Transform* parent = content->transform()->parent();
    const RectTransform* parentRect = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    // Without a parent rectangle the identity placement applies, so a pixel counts as one unit.
    // Under a parent scale of 2, 10 pixels become 5 units; a zero scale cannot be divided by, so
    // nothing moves.
    const Affine2 toScreen = parentRect ? parentRect->localToScreen() : Affine2{};
    if (toScreen.sx == 0.0f || toScreen.sy == 0.0f) return;
    const Vector2 d{horizontal ? pixels.x / toScreen.sx : 0.0f, vertical ? pixels.y / toScreen.sy : 0.0f};
    if (d.x != 0.0f || d.y != 0.0f) content->SetAnchoredPosition(content->anchoredPosition() + d);
}

Vector2 ScrollRect::Clamp() {
    RectTransform* content = m_content.Get();
    RectTransform* view = viewport();
    if (!content || !view) return Vector2();
    const Rect c = content->screenRect();
    const Rect v = view->screenRect();
    Vector2 fix;
    // Smaller than the view: pinned to the left / top; larger: no gap at either end.
    if (c.width <= v.width)
        fix.x = v.x - c.x;
    else if (c.x > v.x)
        fix.x = v.x - c.x;
    else if (c.xMax() < v.xMax())
        fix.x = v.xMax() - c.xMax();
    // Here y grows upwards. With a view from 0 to 100 and content from 20 to 320, the top is
    // covered but 20 pixels are bare at the bottom, so fix.y = 0 - 20 = -20.
    if (c.height <= v.height)
        fix.y = v.yMax() - c.yMax();
    else if (c.yMax() < v.yMax())
        fix.y = v.yMax() - c.yMax();
    else if (c.y > v.y)
        fix.y = v.y - c.y;
    if (!horizontal) fix.x = 0.0f;
    if (!vertical) fix.y = 0.0f;
    if (std::fabs(fix.x) > 1e-3f || std::fabs(fix.y) > 1e-3f) MoveContent(fix);
    return fix;
}

void ScrollRect::ScrollBy(const Vector2& pixels) {
    MoveContent(pixels);
    Clamp();
}

void ScrollRect::ScrollToShow(const Rect& r) {
    const RectTransform* view = viewport();
    if (!view) return;
    const Rect v = view->screenRect();
    Vector2 d;
    // Wider or taller than the view: its left or top edge shows.
    if (r.x < v.x || r.width > v.width)
        d.x = v.x - r.x;
    else if (r.xMax() > v.xMax())
        d.x = v.xMax() - r.xMax();
    if (r.yMax() > v.yMax() || r.height > v.height)
        d.y = v.yMax() - r.yMax();
    else if (r.y < v.y)
        d.y = v.y - r.y;
    // Cleared even when the rectangle already shows, or a running glide could carry it out of view
    // again.
    m_velocity = Vector2();
    if (d.x != 0.0f || d.y != 0.0f) ScrollBy(d);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (m_dragging) return;
    m_dragging = true;
    m_dragPointer = eventData.pointerId;
    m_velocity = Vector2();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_dragging || eventData.pointerId != m_dragPointer) return;
    MoveContent(eventData.delta);
    const Vector2 fix = Clamp();
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0.0f) {
        const Vector2 moved = eventData.delta + fix;
        const Vector2 speed{moved.x / dt, moved.y / dt};
        // Smooths the speed over several frames: at dt = 0.016 the newest sample weighs 0.16, so
        // one uneven frame changes the flick little. From 0.1 seconds on, the sample replaces the
        // old velocity entirely.
        const float k = std::fmin(1.0f, dt * 10.0f);
        m_velocity = m_velocity + (speed - m_velocity) * k;
    }
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.pointerId != m_dragPointer) return;
    m_dragging = false;
    if (!inertia) m_velocity = Vector2();
}

void ScrollRect::LateUpdate() {
    if (m_dragging || (m_velocity.x == 0.0f && m_velocity.y == 0.0f)) return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0.0f) return;
    const Vector2 fix = [&] {
        MoveContent(m_velocity * dt);
        return Clamp();
    }();
    // The power makes the slowdown independent of the frame rate: two steps of half a second
    // multiply to the same factor as one whole second.
    m_velocity *= std::pow(decelerationRate, dt);
    if (fix.x != 0.0f) m_velocity.x = 0.0f; // stopped by an end
    if (fix.y != 0.0f) m_velocity.y = 0.0f;
    // Exponential decay only creeps towards zero, so below one pixel per second the glide is ended
    // outright and the early return above takes over.
    if (m_velocity.sqrMagnitude() < 1.0f) m_velocity = Vector2();
}

} // namespace zorbel
