#pragma once

#include "engine/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/ILayoutController.h"

namespace zorbel {

/// Places the active children in a grid of equal cells, row by row from the upper-left corner.
class GridLayoutGroup : public Component, public ILayoutController {
public:
    void Awake() override;
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    /// Free space inside the edges: left, bottom, right, top.
    Vector4 padding;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    /// Grow or shrink this element's height to the rows (the content of a vertical scroll view).
    bool fitHeight = false;

    /// Columns for `children` cells in the current width.
    int ColumnCount(int children) const;
    void ApplyLayout() override;
};

} // namespace zorbel
