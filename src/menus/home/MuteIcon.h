#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace zorbel {

/// The note on the music button: `off` (struck through) while the music is muted, `on` otherwise, however
/// the mute was changed.
class MuteIcon : public Component {
public:
    std::shared_ptr<Sprite> on;
    std::shared_ptr<Sprite> off;

    void Update() override;
};

} // namespace zorbel
