#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

class RecordingGameAudio;

/// What the pages of the game ask of its sound, which sits above them: the effects muted around a death or
/// the results, a music event, the race music paused, the rider's sounds held. The sound layer installs
/// itself; until it does the engine's stand-in notes what was asked.
class GameAudio {
public:
    virtual ~GameAudio() = default;

    /// Silences the sound effects for a while (a death, the results), whatever the player's settings.
    virtual void MuteSFX() = 0;
    /// Ends that; the player's own mute setting stands.
    virtual void UnMuteSFX() = 0;
    /// Applies the saved mute settings again (a mute button was pressed).
    virtual void UpdateMute() = 0;
    /// Plays a music event by name ("Pause", "Win", "Lost", "Menu", "LevelMenu", "Garage", ...).
    virtual void PlayMusicEvent(std::string_view event) = 0;
    virtual void StopMusic() = 0;
    /// Pauses (true) or resumes (false) the race's music.
    virtual void PauseLevelMusic(bool paused) = 0;
    /// Holds (true) or resumes (false) every sound of the rider.
    virtual void PauseRiderSounds(bool paused) = 0;

    static void Install(GameAudio* audio);
    static GameAudio& Current();
    static RecordingGameAudio& StandIn();
};

/// The stand-in: every call as a short text ("MuteSFX", "Music Pause", "RiderSounds 1").
class RecordingGameAudio final : public GameAudio {
public:
    void MuteSFX() override { calls.emplace_back("MuteSFX"); }
    void UnMuteSFX() override { calls.emplace_back("UnMuteSFX"); }
    void UpdateMute() override { calls.emplace_back("UpdateMute"); }
    void PlayMusicEvent(std::string_view event) override { calls.push_back("Music " + std::string(event)); }
    void StopMusic() override { calls.emplace_back("StopMusic"); }
    void PauseLevelMusic(bool paused) override { calls.push_back(paused ? "LevelMusic 0" : "LevelMusic 1"); }
    void PauseRiderSounds(bool paused) override {
        calls.push_back(paused ? "RiderSounds 0" : "RiderSounds 1");
    }

    std::vector<std::string> calls;
};

} // namespace zorbel
