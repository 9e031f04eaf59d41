/*
 * Dresses the object once, at creation, from its sprite list.
 */
#include "ui/RandomSprite.h"

#include "engine/GameObject.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace zorbel {

namespace {
std::shared_ptr<Sprite> Draw(const std::vector<std::shared_ptr<Sprite>>& sprites) {
    return sprites[static_cast<std::size_t>(Random::Range(0, static_cast<int>(sprites.size())))];
}
} // namespace

void RandomSprite::Awake() {
    // Draw indexes the list and needs at least one entry; with none, the components keep the
    // sprites they have.
    if (sprites.empty()) return;
    if (Image* image = GetComponent<Image>()) image->SetSprite(Draw(sprites));
    if (SpriteRenderer* renderer = GetComponent<SpriteRenderer>()) renderer->SetSprite(Draw(sprites));
}

} // namespace zorbel
