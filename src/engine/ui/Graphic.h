#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIMesh.h"

namespace zorbel {

class RectTransform;

/// Something a canvas draws: a colour, a texture and a mesh that a subclass fills for the element's
/// rectangle. The mesh is rebuilt only when marked dirty (SetVerticesDirty) or when the rectangle changed,
/// then cached. Whether touches stop here (`raycastTarget`) and how big the touch target is are per
/// graphic; a finger-sized minimum keeps small icons pressable.
class Graphic : public Component {
public:
    const Color& color() const { return m_color; }
    /// Sets the colour; the mesh is rebuilt only when it differs.
    void SetColor(const Color& color);
    /// The colour with a new alpha.
    void SetAlpha(float alpha);

    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool on) { m_raycastTarget = on; }
    /// Canvas units added around the rectangle for touches (negative shrinks).
    float touchPadding() const { return m_touchPadding; }
    void SetTouchPadding(float padding) { m_touchPadding = padding; }
    /// The smallest touch target, in canvas units, centred on the rectangle (0: the rectangle itself).
    const Vector2& minTouchSize() const { return m_minTouchSize; }
    void SetMinTouchSize(const Vector2& size) { m_minTouchSize = size; }

    /// A colour the canvas multiplies in when drawing (selectable tints, fades): changes it without a
    /// rebuild.
    const Color& tint() const { return m_tint; }
    void SetTint(const Color& tint) { m_tint = tint; }

    /// The texture the mesh samples; null draws plain colour.
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }

    /// Asks for a rebuild of the mesh at the next canvas update.
    void SetVerticesDirty() { m_dirty = true; }
    bool verticesDirty() const { return m_dirty; }
    /// The element's mesh in its local units, rebuilt first if needed.
    const UIMesh& mesh();
    /// Times the mesh was rebuilt (for tests and benchmarks of the no-rebuild paths).
    std::uint64_t rebuildCount() const { return m_rebuilds; }

    /// The element's placement (added on first use when the object has none).
    RectTransform* rectTransform() const;
    /// The touch area in the element's local units.
    Rect hitRect() const;
    /// Whether a screen point falls on the touch area (subclasses may refine the shape).
    virtual bool Raycast(const Vector2& screenPoint) const;

    void Awake() override;

protected:
    Graphic() = default;
    /// Fills `mesh` for the element's local rectangle `rect`. The default is one quad in the colour.
    virtual void OnPopulateMesh(UIMesh& mesh, const Rect& rect);
    /// Whether a pending rebuild may run now; when not, the mesh built last stays as it is.
    virtual bool CanRebuildMesh() const { return true; }

private:
    Color m_color = Color::white;
    Color m_tint = Color::white;
    bool m_raycastTarget = true;
    float m_touchPadding = 0.0f;
    Vector2 m_minTouchSize;
    UIMesh m_mesh;
    bool m_dirty = true;
    Rect m_builtRect{0, 0, -1, -1};
    std::uint64_t m_rebuilds = 0;
    mutable RectTransform* m_rectTransform = nullptr;
};

} // namespace zorbel
