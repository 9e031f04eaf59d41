/*
 * Sends the five pointer callbacks through one Post, which skips empty names and picks the object
 * the sound is posted on.
 */
#include "audio/UIAudioEvent.h"

#include "audio/AudioManager.h"
#include "engine/audio/AudioEvents.h"

namespace zorbel {

void UIAudioEvent::Post(const std::string& event) {
    if (event.empty()) return;
    AudioManager* manager = AudioManager::instnace;
    // Without an audio manager the event is still posted, with no object.
    AudioEvents::Post(event, manager ? manager->gameObject() : nullptr);
}

void UIAudioEvent::OnPointerClick(PointerEventData&) {
    Post(onPointerClick);
}
void UIAudioEvent::OnPointerEnter(PointerEventData&) {
    Post(onPointerEnter);
}
void UIAudioEvent::OnPointerExit(PointerEventData&) {
    Post(onPointerExit);
}
void UIAudioEvent::OnPointerDown(PointerEventData&) {
    Post(onPointerDown);
}
void UIAudioEvent::OnPointerUp(PointerEventData&) {
    Post(onPointerUp);
}

} // namespace zorbel
