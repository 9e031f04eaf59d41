/*
 * Keeps the AudioSystem's listener list in step with this component. The destructor signs off
 * again even after OnDisable, so ListenerOff must accept a listener already removed.
 */
#include "engine/audio/AudioListener.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"

namespace zorbel {

AudioListener::~AudioListener() {
    if (m_system) m_system->ListenerOff(this);
}

void AudioListener::OnEnable() {
    m_system = &Engine::Current().GetSystem<AudioSystem>();
    m_system->ListenerOn(this);
}

void AudioListener::OnDisable() {
    if (m_system) m_system->ListenerOff(this);
}

} // namespace zorbel
