#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Sprite.h"

namespace zorbel {

/// Gives its image and its sprite renderer, whichever the object has (both when it has both, each from
/// its own draw), a sprite picked at random from a list when it is created: scenery variety.
class RandomSprite : public Component {
public:
    std::vector<std::shared_ptr<Sprite>> sprites;
    void Awake() override;
};

} // namespace zorbel
