#include "engine/render/Renderer.h"

namespace zorbel {

Renderer::Renderer(const Renderer& other) : Component(other), m_sharedMaterial(other.m_sharedMaterial) {
    // A copy starts on the shared material; its own copy is made on demand like any renderer's.
}

Material& Renderer::material() {
    if (!m_ownsMaterial) {
        m_sharedMaterial = m_sharedMaterial ? std::make_shared<Material>(*m_sharedMaterial)
                                            : std::make_shared<Material>("Default");
        m_ownsMaterial = true;
    }
    return *m_sharedMaterial;
}

} // namespace zorbel
