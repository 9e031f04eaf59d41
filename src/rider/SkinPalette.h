#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace zorbel {

class Material;
class Texture;

/// The colours a skin paints: a small texture of colour blocks that the paintable faces of the rider's and
/// the motorcycles' models look up by their texture coordinates (their vertex colour is white). A skin is
/// then one material with its own palette, and a new paint is a new material, not a new mesh. Faces that
/// keep their own colour look up the white slot.
struct SkinPalette {
    /// Slots; the motorcycles and the riders read the same slot numbers in their own way.
    static constexpr int WHITE = 0;
    static constexpr int PAINT = 1;  // the motorcycle's paint; the rider's jacket
    static constexpr int ACCENT = 2; // stripes, fairing trim; the jacket's trim
    static constexpr int FRAME = 3;  // frame and fork; the rider's trousers
    static constexpr int RIM = 4;    // wheel rims; gloves and boots
    static constexpr int SEAT = 5;   // the motorcycle's seat; the rider's helmet
    static constexpr int SLOTS = 8;
    /// Pixels a side of one slot's block: the texture coordinate of a face sits in the middle of its
    /// block, so filtering and smaller mip levels still read the slot's own colour.
    static constexpr int BLOCK = 4;

    std::array<Color, SLOTS> colors{Color::white, Color::white, Color::white, Color::white,
                                    Color::white, Color::white, Color::white, Color::white};

    /// Where a face of this slot looks in the palette texture.
    static Vector2 SlotUV(int slot);
    /// The palette as a texture, rows bottom first.
    std::shared_ptr<Texture> MakeTexture(const std::string& name) const;
    /// A lit material that paints with this palette; `shine` 0 is matt (cloth), 1 glossy (paint).
    std::shared_ptr<Material> MakeMaterial(const std::string& name, float shine = 0.0f) const;
};

} // namespace zorbel
