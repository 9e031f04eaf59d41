/*
 * Plays a list of clips through one AudioSource that Awake adds to its own object. Awake sets the
 * first clip without starting it; Play starts it, and Update watches its position and leaves the
 * change of track to the ChangeTrack routine. m_isFadeOut keeps Update from starting a second
 * change while one runs. Play and UnPause stop MusicManager's music first, so that the two are not
 * heard together.
 */
#include "audio/MusicInLevel.h"

#include "audio/MusicManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

namespace zorbel {

void MusicInLevel::Awake() {
    instance = this;
    AudioSource* source = gameObject()->AddComponent<AudioSource>();
    source->outputAudioMixerGroup = mixer;
    source->loop = false;
    source->playOnAwake = false;
    m_audioSource = source;
    // Null clips (a track whose file is missing) leave the list, so the playlist only holds real tracks.
    clips.erase(std::remove(clips.begin(), clips.end(), nullptr), clips.end());
    if (clips.empty()) {
        Log::Warning("MusicInLevel: the level has no music tracks; the race stays without music");
        return;
    }
    const int first = NextIndex();
    source->clip = clips[static_cast<std::size_t>(first)];
    m_clipLenght = source->clip->length();
}

void MusicInLevel::Start() {
    if (playOnStart) Play();
}

void MusicInLevel::OnDestroy() {
    if (instance == this) instance = nullptr;
}

AudioSource* MusicInLevel::source() const {
    return m_audioSource.Get();
}

// Steps before it returns, so three tracks come in the order 1, 2, 0, and a single track gives 0
// again. At random the same track may come up twice running.
int MusicInLevel::NextIndex() {
    const int n = static_cast<int>(clips.size());
    if (n == 0) return 0;
    if (random)
        m_currentIndex = Random::Range(0, n);
    else
        m_currentIndex = (m_currentIndex + 1) % n;
    return m_currentIndex;
}

void MusicInLevel::Play() {
    MusicManager::StopMusic();
    AudioSource* source = m_audioSource.Get();
    if (source && source->clip) source->Play();
}

void MusicInLevel::Pause() {
    AudioSource* source = m_audioSource.Get();
    if (source && source->isPlaying()) source->Pause();
}

void MusicInLevel::UnPause() {
    MusicManager::StopMusic();
    if (AudioSource* source = m_audioSource.Get()) source->UnPause();
}

void MusicInLevel::Update() {
    AudioSource* source = m_audioSource.Get();
    if (!source || !source->isPlaying() || m_isFadeOut || clips.empty()) return;
    if (source->time() <= m_clipLenght - FADE_OUT_TIME) return;
    m_isFadeOut = true;
    m_change = StartRoutine(ChangeTrack(NextIndex()));
}

// The source is fetched again after each wait, since it may be gone by the next frame. Each frame
// takes off the starting volume times the unscaled frame time: from volume 1 the floor of 0.15 is
// reached after about 0.85 seconds, before the track's last second is up.
Routine MusicInLevel::ChangeTrack(int index) {
    AudioSource* source = m_audioSource.Get();
    if (!source) co_return;
    const float start = source->volume;
    while ((source = m_audioSource.Get()) && source->volume > FADE_FLOOR && source->isPlaying()) {
        source->volume -= start * Time::unscaledDeltaTime();
        co_await NextFrame();
    }
    if (!(source = m_audioSource.Get())) co_return;
    const std::shared_ptr<AudioClip>& next = clips[static_cast<std::size_t>(index)];
    m_clipLenght = next->length();
    // Has to be read before the Play below, which would hide that the source was paused.
    const bool wasPlaying = source->isPlaying();
    source->volume = start;
    source->clip = next;
    source->Play();
    // A paused game stays silent: the new track waits, paused at its start.
    if (!wasPlaying) source->Pause();
    m_isFadeOut = false;
}

void MusicInLevel::PlayRaceMusic() {
    if (MusicInLevel* music = instance) music->Play();
}

void MusicInLevel::PauseRaceMusic() {
    if (MusicInLevel* music = instance) music->Pause();
}

void MusicInLevel::UnPauseRaceMusic() {
    if (MusicInLevel* music = instance) music->UnPause();
}

} // namespace zorbel
