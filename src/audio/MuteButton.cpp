#include "audio/MuteButton.h"

#include "engine/GameObject.h"
#include "progress/GamePrefs.h"

namespace zorbel {

void MuteButton::Refresh() {
    // The in-race music button follows the music mute too, as the settings page shows it.
    const bool muted = type == MuteType::SFX ? GamePrefs::SfxMute() : GamePrefs::MusicMute();
    if (GameObject* o = on.Get()) o->SetActive(!muted);
    if (GameObject* o = off.Get()) o->SetActive(muted);
}

void MuteButton::Start() {
    Refresh();
}

void MuteButton::OnPointerClick(PointerEventData&) {
    Refresh();
}

} // namespace zorbel
