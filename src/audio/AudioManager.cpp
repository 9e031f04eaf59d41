#include "audio/AudioManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "progress/GamePrefs.h"

namespace zorbel {

void AudioManager::Set(const char* parameter, float db) {
    AudioManager* manager = instnace;
    if (!manager || !manager->mixer) return;
    manager->mixer->SetFloat(parameter, db);
}

void AudioManager::UpdateMute() {
    if (!instnace) return; // nothing to set, and no reason to ask the settings
    Set(MUSIC_INGAME_VOLUME, GamePrefs::MusicIngameMute() ? MUTED : GamePrefs::MusicLevel());
    Set(MUSIC_VOLUME, GamePrefs::MusicMute() ? MUTED : GamePrefs::MusicLevel());
    SetSFX(GamePrefs::SfxMute() ? MUTED : GamePrefs::SfxLevel());
}

void AudioManager::SetSFX(float db) {
    Set(SFX_VOLUME, db);
    Set(UI_VOLUME, db);
}

void AudioManager::SetMusic(float db) {
    Set(MUSIC_VOLUME, db);
}

void AudioManager::SetMusicIngame(float db) {
    Set(MUSIC_INGAME_VOLUME, db);
}

void AudioManager::MuteSFX() {
    Set(SFX_VOLUME, MUTED);
}

void AudioManager::UnMuteSFX() {
    if (!instnace) return;
    Set(SFX_VOLUME, GamePrefs::SfxMute() ? MUTED : GamePrefs::SfxLevel());
}

void AudioManager::MuteMusic() {
    Set(MUSIC_VOLUME, MUTED);
}

void AudioManager::UnMuteMusic() {
    if (!instnace) return;
    Set(MUSIC_VOLUME, GamePrefs::MusicMute() ? MUTED : GamePrefs::MusicLevel());
}

void AudioManager::Initialize() {
    UpdateMute();
}

void AudioManager::Awake() {
    if (!mixer) mixer = &Engine::Current().GetSystem<AudioSystem>().mixer();
    if (AudioManager* existing = instnace; existing && existing != this) {
        // The one already running keeps the program's sound; this one hands its mixer over and goes.
        existing->mixer = mixer;
        UpdateMute();
        Destroy(gameObject());
        return;
    }
    instnace = this;
    DontDestroyOnLoad(gameObject());
    // The menus are heard from here; the rider's own listener takes over during a race.
    if (!GetComponent<AudioListener>()) gameObject()->AddComponent<AudioListener>();
    UpdateMute();
}

void AudioManager::Start() {
    if (instnace == this) UpdateMute();
}

void AudioManager::OnDestroy() {
    if (instnace == this) instnace = nullptr;
}

} // namespace zorbel
