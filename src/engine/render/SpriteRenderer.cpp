/*
 * Turns a sprite into a four-corner mesh and a cutout material that the base renderer can cull and
 * draw. The constructors give each renderer its own material, because Rebuild and SetColor write
 * the texture and tint into it. A change of sprite goes through Rebuild, while a change of colour
 * touches only the material.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/ui/Sprite.h"

namespace zorbel {

SpriteRenderer::SpriteRenderer() {
    SetSharedMaterial(std::make_shared<Material>("Sprite", "Cutout"));
}

SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Renderer(other), m_sprite(other.m_sprite), m_color(other.m_color) {
    // A copy draws its own quad with its own material, so changing one sprite never changes the other.
    SetSharedMaterial(std::make_shared<Material>("Sprite", "Cutout"));
    Rebuild();
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    Rebuild();
}

void SpriteRenderer::SetColor(const Color& color) {
    m_color = color;
    // The mesh's vertex colours stay white, so a new tint needs no new mesh.
    if (const std::shared_ptr<Material>& m = sharedMaterial()) m->SetMainColor(color);
}

const std::shared_ptr<Mesh>& SpriteRenderer::drawnMesh() const {
    return m_mesh;
}

void SpriteRenderer::Rebuild() {
    const std::shared_ptr<Material>& material = sharedMaterial();
    if (!m_sprite || !material) {
        m_mesh.reset(); // culling passes over a renderer with nothing to draw
        return;
    }
    material->SetTexture("_MainTex", m_sprite->texture());
    material->SetMainColor(m_color);
    const Rect& r = m_sprite->rect();
    // A 200x100 pixel sprite at 100 pixels per unit with pivot (0.5, 0.5) spans 2x1 units from
    // (-1, -0.5).
    const float ppu = m_sprite->pixelsPerUnit() > 0.0f ? m_sprite->pixelsPerUnit() : 100.0f;
    const float w = r.width / ppu, h = r.height / ppu;
    const float x0 = -m_sprite->pivot().x * w, y0 = -m_sprite->pivot().y * h;
    const Rect uv = m_sprite->uv();
    auto mesh = std::make_shared<Mesh>("Sprite " + m_sprite->name());
    mesh->vertices = {{x0, y0, 0}, {x0, y0 + h, 0}, {x0 + w, y0 + h, 0}, {x0 + w, y0, 0}};
    mesh->normals.assign(4, Vector3(0, 0, -1));
    mesh->uv = {{uv.x, uv.y}, {uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}};
    mesh->colors.assign(4, Color::white);
    mesh->triangles = {0, 1, 2, 0, 2, 3}; // clockwise seen from -z
    // The version carries on from the replaced mesh, so a cache that compares versions sees a
    // change as well.
    if (m_mesh) mesh->version = m_mesh->version + 1;
    m_mesh = std::move(mesh);
}

} // namespace zorbel
