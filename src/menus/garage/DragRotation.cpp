/*
 * Turns pointer events into an angle and a tap event. A press is taken for a tap, the start of a
 * drag withdraws that, and a click raises onBuy only if it still holds.
 */
#include "menus/garage/DragRotation.h"

namespace zorbel {

void DragRotation::OnPointerDown(PointerEventData&) {
    m_isOnBuy = true;
    onDragEnable = true;
}

void DragRotation::OnPointerUp(PointerEventData&) {
    onDragEnable = false;
}

void DragRotation::OnBeginDrag(PointerEventData&) {
    m_isOnBuy = false;
    onDragEnable = true;
}

// At sensitivity 1, a drag 10 pixels to the right lowers the angle by 10, and the angle is not
// wrapped.
void DragRotation::OnDrag(PointerEventData& eventData) {
    // Dragging right turns the motorcycle's front toward the finger.
    angle += -eventData.delta.x * sensitivity;
}

void DragRotation::OnEndDrag(PointerEventData&) {
    onDragEnable = false;
}

void DragRotation::OnPointerClick(PointerEventData&) {
    if (m_isOnBuy) onBuy.Invoke();
}

} // namespace zorbel
