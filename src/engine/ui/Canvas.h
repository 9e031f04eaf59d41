#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class CanvasScaler;

/// The root of a screen-space UI: everything below it is laid out in canvas units and drawn over the 3D
/// view, in hierarchy order, after it. Several root canvases draw by ascending `sortingOrder` (ties in the
/// order they woke). A canvas below another canvas is just part of its parent's tree.
class Canvas : public Component {
public:
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    /// Canvas units to pixels: the CanvasScaler's value when there is one, else the set factor (1).
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    /// Pixels of a sprite that make one canvas unit at scale 1 (as sprites' pixelsPerUnit are compared to).
    static constexpr float REFERENCE_PIXELS_PER_UNIT = 100.0f;

    void Awake() override;

private:
    int m_sortingOrder = 0;
    float m_scaleFactor = 1.0f;
    mutable Ref<CanvasScaler> m_scaler;
};

} // namespace zorbel
