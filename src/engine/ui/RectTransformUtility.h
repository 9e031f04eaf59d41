#pragma once

#include "engine/math/Vector2.h"

namespace zorbel {

class RectTransform;

/// Conversions between screen pixels and UI elements.
class RectTransformUtility {
public:
    RectTransformUtility() = delete;
    /// The screen point in the element's local units (origin at its pivot); false when the element has no
    /// area on the screen (a zero scale).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   Vector2& localPoint);
    /// Whether the screen point lies on the element's rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint);
};

} // namespace zorbel
