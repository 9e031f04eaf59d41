#pragma once

#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/EngineContext.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"

namespace zorbel {

class Canvas;

/// A 2D placement without rotation: screen = scale * local + translation. UI elements only scale and move.
struct Affine2 {
    float sx = 1.0f, sy = 1.0f, tx = 0.0f, ty = 0.0f;

    constexpr Vector2 Apply(const Vector2& p) const { return {sx * p.x + tx, sy * p.y + ty}; }
    /// This placement after `inner` (inner applied first).
    constexpr Affine2 Then(const Affine2& inner) const {
        return {sx * inner.sx, sy * inner.sy, sx * inner.tx + tx, sy * inner.ty + ty};
    }
    /// The inverse; false when a scale is zero.
    bool Inverse(Affine2& out) const;
};

/// The placement of a UI element inside its parent's rectangle: anchors (fractions of the parent), a pivot
/// (fraction of its own size), the pivot's position relative to the anchors and the size beyond them.
/// Layout is worked out lazily and cached: it is recomputed only when this element, a parent, the canvas
/// scale or the screen changed. The object's Transform scale (button bounces) scales the element about its
/// pivot; rotation is ignored.
class RectTransform : public Component {
public:
    const Vector2& anchorMin() const { return m_anchorMin; }
    const Vector2& anchorMax() const { return m_anchorMax; }
    const Vector2& pivot() const { return m_pivot; }
    const Vector2& anchoredPosition() const { return m_anchoredPosition; }
    const Vector2& sizeDelta() const { return m_sizeDelta; }
    void SetAnchorMin(const Vector2& v) { Set(m_anchorMin, v); }
    void SetAnchorMax(const Vector2& v) { Set(m_anchorMax, v); }
    /// Both anchors at once (a point when min == max, a stretch otherwise).
    void SetAnchors(const Vector2& min, const Vector2& max) {
        Set(m_anchorMin, min);
        Set(m_anchorMax, max);
    }
    void SetPivot(const Vector2& v) { Set(m_pivot, v); }
    void SetAnchoredPosition(const Vector2& v) { Set(m_anchoredPosition, v); }
    void SetSizeDelta(const Vector2& v) { Set(m_sizeDelta, v); }

    /// Corner offsets from the anchors (lower-left and upper-right), as an alternative to position and size.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);

    /// Convenience for the common case: anchors and pivot at `anchor`, the pivot `position` from it, `size`.
    void Place(const Vector2& anchor, const Vector2& position, const Vector2& size);
    /// Stretch over the parent with `inset` canvas units left free on every side.
    void Stretch(float inset = 0.0f);

    /// The element's rectangle in its own units (origin at the pivot).
    Rect rect() const;
    /// Local units to screen pixels.
    Affine2 localToScreen() const;
    /// The corners on the screen, in pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    /// The element's area on the screen, in pixels.
    Rect screenRect() const;
    /// Changes whenever the element's layout was recomputed; caches of derived geometry compare it.
    std::uint64_t layoutId() const;

    /// Bumped by every setter (and by layout controllers that move the element).
    std::uint64_t version() const { return m_version; }

private:
    struct Layout {
        Rect rect;
        Affine2 toScreen;
        std::uint64_t id = 0;
    };
    void Set(Vector2& field, const Vector2& value) {
        if (field == value) return;
        field = value;
        ++m_version;
        ++m_book->rectStamp;
    }
    const Layout& EnsureLayout() const;
    const RectTransform* Parent() const;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100.0f, 100.0f};
    std::uint64_t m_version = 1;

    // Cache and what it was computed from.
    mutable Layout m_layout;
    mutable std::uint64_t m_usedVersion = 0;
    mutable std::uint64_t m_usedStamp = 0;
    mutable std::uint64_t m_usedParent = 0;
    mutable float m_usedScreen[3] = {0, 0, 0};
    // The engine's stamps when the layout was last known good: while neither has moved, nothing it rests on
    // has, and it is returned without walking up to the canvas again.
    EngineBook* m_book = &EngineContext::Current().book;
    mutable std::uint64_t m_checkedTransforms = 0;
    mutable std::uint64_t m_checkedRects = 0;
    // The parent's placement and this root's canvas, looked up again only when they may have changed.
    mutable const Transform* m_seenParent = nullptr;
    mutable Ref<RectTransform> m_parentRect;
    mutable Ref<Canvas> m_canvas;
};

} // namespace zorbel
