#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/render/Material.h"

namespace zorbel {

/// Something drawn: a material (shared between renderers until one asks for its own copy).
class Renderer : public Component {
public:
    /// The material shared with other renderers; editing it changes them all.
    const std::shared_ptr<Material>& sharedMaterial() const { return m_sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        m_sharedMaterial = std::move(material);
        m_ownsMaterial = false;
    }
    /// This renderer's own material: made from the shared one on first use, so edits touch only this
    /// renderer.
    Material& material();
    bool hasOwnMaterial() const { return m_ownsMaterial; }

protected:
    Renderer() = default;
    Renderer(const Renderer& other);

private:
    std::shared_ptr<Material> m_sharedMaterial;
    bool m_ownsMaterial = false;
};

} // namespace zorbel
