/*
 * Turns bus events into sounds: Awake subscribes a handler for each event, and the handler hands
 * its own event name to Post, which posts it on this object. The settings-based volumes are put
 * back at both ends of the object's life, in Awake and in OnDestroy.
 */
#include "audio/InGameAudio.h"

#include "audio/AudioManager.h"
#include "core/Hermes.h"
#include "engine/audio/AudioEvents.h"

namespace zorbel {

void InGameAudio::Awake() {
    // The callback's type has to fit what the event carries: an int for coins, a float for mines,
    // nitro and jumps, nothing for the rest. The handlers ignore the values.
    Keep(Hermes::Subscribe<int>(HermesEvent::CoinPickUp,
                                Hermes::CallbackT<int>::From<&InGameAudio::OnCoin>(this)));
    Keep(Hermes::Subscribe<float>(HermesEvent::MinePickUp,
                                  Hermes::CallbackT<float>::From<&InGameAudio::OnMine>(this)));
    Keep(Hermes::Subscribe<float>(HermesEvent::NitroPickUp,
                                  Hermes::CallbackT<float>::From<&InGameAudio::OnNitro>(this)));
    Keep(Hermes::Subscribe<float>(HermesEvent::JumpPickUp,
                                  Hermes::CallbackT<float>::From<&InGameAudio::OnJump>(this)));
    Keep(Hermes::Subscribe(HermesEvent::ShieldPickUp, Hermes::Callback::From<&InGameAudio::OnShield>(this)));
    Keep(Hermes::Subscribe(HermesEvent::HealthPickUp, Hermes::Callback::From<&InGameAudio::OnHealth>(this)));
    Keep(Hermes::Subscribe(HermesEvent::BoostPickUp, Hermes::Callback::From<&InGameAudio::OnBoost>(this)));
    Keep(Hermes::Subscribe(HermesEvent::OnWheele, Hermes::Callback::From<&InGameAudio::OnWheelie>(this)));
    Keep(Hermes::Subscribe(HermesEvent::LevelDone, Hermes::Callback::From<&InGameAudio::OnLevelDone>(this)));
    // A page of the last race may have muted the effects and never come back to unmute them.
    AudioManager::UpdateMute();
}

// Both calls go back to the player's settings, not to full volume, so a sound the player muted
// stays silent.
void InGameAudio::OnDestroy() {
    AudioManager::UnMuteSFX();
    AudioManager::UnMuteMusic();
}

// The handlers read their name when the event arrives, so a name changed after Awake counts from
// the next event on.
void InGameAudio::Post(const std::string& event) {
    AudioEvents::Post(event, gameObject());
}

void InGameAudio::OnCoin(int) {
    Post(audioItemCoin);
}
void InGameAudio::OnMine(float) {
    Post(audioItemMine);
}
void InGameAudio::OnNitro(float) {
    Post(audioItemNitro);
}
void InGameAudio::OnJump(float) {
    Post(audioItemJump);
}
void InGameAudio::OnShield() {
    Post(audioItemShield);
}
void InGameAudio::OnHealth() {
    Post(audioItemHealth);
}
void InGameAudio::OnBoost() {
    Post(audioItemBoost);
}
void InGameAudio::OnWheelie() {
    Post(audioWheelie);
}
void InGameAudio::OnLevelDone() {
    Post(audioZiummm);
}

} // namespace zorbel
