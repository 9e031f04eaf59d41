#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace zorbel {

class Sprite;

/// Draws a sprite in the world: a quad in the object's xy plane, one unit per `pixelsPerUnit` pixels of the
/// sprite, placed by its pivot, facing -z, tinted by `color`. The sprite's transparent pixels are cut out.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();
    SpriteRenderer(const SpriteRenderer& other);

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    /// Null draws nothing.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const Color& color() const { return m_color; }
    void SetColor(const Color& color);

    const std::shared_ptr<Mesh>& drawnMesh() const override;

private:
    void Rebuild();

    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::white;
    std::shared_ptr<Mesh> m_mesh;
};

} // namespace zorbel
