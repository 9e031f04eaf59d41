#pragma once

#include <memory>
#include <vector>

#include "rider/Skin.h"

namespace zorbel {

class Material;

/// A paint: the materials of the motorcycle's bars, body and wheels, each list in the order of that part's
/// renderers (a renderer past its list takes the list's last material), and the colours of its paint,
/// accent, frame, rims and seat.
class MotocycleSkin : public Skin {
public:
    std::vector<std::shared_ptr<Material>> comand;
    std::vector<std::shared_ptr<Material>> vehicle;
    std::vector<std::shared_ptr<Material>> frontWheel;
    std::vector<std::shared_ptr<Material>> backWheel;

    void Apply(PlayerSkins& root) const override;
};

} // namespace zorbel
