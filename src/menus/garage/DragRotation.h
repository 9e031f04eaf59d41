#pragma once

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace zorbel {

/// The touch surface over the stand: a finger dragged across it turns the motorcycle, a tap raises onBuy.
class DragRotation : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerClickHandler {
public:
    /// A touch that began and ended without a drag.
    Event<> onBuy;
    /// A finger is down on the surface, or dragging.
    bool onDragEnable = false;
    /// Degrees the drags have turned, all gestures together; the stand turns by its change.
    float angle = 0.0f;
    /// Degrees per screen pixel dragged.
    float sensitivity = 1.0f;

    /// The touch under way is still a tap.
    bool isOnBuy() const { return m_isOnBuy; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    bool m_isOnBuy = true;
};

} // namespace zorbel
