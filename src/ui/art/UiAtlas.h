#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace zorbel {

/// The game's UI sprites, painted by code once at first use into one atlas texture (so a whole page
/// batches into a few draw calls): round and pill buttons in four colours with pressed variants, panels,
/// bar frames and fills, toggles, a slider knob, a dial ring, and the icons (coin, skull, health, nitro,
/// shield, the four powers, arrows, pedals, check, star, pause, clock). Deterministic: the same pixels on
/// every run.
class UiAtlas {
public:
    /// The shared atlas (painted on first call).
    static const UiAtlas& Get();

    /// A sprite by name; a plain white one (logged) when there is none by that name.
    std::shared_ptr<Sprite> sprite(std::string_view name) const;
    bool Has(std::string_view name) const;
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    std::vector<std::string> names() const;

    static constexpr int WIDTH = 2048;
    static constexpr int HEIGHT = 1024;

    UiAtlas();

private:
    std::shared_ptr<Texture> m_texture;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_sprites;
};

} // namespace zorbel
