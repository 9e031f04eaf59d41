/*
 * Picks where the sound is mixed, loads the sound content and passes the pages' sound requests on
 * to the sound managers. Start sets the output first, then loads the content, creates the managers
 * and installs the bridge last, so a request through the bridge finds the managers already made.
 * Finish ends the recording that Start began, so it belongs after the frames that are to be heard
 * in it. The bridge holds no state: its calls go straight to static functions.
 */
#include "app/AppAudio.h"

#include <cstdio>

#include "app/CommandLine.h"
#include "app/InstallLayout.h"
#include "audio/AudioContent.h"
#include "audio/AudioManager.h"
#include "audio/MusicInLevel.h"
#include "audio/MusicManager.h"
#include "audio/PlayerAudio.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlBackend.h"

namespace zorbel {

std::filesystem::path AppAudio::SoundDir() {
    return InstallLayout::SoundDir();
}

void AppAudio::Start(const CommandLine& options, bool headless, const std::filesystem::path& contentDir) {
    AudioSystem& audio = Engine::Current().GetSystem<AudioSystem>();
    // A recording needs the renderer that hands over what it mixes. Headless with nobody to hear it, mixing
    // would only halve the race simulator's speed: the silent backend keeps every voice's time the same way.
    AudioOutput output = AudioOutput::Device;
    if (headless || options.benchRender) output = AudioOutput::Null;
    // Tested last so that it wins: a headless run that records gets the loopback renderer, not the
    // silent backend chosen above.
    if (options.recordAudio) output = AudioOutput::Loopback;
    // Named before UseOutput, so the settings are in place when the sound card's output is set up.
    if (output == AudioOutput::Device) OpenAlBackend::UseSettingsFile(contentDir / "audio" / "alsoft.conf");
    audio.UseOutput(output);
    AudioContent& content = AudioContent::Load(contentDir, {SoundDir() / "sfx", SoundDir() / "music"});
    content.CreateManagers();
    EngineContext::Current().Get<GameAudioBridge>().Install();
    // A recording that can't start is reported and the game goes on; Finish then returns false.
    if (options.recordAudio) {
        std::string error;
        if (!audio.StartRecording(*options.recordAudio, error))
            std::fprintf(stderr, "zorbel: can't record the sound: %s\n", error.c_str());
    }
}

bool AppAudio::Finish(const CommandLine& options) {
    if (!options.recordAudio) return true;
    AudioSystem& audio = Engine::Current().GetSystem<AudioSystem>();
    // Start has already printed why the recording did not begin, so nothing is printed again.
    if (!audio.recording()) return false;
    std::string error;
    if (audio.StopRecording(error)) {
        Log::Info(Log::Cat("Recorded the sound into ", options.recordAudio->string()));
        return true;
    }
    std::fprintf(stderr, "zorbel: the sound recording failed: %s\n", error.c_str());
    return false;
}

void GameAudioBridge::Install() {
    GameAudio::Install(this);
}

void GameAudioBridge::MuteSFX() {
    AudioManager::MuteSFX();
}

void GameAudioBridge::UnMuteSFX() {
    AudioManager::UnMuteSFX();
}

void GameAudioBridge::UpdateMute() {
    AudioManager::UpdateMute();
}

void GameAudioBridge::PlayMusicEvent(std::string_view event) {
    using E = MusicManager::MusicEvents;
    static constexpr struct {
        std::string_view name;
        E event;
    } EVENTS[] = {{"Menu", E::Menu},           {"Win", E::Win},     {"Lost", E::Lost},
                  {"MenuLevel", E::MenuLevel}, {"Pause", E::Pause}, {"MenuStore", E::MenuStore}};
    // Handled apart from the table because race music belongs to MusicInLevel, not MusicManager.
    if (event == "Level") {
        MusicInLevel::PlayRaceMusic();
        return;
    }
    for (const auto& e : EVENTS)
        if (e.name == event) {
            MusicManager::PlayEvent(e.event);
            return;
        }
    // An unknown name, or one in another case such as "menu", leaves the music as it is.
    Log::Warning(Log::Cat("GameAudio: no music event named \"", Log::Printable(event), "\""));
}

void GameAudioBridge::StopMusic() {
    MusicManager::StopMusic();
}

void GameAudioBridge::PauseLevelMusic(bool paused) {
    if (paused)
        MusicInLevel::PauseRaceMusic();
    else
        MusicInLevel::UnPauseRaceMusic();
}

void GameAudioBridge::PauseRiderSounds(bool paused) {
    if (paused)
        PlayerAudio::PauseRider();
    else
        PlayerAudio::ResumeRider();
}

} // namespace zorbel
