/*
 * Hands its cues to MusicManager's static calls, which do nothing without a manager.
 */
#include "audio/PlayMusicEvent.h"

namespace zorbel {

void PlayMusicEvent::Start() {
    MusicManager::StopMusic();
}

void PlayMusicEvent::Play() {
    MusicManager::PlayEvent(musicEvent);
}

} // namespace zorbel
