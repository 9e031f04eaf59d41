#pragma once

#include <memory>
#include <vector>

#include "rider/Skin.h"

namespace zorbel {

class Material;

/// An outfit: the materials of the rider's renderers, in their order (a renderer past the list takes the
/// last one: one material usually dresses the whole figure), and the colours of its jacket, trim, trousers,
/// gloves and helmet.
class CharacterSkin : public Skin {
public:
    std::vector<std::shared_ptr<Material>> materials;

    void Apply(PlayerSkins& root) const override;
};

} // namespace zorbel
