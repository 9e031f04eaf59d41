#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace zorbel {

/// The sign-in button's picture: `on` while the player is signed in to the games service, `off` while not.
class HomeLoginImage : public Component {
public:
    std::shared_ptr<Sprite> on;
    std::shared_ptr<Sprite> off;
    /// The image it sets (the one on its object when not given).
    Ref<Image> image;

    void Awake() override;
    void Update() override;
};

} // namespace zorbel
