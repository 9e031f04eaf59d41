/*
 * Keeps a cached mesh for a UI element and tests whether a screen point touches it. A colour
 * change only raises the dirty flag; mesh() later checks it, along with the current rectangle, and
 * refills the mesh through OnPopulateMesh. Drawing and touch both take their rectangle from the
 * RectTransform.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace zorbel {

void Graphic::SetColor(const Color& color) {
    if (color == m_color) return;
    m_color = color;
    m_dirty = true;
}

void Graphic::SetAlpha(float alpha) {
    Color c = m_color;
    c.a = alpha;
    SetColor(c);
}

RectTransform* Graphic::rectTransform() const {
    // A copied graphic still points at the original's placement: look again whenever it is not ours.
    if (!m_rectTransform || m_rectTransform->gameObject() != gameObject()) {
        m_rectTransform = gameObject()->GetComponent<RectTransform>();
        if (!m_rectTransform) m_rectTransform = gameObject()->AddComponent<RectTransform>();
    }
    return m_rectTransform;
}

void Graphic::Awake() {
    rectTransform();
    UISystem::Of(Engine::Current()).RegisterPart(this);
}

const UIMesh& Graphic::mesh() {
    const Rect r = rectTransform()->rect();
    // When CanRebuildMesh refuses, the flag and the built rectangle stay untouched, so the next
    // call tries again.
    if ((m_dirty || !(r == m_builtRect)) && CanRebuildMesh()) {
        m_mesh.Clear();
        OnPopulateMesh(m_mesh, r);
        m_builtRect = r;
        m_dirty = false;
        ++m_rebuilds;
    }
    return m_mesh;
}

void Graphic::OnPopulateMesh(UIMesh& mesh, const Rect& r) {
    mesh.AddQuad({{r.x, r.y}, {0, 0}, m_color}, {{r.x, r.yMax()}, {0, 1}, m_color},
                 {{r.xMax(), r.yMax()}, {1, 1}, m_color}, {{r.xMax(), r.y}, {1, 0}, m_color});
}

Rect Graphic::hitRect() const {
    Rect r = rectTransform()->rect();
    r = Rect(r.x - m_touchPadding, r.y - m_touchPadding, r.width + 2 * m_touchPadding,
             r.height + 2 * m_touchPadding);
    // The minimum applies after the padding: 30 wide with padding 5 gives 40, and a minimum of 60
    // then moves x left by 10 and sets the width to 60.
    if (r.width < m_minTouchSize.x) {
        r.x -= (m_minTouchSize.x - r.width) * 0.5f;
        r.width = m_minTouchSize.x;
    }
    if (r.height < m_minTouchSize.y) {
        r.y -= (m_minTouchSize.y - r.height) * 0.5f;
        r.height = m_minTouchSize.y;
    }
    return r;
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    Affine2 toLocal;
    // A zero scale has no inverse, so a collapsed element takes no touches.
    if (!rectTransform()->localToScreen().Inverse(toLocal)) return false;
    const Vector2 p = toLocal.Apply(screenPoint);
    const Rect r = hitRect();
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

} // namespace zorbel
