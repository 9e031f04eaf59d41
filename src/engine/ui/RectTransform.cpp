/*
 * Works out an element's local rectangle and its mapping to the screen from anchors, pivot,
 * position, size and scale. The readers of the final placement go through EnsureLayout, which
 * brings the parent up to date first and recomputes only when an input differs from the last
 * build. Each recompute takes a new layout id, and children compare their parent's id to learn
 * that they must follow.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace zorbel {

namespace {} // namespace

bool Affine2::Inverse(Affine2& out) const {
    if (sx == 0.0f || sy == 0.0f) return false;
    // Undoes scale then offset: with scale 2 and offset 10, local 10 maps to 30, and the inverse
    // (0.5, -5) brings 30 back to 10.
    out = {1.0f / sx, 1.0f / sy, -tx / sx, -ty / sy};
    return true;
}

Vector2 RectTransform::offsetMin() const {
    return {m_anchoredPosition.x - m_sizeDelta.x * m_pivot.x,
            m_anchoredPosition.y - m_sizeDelta.y * m_pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {m_anchoredPosition.x + m_sizeDelta.x * (1.0f - m_pivot.x),
            m_anchoredPosition.y + m_sizeDelta.y * (1.0f - m_pivot.y)};
}

// offsetMin = anchoredPosition - sizeDelta * pivot (relative to the anchors' reference point), and
// offsetMax = anchoredPosition + sizeDelta * (1 - pivot): moving one corner keeps the other.
void RectTransform::SetOffsetMin(const Vector2& v) {
    // Measured before the setters run, since offsetMin reads both fields they change. With pivot
    // 0.5, size 100 and position 0, a new minimum of -30 gives d = 20, size 80 and position 10;
    // the maximum stays at 50.
    const Vector2 d = v - offsetMin();
    SetSizeDelta(m_sizeDelta - d);
    SetAnchoredPosition(m_anchoredPosition + Vector2(d.x * (1.0f - m_pivot.x), d.y * (1.0f - m_pivot.y)));
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    const Vector2 d = v - offsetMax();
    SetSizeDelta(m_sizeDelta + d);
    SetAnchoredPosition(m_anchoredPosition + Vector2(d.x * m_pivot.x, d.y * m_pivot.y));
}

void RectTransform::Place(const Vector2& anchor, const Vector2& position, const Vector2& size) {
    SetAnchors(anchor, anchor);
    // With the pivot on the anchor, position is the offset from the parent's matching point:
    // anchor (1, 1) with (-10, -10) sits 10 units inside the upper-right corner.
    SetPivot(anchor);
    SetAnchoredPosition(position);
    SetSizeDelta(size);
}

void RectTransform::Stretch(float inset) {
    SetAnchors(Vector2(0, 0), Vector2(1, 1));
    SetPivot(Vector2(0.5f, 0.5f));
    SetAnchoredPosition(Vector2(0, 0));
    SetSizeDelta(Vector2(-2.0f * inset, -2.0f * inset));
}

const RectTransform* RectTransform::Parent() const {
    const Transform* parent = transform()->parent();
    // An empty reference is looked up again even under the same parent, so a RectTransform added
    // there later is found.
    if (parent != m_seenParent || !m_parentRect) {
        m_seenParent = parent;
        m_parentRect = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    }
    return m_parentRect.Get();
}

const RectTransform::Layout& RectTransform::EnsureLayout() const {
    // While both shared stamps stand still, no parent is visited. Screen size and canvas scale are
    // not compared here, so a change in them shows only once a stamp moves.
    if (m_layout.id != 0 && m_checkedTransforms == m_book->transformStamp &&
        m_checkedRects == m_book->rectStamp)
        return m_layout;
    const RectTransform* parent = Parent();
    const Layout* parentLayout = parent ? &parent->EnsureLayout() : nullptr;
    const std::uint64_t stamp = transform()->changeStamp();
    if (!parent && !m_canvas) m_canvas = gameObject()->GetComponent<Canvas>();
    const Canvas* canvas = parent ? nullptr : m_canvas.Get();
    const float screen[3] = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height()),
                             canvas ? canvas->scaleFactor() : 1.0f};
    const std::uint64_t parentId = parentLayout ? parentLayout->id : 0;
    // Recorded even when the layout below proves unchanged, so the next call can leave early.
    m_checkedTransforms = m_book->transformStamp;
    m_checkedRects = m_book->rectStamp;
    if (m_layout.id != 0 && m_usedVersion == m_version && m_usedStamp == stamp && m_usedParent == parentId &&
        std::equal(screen, screen + 3, m_usedScreen))
        return m_layout;

    Layout next;
    if (canvas) {
        // A root canvas covers the screen, in canvas units.
        const float sf = screen[2] > 0.0f ? screen[2] : 1.0f;
        // The root ignores its anchors, position and size. A 1920 pixel width at factor 2 gives
        // 960 units; with pivot 0.5 the rectangle starts at -480 and the offset is 960 pixels, so
        // its left edge lands on 0.
        const Vector2 size{screen[0] / sf, screen[1] / sf};
        next.rect = Rect(-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y);
        next.toScreen = {sf, sf, m_pivot.x * size.x * sf, m_pivot.y * size.y * sf};
    } else {
        // Without a parent element the screen itself is the parent, one unit a pixel.
        const Rect pr = parentLayout ? parentLayout->rect : Rect(0, 0, screen[0], screen[1]);
        const Affine2 parentToScreen = parentLayout ? parentLayout->toScreen : Affine2{};
        // In a parent 400 wide starting at 0, anchors 0.25 and 0.75 give 100 and 300. A size delta
        // of 20 makes the width 220, and pivot 0.5 at position 0 puts the pivot at 200, covering
        // 90 to 310.
        const Vector2 refMin{pr.x + m_anchorMin.x * pr.width, pr.y + m_anchorMin.y * pr.height};
        const Vector2 refMax{pr.x + m_anchorMax.x * pr.width, pr.y + m_anchorMax.y * pr.height};
        const Vector2 size = (refMax - refMin) + m_sizeDelta;
        const Vector2 pivotPos{refMin.x + (refMax.x - refMin.x) * m_pivot.x + m_anchoredPosition.x,
                               refMin.y + (refMax.y - refMin.y) * m_pivot.y + m_anchoredPosition.y};
        // The local origin is the pivot, so scaling leaves the pivot in place.
        next.rect = Rect(-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y);
        const Vector3& s = transform()->localScale();
        next.toScreen = parentToScreen.Then(Affine2{s.x, s.y, pivotPos.x, pivotPos.y});
    }
    // One counter serves the whole context, so moving under another parent also shows as a
    // different id.
    next.id = ++EngineContext::Current().book.layoutIds;
    m_layout = next;
    m_usedVersion = m_version;
    m_usedStamp = stamp;
    m_usedParent = parentId;
    std::copy(screen, screen + 3, m_usedScreen);
    return m_layout;
}

Rect RectTransform::rect() const {
    return EnsureLayout().rect;
}

Affine2 RectTransform::localToScreen() const {
    return EnsureLayout().toScreen;
}

std::uint64_t RectTransform::layoutId() const {
    return EnsureLayout().id;
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    const Layout& l = EnsureLayout();
    const Rect& r = l.rect;
    return {l.toScreen.Apply({r.x, r.y}), l.toScreen.Apply({r.x, r.yMax()}),
            l.toScreen.Apply({r.xMax(), r.yMax()}), l.toScreen.Apply({r.xMax(), r.y})};
}

Rect RectTransform::screenRect() const {
    const auto c = GetWorldCorners();
    // Two opposite corners are enough, as the mapping only scales and shifts; min and max keep the
    // size positive under a negative scale.
    const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

} // namespace zorbel
