#pragma once

#include "engine/ui/Graphic.h"

namespace zorbel {

/// A graphic that a RectMask above it clips (images, texts). Subclass it for custom meshes: override
/// OnPopulateMesh and mainTexture, call SetVerticesDirty when what they depend on changes.
class MaskableGraphic : public Graphic {
public:
    bool maskable() const { return m_maskable; }
    void SetMaskable(bool on) { m_maskable = on; }

protected:
    MaskableGraphic() = default;

private:
    bool m_maskable = true;
};

} // namespace zorbel
