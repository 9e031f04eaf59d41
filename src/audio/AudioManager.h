#pragma once

#include "engine/Component.h"
#include "engine/ContextValue.h"

namespace zorbel {

class AudioMixer;

/// Sets the sound mixer's four volume parameters from the player's settings (GamePrefs: MusicLevel,
/// SfxLevel, MusicMute, MusicIngameMute, SfxMute). Lives for the whole program on its own object, which also
/// carries the listener the menus are heard through.
///
/// Every operation is static and acts on `instnace` (nothing happens before there is one). The mutes the
/// pages ask for (MuteSFX, MuteMusic) only move the mixer: the player's own settings are read, never
/// written, so however the pages that mute and unmute come and go, UnMute always lands on the settings.
class AudioManager : public Component {
public:
    static constexpr const char* MUSIC_VOLUME = "Music Volume";
    static constexpr const char* MUSIC_INGAME_VOLUME = "Music Ingame Volume";
    static constexpr const char* SFX_VOLUME = "SFX Volume";
    static constexpr const char* UI_VOLUME = "UI Volume";
    /// Silence, in decibels.
    static constexpr float MUTED = -80.0f;

    static constexpr InstanceSlot<AudioManager> instnace{};

    /// The mixer it drives: the engine's.
    AudioMixer* mixer = nullptr;

    /// All four parameters from the settings.
    static void UpdateMute();
    /// The settings page's sliders, while they move.
    static void SetSFX(float db);
    static void SetMusic(float db);
    static void SetMusicIngame(float db);
    /// "SFX Volume" silent; interface sounds stay.
    static void MuteSFX();
    /// "SFX Volume" back to the setting (still silent while SfxMute is set).
    static void UnMuteSFX();
    static void MuteMusic();
    static void UnMuteMusic();
    /// Re-reads the settings (after the progress record was loaded or reloaded).
    static void Initialize();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void Set(const char* parameter, float db);
};

} // namespace zorbel
