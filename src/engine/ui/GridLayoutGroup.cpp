/*
 * Computes a column count, then gives each active child with a RectTransform a cell by its index,
 * and finally may fit its own height to the rows. The children's anchors, size and position are
 * overwritten on each ApplyLayout.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace zorbel {

void GridLayoutGroup::Awake() {
    UISystem::Of(Engine::Current()).RegisterPart(this);
}

int GridLayoutGroup::ColumnCount(int children) const {
    const int count = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount) return count;
    // Rounds up: 7 children in 3 rows need 3 columns.
    if (constraint == Constraint::FixedRowCount) return std::max(1, (children + count - 1) / count);
    const RectTransform* rt = GetComponent<RectTransform>();
    const float width = rt ? rt->rect().width - padding.x - padding.z : cellSize.x;
    const float step = cellSize.x + spacing.x;
    // The last column needs no gap after it, so one spacing is added: width 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3.
    return std::max(1, step > 0.0f ? static_cast<int>(std::floor((width + spacing.x) / step)) : 1);
}

void GridLayoutGroup::ApplyLayout() {
    std::vector<RectTransform*> cells;
    for (Transform* child : transform()->children())
        if (child->gameObject()->activeSelf())
            if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) cells.push_back(rt);
    const int n = static_cast<int>(cells.size());
    const int columns = ColumnCount(n);
    for (int i = 0; i < n; ++i) {
        RectTransform* rt = cells[static_cast<std::size_t>(i)];
        const int col = i % columns, row = i / columns;
        const Vector2 pivot = rt->pivot();
        // With both anchors at the upper-left corner, sizeDelta is the full size and y runs
        // negative downwards.
        rt->SetAnchors(Vector2(0, 1), Vector2(0, 1));
        rt->SetSizeDelta(cellSize);
        rt->SetAnchoredPosition(
            Vector2(padding.x + col * (cellSize.x + spacing.x) + pivot.x * cellSize.x,
                    -(padding.w + row * (cellSize.y + spacing.y) + (1 - pivot.y) * cellSize.y)));
    }
    if (fitHeight) {
        if (RectTransform* own = GetComponent<RectTransform>()) {
            const int rows = (n + columns - 1) / columns;
            const float height =
                padding.w + padding.y + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
            // Taking the anchors' share off makes the final height exact: rect 500 with sizeDelta
            // -100 gives stretch 600, so height 320 needs -280.
            const float stretch = own->rect().height - own->sizeDelta().y; // the anchors' share
            own->SetSizeDelta(Vector2(own->sizeDelta().x, height - stretch));
        }
    }
}

} // namespace zorbel
