#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Texture.h"

namespace zorbel {

/// A list of textures a scene holds on to so they stay loaded; it does nothing itself.
class TexturePreLoader : public Component {
public:
    std::vector<std::shared_ptr<Texture>> textures;
};

} // namespace zorbel
