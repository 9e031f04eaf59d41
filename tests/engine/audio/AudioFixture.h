#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AudioAnalysis.h"
#include "engine/EngineFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"

namespace zorbel::enginetest {

/// A sine tone of `seconds` at `frequency`, mono 44.1 kHz at `amplitude` of full scale.
inline std::shared_ptr<AudioClip> Tone(const std::string& name, double frequency, double seconds,
                                       double amplitude = 0.5, bool streamed = false) {
    const int rate = 44100;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            static_cast<std::int16_t>(amplitude * 32767.0 * std::sin(2.0 * M_PI * frequency * i / rate));
    return AudioClip::FromSamples(name, std::move(samples), 1, rate, streamed);
}

/// The engine's sound on its null backend (time passes, nothing is mixed), with a mixer of three groups:
/// "SFX" and "Music" under the master, "Engine" under "SFX".
class AudioTest : public EngineTest {
protected:
    AudioTest() {
        EXPECT_TRUE(audio.mixer().Load(R"({"groups": [{"name": "SFX"}, {"name": "Music"},
            {"name": "Engine", "parent": "SFX"}], "parameters": {"SFX Volume": "SFX",
            "Music Volume": "Music"}})",
                                       "test mixer"));
    }

    /// The null backend the system starts on.
    NullAudioBackend& null() { return dynamic_cast<NullAudioBackend&>(audio.backend()); }
    /// The parameters the backend was last given for the source's voice (null when it holds none).
    const AudioVoiceParams* Heard(const AudioSource* source) { return null().Params(source->voice()); }

    /// An object carrying a source of `clip`, not yet playing.
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, const std::string& group = "SFX") {
        GameObject* go = GameObject::Create("source");
        auto* source = go->AddComponent<AudioSource>();
        source->clip = std::move(clip);
        source->outputAudioMixerGroup = group;
        return source;
    }

    AudioSystem& audio = engine().GetSystem<AudioSystem>();
};

} // namespace zorbel::enginetest
