/*
 * Silences any running menu music at the first Start and waits for PlayMusic; later Starts trigger
 * the animator, when one is set, and play at once.
 */
#include "audio/HomeAudioManager.h"

#include "audio/MusicManager.h"
#include "engine/animation/Animator.h"

namespace zorbel {

void HomeAudioManager::PlayMusic() {
    MusicManager::PlayEvent(MusicManager::MusicEvents::Menu);
}

void HomeAudioManager::Start() {
    if (!s_visited) {
        s_visited = true;
        MusicManager::StopMusic();
        return;
    }
    if (Animator* a = animator.Get()) a->SetTrigger("enable");
    PlayMusic();
}

} // namespace zorbel
