#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace zorbel {

class AudioClip;
class AudioSource;

/// The race music: the level's tracks as a playlist, in list order from the second track (or at random),
/// each changed for the next with a short fade one second before its end. Lives with the race scene; the
/// pre-race start button plays it, the pause page pauses it and leaving the pause resumes it.
class MusicInLevel : public Component {
public:
    /// Seconds before a track's end at which the change to the next begins.
    static constexpr float FADE_OUT_TIME = 1.0f;
    /// The fade of a track change stops at this volume and the next track takes over.
    static constexpr float FADE_FLOOR = 0.15f;

    static constexpr InstanceSlot<MusicInLevel> instance{};

    /// The mixer group the race music plays into.
    std::string mixer = "MusicIngame";
    std::vector<std::shared_ptr<AudioClip>> clips;
    bool random = false;
    /// Starts the music when the race scene starts; for races set up without the pre-race page, whose
    /// start button otherwise plays it.
    bool playOnStart = false;

    /// Starts the race music and stops the menu music.
    void Play();
    /// Holds the race music where it is. A race music that has not started yet stays silent: pausing never
    /// starts it.
    void Pause();
    /// Stops the menu music and lets the race music go on.
    void UnPause();

    // The same, for callers that may run outside a race: they do nothing then.
    static void PlayRaceMusic();
    static void PauseRaceMusic();
    static void UnPauseRaceMusic();

    AudioSource* source() const;
    int currentIndex() const { return m_currentIndex; }
    float clipLength() const { return m_clipLenght; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int NextIndex();
    Routine ChangeTrack(int index);

    Ref<AudioSource> m_audioSource;
    int m_currentIndex = 0;
    float m_clipLenght = 0.0f;
    bool m_isFadeOut = false;
    RoutineHandle m_change;
};

} // namespace zorbel
