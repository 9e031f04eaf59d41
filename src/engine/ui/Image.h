#pragma once

#include <memory>

#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/Sprite.h"

namespace zorbel {

/// A sprite on the canvas: stretched (Simple), nine-sliced by its border (Sliced), or partly drawn by a fill
/// amount (Filled: bars, timers, cooldown dials). Without a sprite it is a plain coloured rectangle.
class Image : public MaskableGraphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right,
    /// 2 top, 3 left.
    enum Origin { OriginLeft = 0, OriginRight = 1, OriginBottom = 0, OriginTop = 1 };

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return m_type; }
    void SetType(Type type);
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return m_fillAmount; }
    /// Clamped to 0..1; rebuilds only when it changes.
    void SetFillAmount(float amount);
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise);
    bool fillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill);
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve);
    /// Scales the sliced border down (above 1) or up (below 1).
    float pixelsPerUnitMultiplier() const { return m_ppuMultiplier; }
    void SetPixelsPerUnitMultiplier(float m);

    /// Resizes the element to the sprite's size in canvas units.
    void SetNativeSize();

    std::shared_ptr<Texture> mainTexture() const override;

protected:
    void OnPopulateMesh(UIMesh& mesh, const Rect& rect) override;

private:
    void Simple(UIMesh& mesh, Rect r) const;
    void Sliced(UIMesh& mesh, const Rect& r) const;
    void Filled(UIMesh& mesh, const Rect& r) const;
    void Radial(UIMesh& mesh, const Rect& r, const Rect& uv) const;
    template <typename T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }

    std::shared_ptr<Sprite> m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    float m_fillAmount = 1.0f;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_fillCenter = true;
    bool m_preserveAspect = false;
    float m_ppuMultiplier = 1.0f;
};

} // namespace zorbel
