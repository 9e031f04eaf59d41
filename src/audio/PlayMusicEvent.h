#pragma once

#include "audio/MusicManager.h"
#include "engine/Component.h"

namespace zorbel {

/// A scene's or a control's music cue: silences the menu music when the scene starts, and plays its event
/// when Play is called (by an animation or a control).
class PlayMusicEvent : public Component {
public:
    MusicManager::MusicEvents musicEvent = MusicManager::MusicEvents::Menu;

    void Play();
    void Start() override;
};

} // namespace zorbel
