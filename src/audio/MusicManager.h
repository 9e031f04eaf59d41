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

/// The menu, pause, win and lose music: one music per event, each a list of clips played in turn or at
/// random, changing clip `fadeTime` before each clip's end. Lives for the whole program. Starting a menu
/// music pauses the race music (MusicInLevel); only one of the two is ever heard.
class MusicManager : public Component {
public:
    enum class MusicEvents {
        None = 0,
        Menu = 1,
        Desert = 2,
        Ocean = 3,
        Snow = 4,
        City = 5,
        Win = 6,
        Lost = 7,
        Count = 8,
        CityNight = 9,
        MenuLevel = 10,
        Pause = 11,
        MenuStore = 12,
    };

    /// One event's music.
    struct Music {
        /// The mixer group it plays into.
        std::string mixer = "Music";
        std::vector<std::shared_ptr<AudioClip>> clips;
        bool random = false;
        /// Fade the old clip out before the next starts.
        bool fadeout = true;
        /// Play through the clips once, then stay silent.
        bool oneShoot = false;
    };

    static constexpr InstanceSlot<MusicManager> instance{};

    Music menuMusic;
    Music winMusic;
    Music lostMusic;
    Music menuLevelMusic;
    Music menuPause;
    Music menuStore;
    /// Seconds a clip change takes to fade out, and how long before a clip's end the change begins.
    float fadeTime = 1.0f;

    /// Plays the event's music (nothing when it is already playing it).
    void Play(MusicEvents event);
    /// Stops the music and any clip change under way.
    void Stop();
    void Pause();
    /// The music of the current event, or null (the race themes have none here).
    const Music* GetMusic() const;
    MusicEvents CurrentEvent() const { return m_currentEvent; }
    AudioSource* source() const;
    /// The clip of the music playing now (null when none).
    const std::shared_ptr<AudioClip>& currentClip() const { return m_currentClip; }

    // The same, for callers that may run before there is a manager: they do nothing then.
    static void PlayEvent(MusicEvents event);
    static void StopMusic();
    static void PauseMusic();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    const Music* MusicOf(MusicEvents event) const;
    void NextClip();
    Routine ChangeClip(std::shared_ptr<AudioClip> clip, bool fade);
    void SetClip(const std::shared_ptr<AudioClip>& clip);

    Ref<AudioSource> m_audioSource;
    MusicEvents m_currentEvent = MusicEvents::None;
    const Music* m_currentMusic = nullptr;
    std::shared_ptr<AudioClip> m_currentClip;
    int m_currentClipIndex = 0;
    bool m_isFadeOut = false;
    bool m_oneShootFinish = false;
    float m_lastPosition = 0.0f;
    RoutineHandle m_change;
};

} // namespace zorbel
