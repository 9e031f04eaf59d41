#include "rider/SkinPalette.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace zorbel {

namespace {
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

Vector2 SkinPalette::SlotUV(int slot) {
    const int s = std::clamp(slot, 0, SLOTS - 1);
    return {(static_cast<float>(s) + 0.5f) / static_cast<float>(SLOTS), 0.5f};
}

std::shared_ptr<Texture> SkinPalette::MakeTexture(const std::string& name) const {
    const int width = SLOTS * BLOCK, height = BLOCK;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color& c = colors[static_cast<std::size_t>(x / BLOCK)];
            std::uint8_t* p = &rgba[static_cast<std::size_t>(y * width + x) * 4];
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            p[3] = 255;
        }
    return std::make_shared<Texture>(name, width, height, std::move(rgba));
}

std::shared_ptr<Material> SkinPalette::MakeMaterial(const std::string& name, float shine) const {
    auto material = std::make_shared<Material>(name, "Lit");
    material->SetMainColor(Color::white);
    if (shine > 0.0f) {
        const float s = std::clamp(shine, 0.0f, 1.0f) * 0.5f;
        material->SetColor("_SpecColor", Color(s, s, s));
        material->SetFloat("_Shininess", 0.25f + 0.25f * shine);
    }
    material->SetTexture("_MainTex", MakeTexture(name + " Palette"));
    return material;
}

} // namespace zorbel
