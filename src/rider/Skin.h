#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "rider/SkinPalette.h"

namespace zorbel {

class Mesh;
class MeshRenderer;
class PlayerSkins;

/// Something the garage sells to dress a rider or a motorcycle: its price, the picture on its button, the
/// colours it paints, and how it dresses a model (the materials it puts on the model's renderers, and the
/// colours it gives their dyed faces).
class Skin {
public:
    virtual ~Skin() = default;
    /// Garage price in coins.
    int32_t price = 0;
    /// The skin's own name, for lists and messages.
    std::string name;
    /// The picture the garage shows on its button.
    std::string store;
    /// The colours of the dyed faces, by slot.
    SkinPalette palette;

    /// Dresses the model that `root` describes.
    virtual void Apply(PlayerSkins& root) const = 0;

protected:
    /// Gives the renderers' meshes this skin's colours. Painted meshes are kept by part (mesh name) and
    /// shared by every copy of the skin, so every rider wearing it draws the same meshes.
    void Paint(const std::vector<Ref<MeshRenderer>>& renderers) const;

private:
    using Painted = std::map<std::string, std::shared_ptr<Mesh>, std::less<>>;
    std::shared_ptr<Painted> m_painted = std::make_shared<Painted>();
};

} // namespace zorbel
