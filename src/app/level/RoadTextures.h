#pragma once

#include <cstdint>
#include <memory>

#include "app/models/ModelLook.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace zorbel {

struct WorldPalette;

/// The road's and the verges' pictures, generated from a seed (the same seed, the same picture), tiling
/// seamlessly along the road and read with mipmaps so the markings stay clean into the distance. A picture
/// has four times the pixels across the road as along it: seen at a slant from the saddle, the road shrinks
/// along far more than across, and a software renderer can't afford anisotropic filtering to make up for it.
class RoadTextures {
public:
    RoadTextures() = delete;

    /// Pixels across and along the road's picture, which covers the road's width both ways.
    static constexpr int ACROSS = 256;
    static constexpr int ALONG = 64;
    /// Pixels across and along a verge's picture, which covers the verge's width both ways.
    static constexpr int VERGE_ACROSS = 128;
    static constexpr int VERGE_ALONG = 32;
    /// Across the road (0 left edge, 1 right edge): the dashed lines between the three lanes, and the solid
    /// edge lines, centred this far in from either edge.
    static constexpr float LANE_LINES[2] = {1.0f / 3.0f, 2.0f / 3.0f};
    static constexpr float EDGE_LINE = 0.025f;
    /// Half the width of a line, as a fraction of the road's width (about 8 and 10 cm on a 10.5 m road).
    static constexpr float LANE_LINE_HALF = 0.0075f;
    static constexpr float EDGE_LINE_HALF = 0.0095f;
    /// Along the road, as a fraction of the picture (which covers the road's width along it): how much of it
    /// a dash takes.
    static constexpr float DASH = 1.0f / 3.0f;

    /// Asphalt in the world's road colour, with the markings in white (lit by the lamps at night).
    static std::shared_ptr<Texture> Road(const WorldPalette& palette, const ModelLook& look,
                                         std::uint32_t seed);
    /// A verge: u runs from the road's edge (0) out to the guard rail (1), the picture covering the verge's
    /// width along the road. A kerb along the road edge, then what the world's verges are made of.
    static std::shared_ptr<Texture> Verge(const WorldPalette& palette, const ModelLook& look,
                                          std::uint32_t seed);
};

} // namespace zorbel
