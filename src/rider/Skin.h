#pragma once

#include <cstdint>
#include <string>

namespace zorbel {

class PlayerSkins;

/// Something the garage sells to dress a rider or a motorcycle: its price, the picture on its button, and
/// how it dresses a model (the materials it puts on the model's renderers).
class Skin {
public:
    virtual ~Skin() = default;
    /// Garage price in coins.
    int32_t price = 0;
    /// The skin's own name, for lists and messages.
    std::string name;
    /// The picture the garage shows on its button.
    std::string store;

    /// Dresses the model that `root` describes.
    virtual void Apply(PlayerSkins& root) const = 0;
};

} // namespace zorbel
