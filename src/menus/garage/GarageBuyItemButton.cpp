/*
 * Tints the button by whether the coins reach the price when it is enabled, and forwards presses
 * to a callback.
 */
#include "menus/garage/GarageBuyItemButton.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "progress/GamePrefs.h"

namespace zorbel {

void GarageBuyItemButton::OnEnable() {
    FButton::OnEnable();
    // A negative price counts as 0, since the cast to unsigned would make it enormous.
    if (Image* i = image.Get())
        i->SetColor(GamePrefs::Money() >= static_cast<std::uint64_t>(std::max(price, 0)) ? green : red);
}

void GarageBuyItemButton::Press() {
    if (onBuyItem) onBuyItem();
}

} // namespace zorbel
