/*
 * Turns an object by how far the pointer moved in the latest drag event, easing the turn up during
 * the drag and down after release.
 */
#include "menus/levelmap/CustomDrag.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioEvents.h"
#include "engine/ui/PointerEventData.h"

namespace zorbel {

void CustomDrag::OnBeginDrag(PointerEventData&) {
    AudioEvents::Post(dragSound, gameObject());
}

void CustomDrag::OnDrag(PointerEventData& eventData) {
    m_newRotation = eventData.delta;
}

void CustomDrag::OnEndDrag(PointerEventData&) {
    m_newRotation = Vector2::zero;
    AudioEvents::Stop(dragSound, gameObject());
}

void CustomDrag::Update() {
    // At 60 frames a second, a damp of 6 closes a tenth of the gap each frame.
    m_rotation = Vector2::Lerp(m_rotation, m_newRotation, damp * Time::deltaTime());
    if (m_rotation.y != 0.0f) transform()->Rotate(Vector3(0.0f, 0.0f, m_rotation.y));
}

} // namespace zorbel
