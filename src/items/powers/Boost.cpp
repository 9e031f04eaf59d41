#include "items/powers/Boost.h"

#include "rider/IPlayerSound.h"
#include "rider/Player.h"

namespace zorbel {

void Boost::Awake() {
    // No power runs until it is fired.
    SetEnabled(false);
}

void Boost::OnDisable() {
    // Ending a power early stops its routines where they are.
    StopAllRoutines();
}

void Boost::PostAudio(const std::string& event) {
    if (event.empty() || !Player::instance) return;
    if (IPlayerSound* sound = Player::instance->GetPlayerAudio()) sound->PostAudioEvent(event);
}

} // namespace zorbel
