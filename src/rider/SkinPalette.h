#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace zorbel {

class Material;
class Mesh;

/// The colours a skin paints, by slot. The dyeable faces of the rider's and the motorcycles' models are
/// built white and carry their slot in their texture coordinates; painting a mesh gives those faces the
/// slot's colour in the vertices, so a skinned model draws as cheaply as any other (no texture to sample).
/// Faces of a fixed colour carry the white slot and keep their colour.
struct SkinPalette {
    /// Slots; the motorcycles and the riders read the same slot numbers in their own way.
    static constexpr int WHITE = 0;
    static constexpr int PAINT = 1;  // the motorcycle's paint; the rider's jacket
    static constexpr int ACCENT = 2; // stripes, fairing trim; the jacket's trim
    static constexpr int FRAME = 3;  // frame and fork; the rider's trousers
    static constexpr int RIM = 4;    // wheel rims; gloves and boots
    static constexpr int SEAT = 5;   // the motorcycle's seat; the rider's helmet
    static constexpr int SLOTS = 8;

    std::array<Color, SLOTS> colors{Color::white, Color::white, Color::white, Color::white,
                                    Color::white, Color::white, Color::white, Color::white};

    /// The texture coordinate a face of this slot carries.
    static Vector2 SlotUV(int slot);
    /// The slot a texture coordinate names (WHITE for one that names none).
    static int SlotOf(const Vector2& uv);
    /// A copy of `source` with its dyed faces in this palette's colours (a mesh without slots comes back
    /// unchanged); painting a painted mesh again repaints it.
    std::shared_ptr<Mesh> Paint(const Mesh& source) const;
    /// The plain lit material skinned models are drawn with.
    static std::shared_ptr<Material> MakeMaterial(const std::string& name);
};

} // namespace zorbel
