/*
 * Chooses once, in Awake; with an empty list or no Image the object keeps the picture it has.
 */
#include "ui/RandomSprite.h"

#include "engine/GameObject.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"

namespace zorbel {

void RandomSprite::Awake() {
    if (sprites.empty()) return;
    if (Image* image = GetComponent<Image>())
        image->SetSprite(
            sprites[static_cast<std::size_t>(Random::Range(0, static_cast<int>(sprites.size())))]);
}

} // namespace zorbel
