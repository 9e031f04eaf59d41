#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/RectTransform.h"

namespace zorbel {

/// A scroll view: dragging moves the content inside the viewport, a flick keeps it gliding (inertia), and
/// the content never leaves the viewport uncovered (clamped).
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    /// The fraction of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;

    RectTransform* content() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = Ref<RectTransform>(content); }
    /// The visible window (this object's rectangle when not set).
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = Ref<RectTransform>(viewport); }

    /// Screen pixels per second.
    const Vector2& velocity() const { return m_velocity; }
    void SetVelocity(const Vector2& v) { m_velocity = v; }
    /// Moves the content by screen pixels, clamped.
    void ScrollBy(const Vector2& pixels);
    /// Pulls the content back inside its limits; returns how far it moved, in pixels.
    Vector2 Clamp();
    /// Scrolls the least that brings a screen rectangle (a control in the content that took the focus)
    /// inside the viewport, and stops any glide.
    void ScrollToShow(const Rect& screenRect);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;

private:
    void MoveContent(const Vector2& pixels);

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    Vector2 m_velocity;
    bool m_dragging = false;
    int m_dragPointer = 0;
};

} // namespace zorbel
