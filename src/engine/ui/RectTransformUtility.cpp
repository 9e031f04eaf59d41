/*
 * Maps screen pixels into an element's local units by inverting its local-to-screen placement, and
 * builds the hit test on that conversion. Working in local units lets the test use the plain
 * rectangle whatever the element's scale.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"

namespace zorbel {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              Vector2& localPoint) {
    Affine2 toLocal;
    if (!rect.localToScreen().Inverse(toLocal)) return false;
    localPoint = toLocal.Apply(screenPoint);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        const Vector2& screenPoint) {
    Vector2 p;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, p)) return false;
    const Rect r = rect.rect();
    // Edges count as inside, so a point on a border shared by two elements hits both.
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

} // namespace zorbel
