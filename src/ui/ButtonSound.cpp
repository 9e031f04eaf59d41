/*
 * Wraps an AudioSource that the constructor adds to the owner and sets up. The reference is looked
 * up again on every call, so once the source is gone the controls do nothing and the state queries
 * answer false.
 */
#include "ui/ButtonSound.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace zorbel {

ButtonSound::ButtonSound(GameObject& owner, std::string clip, std::string mixer)
    : m_clip(std::move(clip)), m_mixer(std::move(mixer)) {
    auto* source = owner.AddComponent<AudioSource>();
    // Reads the member because the `clip` parameter has already been moved from.
    source->clip = Engine::Current().GetSystem<AudioSystem>().clips().Get(m_clip);
    source->outputAudioMixerGroup = m_mixer;
    source->loop = false;
    source->playOnAwake = false;
    m_source = source;
}

AudioSource* ButtonSound::source() const {
    return m_source.Get();
}

bool ButtonSound::loop() const {
    const AudioSource* s = m_source.Get();
    return s && s->loop;
}

void ButtonSound::SetLoop(bool loop) {
    if (AudioSource* s = m_source.Get()) s->loop = loop;
}

bool ButtonSound::isPlaying() const {
    const AudioSource* s = m_source.Get();
    return s && s->isPlaying();
}

bool ButtonSound::isPaused() const {
    const AudioSource* s = m_source.Get();
    return s && s->isPaused();
}

void ButtonSound::Play() {
    // Counted before the source is looked up, so the count rises even when there is nothing left
    // to play.
    ++m_plays;
    if (AudioSource* s = m_source.Get()) s->Play();
}

void ButtonSound::Pause() {
    if (AudioSource* s = m_source.Get()) s->Pause();
}

void ButtonSound::Stop() {
    if (AudioSource* s = m_source.Get()) s->Stop();
}

} // namespace zorbel
