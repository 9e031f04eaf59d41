/*
 * Runs the menu music through one AudioSource. Play picks the event's Music and calls NextClip,
 * which starts the ChangeClip routine; that fades the old clip out where asked and ends in
 * SetClip, which starts the new one. Update watches the position and calls NextClip again for a
 * music of several clips. The current music, clip index and fade flag carry the state between
 * these steps, and m_change holds the one change under way.
 */
#include "audio/MusicManager.h"

#include "audio/MusicInLevel.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

namespace zorbel {

void MusicManager::Awake() {
    if (MusicManager* existing = instance; existing && existing != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
    AudioSource* source = gameObject()->AddComponent<AudioSource>();
    source->loop = true;
    source->playOnAwake = false;
    source->outputAudioMixerGroup = menuMusic.mixer;
    m_audioSource = source;
}

// A duplicate that destroyed itself in Awake comes through here too and must not clear the slot of
// the one that stays.
void MusicManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

AudioSource* MusicManager::source() const {
    return m_audioSource.Get();
}

const MusicManager::Music* MusicManager::MusicOf(MusicEvents event) const {
    switch (event) {
    case MusicEvents::Menu:
        return &menuMusic;
    case MusicEvents::Win:
        return &winMusic;
    case MusicEvents::Lost:
        return &lostMusic;
    case MusicEvents::MenuLevel:
        return &menuLevelMusic;
    case MusicEvents::Pause:
        return &menuPause;
    case MusicEvents::MenuStore:
        return &menuStore;
    default:
        return nullptr; // the race themes belong to MusicInLevel
    }
}

const MusicManager::Music* MusicManager::GetMusic() const {
    return m_currentMusic;
}

void MusicManager::Play(MusicEvents event) {
    AudioSource* source = m_audioSource.Get();
    // Asking again for the running event leaves it undisturbed. After Stop the event is still
    // remembered, but the source no longer plays, so the music starts afresh.
    if (event == m_currentEvent && source && source->isPlaying()) return;
    if (MusicInLevel* race = MusicInLevel::instance) race->Pause();
    m_currentEvent = event;
    m_oneShootFinish = false;
    m_currentMusic = MusicOf(event);
    m_currentClipIndex = 0;
    NextClip();
}

void MusicManager::NextClip() {
    if (!m_currentMusic) return;
    const int n = static_cast<int>(m_currentMusic->clips.size());
    if (n > 1 && m_currentMusic->random) m_currentClipIndex = Random::Range(0, n);
    if (n == 0) return;
    m_currentClipIndex %= n;
    // A change still fading is dropped; otherwise its SetClip would later replace the clip chosen
    // here.
    StopRoutine(m_change);
    m_change = StartRoutine(ChangeClip(m_currentMusic->clips[static_cast<std::size_t>(m_currentClipIndex)],
                                       m_currentMusic->fadeout));
}

void MusicManager::SetClip(const std::shared_ptr<AudioClip>& clip) {
    AudioSource* source = m_audioSource.Get();
    if (!source) return;
    source->Stop();
    source->clip = clip;
    source->volume = 1.0f;
    // Switched only now, so that the old clip fades out in its own group.
    if (m_currentMusic) source->outputAudioMixerGroup = m_currentMusic->mixer;
    // The jingles of a race's end play once, and so does the last clip of a one-shot music.
    const bool lastOfOneShot = m_currentMusic && m_currentMusic->oneShoot &&
                               m_currentClipIndex + 1 >= static_cast<int>(m_currentMusic->clips.size());
    source->loop =
        m_currentEvent != MusicEvents::Win && m_currentEvent != MusicEvents::Lost && !lastOfOneShot;
    source->Play();
    m_currentClip = clip;
    // A new clip starts near zero; without this reset Update would take that for a loop starting
    // over.
    m_lastPosition = 0.0f;
}

// The clip is taken by value because the routine outlives the call that started it. The step is
// scaled by the starting volume, so a fade from 0.4 lasts fadeTime as well: with fadeTime 1 and
// frames of 0.1 seconds it drops 0.04 a frame.
Routine MusicManager::ChangeClip(std::shared_ptr<AudioClip> clip, bool fade) {
    AudioSource* source = m_audioSource.Get();
    // Without a fade time there is nothing to fade over: change at once rather than divide by it.
    if (fade && source && source->isPlaying() && fadeTime > 0.0f) {
        m_isFadeOut = true;
        const float start = source->volume;
        while ((source = m_audioSource.Get()) && source->volume > 0.0f) {
            source->volume = std::max(0.0f, source->volume - start * Time::deltaTime() / fadeTime);
            co_await NextFrame();
        }
        m_isFadeOut = false;
    }
    // Also clears the flag left set by a fade that NextClip stopped halfway, even when this change
    // does not fade; Update would stay blocked otherwise.
    m_isFadeOut = false;
    SetClip(clip);
}

void MusicManager::Stop() {
    StopRoutine(m_change);
    m_isFadeOut = false;
    if (AudioSource* source = m_audioSource.Get()) source->Stop();
}

void MusicManager::Pause() {
    if (AudioSource* source = m_audioSource.Get()) source->Pause();
}

void MusicManager::Update() {
    AudioSource* source = m_audioSource.Get();

    if (m_currentEvent == MusicEvents::None || !source || !source->isPlaying() || m_oneShootFinish ||
        !m_currentClip || !m_currentMusic || m_currentMusic->clips.size() < 2 || m_isFadeOut)
        return;
    // The change begins fadeTime before the clip's end; with no time to spare, at the end itself, which a
    // looping clip only shows by starting over.
    const float position = source->time();
    // With fadeTime 1 a 30 second clip changes at 29. With fadeTime 0 the threshold is 30 itself,
    // and a step from 29.9 back to 0.1 marks the end.
    const bool wrapped = position < m_lastPosition;
    m_lastPosition = position;
    if (position < m_currentClip->length() - fadeTime && !wrapped) return;
    if (m_currentMusic->oneShoot &&
        m_currentClipIndex + 1 >= static_cast<int>(m_currentMusic->clips.size())) {
        // The last clip of a one-shot music is over: silence until another music is asked for.
        source->Stop();
        m_oneShootFinish = true;
        return;
    }
    ++m_currentClipIndex;
    NextClip();
}

void MusicManager::PlayEvent(MusicEvents event) {
    if (MusicManager* manager = instance) manager->Play(event);
}

void MusicManager::StopMusic() {
    if (MusicManager* manager = instance) manager->Stop();
}

void MusicManager::PauseMusic() {
    if (MusicManager* manager = instance) manager->Pause();
}

} // namespace zorbel
