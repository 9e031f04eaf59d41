/*
 * Maps palette slots to texture coordinates and back, and uses that mapping to write slot colours
 * into the vertex colours of a mesh copy, leaving the source untouched.
 */
#include "rider/SkinPalette.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace zorbel {

Vector2 SkinPalette::SlotUV(int slot) {
    const int s = std::clamp(slot, 0, SLOTS - 1);
    // Aims at the middle of the slot's cell, so a small rounding error cannot tip it into a
    // neighbour: slot 3 gives 3.5 / 8 = 0.4375, which SlotOf floors back to 3.
    return {(static_cast<float>(s) + 0.5f) / static_cast<float>(SLOTS), 0.5f};
}

int SkinPalette::SlotOf(const Vector2& uv) {
    const int s = static_cast<int>(std::floor(uv.x * static_cast<float>(SLOTS)));
    return s >= 0 && s < SLOTS && std::abs(uv.y - 0.5f) < 0.25f ? s : WHITE;
}

std::shared_ptr<Mesh> SkinPalette::Paint(const Mesh& source) const {
    auto painted = std::make_shared<Mesh>(source);
    // The loop below writes by vertex index, so a colour array of another length is first replaced
    // by one white per vertex.
    if (painted->colors.size() != painted->vertices.size())
        painted->colors.assign(painted->vertices.size(), Color::white);
    for (std::size_t i = 0; i < source.uv.size() && i < painted->colors.size(); ++i) {
        const int slot = SlotOf(source.uv[i]);
        if (slot != WHITE) painted->colors[i] = colors[static_cast<std::size_t>(slot)];
    }
    ++painted->version;
    return painted;
}

std::shared_ptr<Material> SkinPalette::MakeMaterial(const std::string& name) {
    auto material = std::make_shared<Material>(name, "Lit");
    material->SetMainColor(Color::white);
    return material;
}

} // namespace zorbel
