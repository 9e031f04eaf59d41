/*
 * Swaps one picture between two sprites and remembers the last choice even when there is no
 * picture to change.
 */
#include "scoring/results/StatsCheck.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace zorbel {

void StatsCheck::Awake() {
    if (!image) image = GetComponent<Image>();
}

void StatsCheck::SetSprite(bool value) {
    m_shown = value;
    if (Image* picture = image.Get()) picture->SetSprite(value ? on : off);
}

} // namespace zorbel
