#pragma once

#include <array>

#include "app/models/MeshBuilder.h"
#include "engine/math/Color.h"
#include "rider/SkinPalette.h"

namespace zorbel {

/// How a model's dyeable faces are coloured: with their slot's colour in the vertices (traffic, previews),
/// or white with their slot in their texture coordinates (the player's models, which an outfit or a paint
/// colours later). Faces of a fixed colour carry the white slot.
struct ModelDye {
    /// Leave the dyeable faces white for a skin to paint.
    bool palette = false;
    /// Each slot's colour when painting into the vertices.
    std::array<Color, SkinPalette::SLOTS> colors{};

    /// A dye that paints these colours into the vertices.
    static ModelDye Colors(const SkinPalette& palette) {
        ModelDye dye;
        dye.colors = palette.colors;
        return dye;
    }
    /// A dye that leaves the dyeable faces to the skins.
    static ModelDye Palette() {
        ModelDye dye;
        dye.palette = true;
        return dye;
    }

    /// Points the builder at `slot` and gives the vertex colour its next solid takes.
    Color Slot(MeshBuilder& b, int slot) const {
        b.SetUV(SkinPalette::SlotUV(palette ? slot : SkinPalette::WHITE));
        return palette ? Color::white : colors[static_cast<std::size_t>(slot)];
    }
    /// A colour no skin changes (tyres, chrome, skin).
    Color Fixed(MeshBuilder& b, const Color& color) const {
        b.SetUV(SkinPalette::SlotUV(SkinPalette::WHITE));
        return color;
    }
};

} // namespace zorbel
