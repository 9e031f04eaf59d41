/*
 * Shows its poster when a collider with a Player on it or above it enters; None shows nothing.
 */
#include "hud/TriggerSetPoster.h"

#include "engine/physics/Collider.h"
#include "hud/UI/GamePoster.h"
#include "rider/Player.h"

namespace zorbel {

void TriggerSetPoster::OnTriggerEnter(Collider& other) {
    if (poster == UI::PosterType::None || !other.GetComponentInParent<Player>()) return;
    UI::GamePoster::Show(poster);
}

} // namespace zorbel
