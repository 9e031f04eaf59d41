#pragma once

#include <cstdint>
#include <vector>

#include "app/models/Model.h"
#include "app/models/ModelPalette.h"

namespace zorbel {

/// Roadside props; each world uses three of them.
enum class PropKind {
    Cactus = 0,
    Rock = 1,
    Mesa = 2,
    Palm = 3,
    BeachHut = 4,
    Buoy = 5,
    Pine = 6,
    Snowbank = 7,
    IceRock = 8,
    Building = 9,
    LampPost = 10,
    Bench = 11,
};

/// Scenery standing on the ground at y = 0. Most props are one part, "Prop"; a building adds "Windows" and a
/// lamp post or buoy "Lamp", which glow at night. The seed picks the size and shape: the same seed always
/// gives the same prop.
class SceneryModels {
public:
    static constexpr int KIND_COUNT = 12;
    /// Where a lamp post's lamp hangs, from the post's foot.
    static constexpr Vector3 LAMP_HEAD{1.5f, 6.0f, 0.0f};

    static Model Prop(PropKind kind, std::uint32_t seed, const ModelLook& look = {});
    /// The props that belong to a world, in a fixed order.
    static std::vector<PropKind> PropsOf(World world);
};

} // namespace zorbel
