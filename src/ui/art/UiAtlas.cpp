/*
 * Paints the sprite sheet once, wraps its pixels in a texture that every sprite shares, and then
 * answers lookups by name.
 */
#include "ui/art/UiAtlas.h"

#include "engine/Log.h"
#include "ui/art/ArtCanvas.h"
#include "ui/art/UiArt.h"

namespace zorbel {

const UiAtlas& UiAtlas::Get() {
    static const UiAtlas s_atlas;
    return s_atlas;
}

UiAtlas::UiAtlas() {
    ArtCanvas canvas(WIDTH, HEIGHT);
    const std::vector<UiArt::Piece> pieces = UiArt::PaintAll(canvas);
    m_texture = std::make_shared<Texture>("ui-atlas", WIDTH, HEIGHT, canvas.TakePixels());
    for (const UiArt::Piece& piece : pieces) {
        Rect r = piece.rect;
        // A rect at (10, 10) becomes 4 by 4 at (12, 12).
        if (piece.name == "white") r = Rect(r.x + 2, r.y + 2, 4, 4); // well inside, so filtering stays white
        // A repeated name replaces the earlier sprite.
        m_sprites[piece.name] =
            Sprite::Create(piece.name, m_texture, r, Vector2(0.5f, 0.5f), 100.0f, piece.border);
    }
}

bool UiAtlas::Has(std::string_view name) const {
    return m_sprites.find(name) != m_sprites.end();
}

std::shared_ptr<Sprite> UiAtlas::sprite(std::string_view name) const {
    if (auto it = m_sprites.find(name); it != m_sprites.end()) return it->second;
    Log::Error(Log::Cat("UI sprite \"", name, "\" does not exist: a white square stands in"));
    // at() throws when there is no "white" entry, so PaintAll has to keep returning a piece of
    // that name.
    return m_sprites.at("white");
}

std::vector<std::string> UiAtlas::names() const {
    std::vector<std::string> out;
    for (const auto& [name, sprite] : m_sprites)
        out.push_back(name);
    return out;
}

} // namespace zorbel
