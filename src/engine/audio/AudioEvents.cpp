/*
 * Forwards static calls to the AudioSystem of the running engine, looking the engine up on each
 * call, so nothing is held between calls and game code can post sounds when no engine exists.
 */
#include "engine/audio/AudioEvents.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"

namespace zorbel {

std::uint64_t AudioEvents::Post(std::string_view event, GameObject* object) {
    Engine* engine = Engine::TryCurrent();
    if (!engine || event.empty()) return 0;
    return engine->GetSystem<AudioSystem>().PostEvent(event, object);
}

void AudioEvents::Stop(std::string_view event, GameObject* object) {
    Engine* engine = Engine::TryCurrent();
    if (!engine || event.empty()) return;
    engine->GetSystem<AudioSystem>().StopEvent(event, object);
}

void AudioEvents::StopVoice(std::uint64_t id) {
    if (Engine* engine = Engine::TryCurrent()) engine->GetSystem<AudioSystem>().StopVoice(id);
}

} // namespace zorbel
