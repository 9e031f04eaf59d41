#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace zorbel {

/// The results page's own pictures, painted by code into one sheet the first time a page needs them in an
/// engine: the skull lit, dark and gold with their glows, the fire's flame and embers, the goals' check
/// badges and the banner ribbon. Deterministic: the same pixels on every run.
class ResultsArt {
public:
    static constexpr int WIDTH = 2048;
    static constexpr int HEIGHT = 512;
    /// The side of a skull picture, in sheet pixels.
    static constexpr int SKULL = 240;

    /// The running engine's sheet (painted on first call).
    static const ResultsArt& Get();

    /// A picture by name; null (logged) when there is none by that name.
    std::shared_ptr<Sprite> sprite(std::string_view name) const;
    const std::shared_ptr<Texture>& texture() const { return m_texture; }

    ResultsArt();

private:
    std::shared_ptr<Texture> m_texture;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_sprites;
};

} // namespace zorbel
