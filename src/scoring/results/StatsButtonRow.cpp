/*
 * Lays the row out again on every late update, so it follows buttons being shown, hidden or
 * resized.
 */
#include "scoring/results/StatsButtonRow.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace zorbel {

void StatsButtonRow::LateUpdate() {
    Arrange();
}

void StatsButtonRow::Arrange() {
    std::vector<RectTransform*> shown;
    for (Transform* child : transform()->children())
        if (child->gameObject()->activeSelf())
            if (RectTransform* rt = child->gameObject()->GetComponent<RectTransform>()) shown.push_back(rt);
    float width = 0.0f;
    for (const RectTransform* rt : shown)
        width += rt->sizeDelta().x;
    width += spacing * float(shown.empty() ? 0 : shown.size() - 1);
    // Widths 100 and 200 with spacing 36 total 336, so x starts at -168; with centred pivots the
    // children land at -118 and 68.
    float x = -width * 0.5f;
    for (RectTransform* rt : shown) {
        const float w = rt->sizeDelta().x;
        rt->SetAnchoredPosition({x + w * rt->pivot().x, rt->anchoredPosition().y});
        x += w + spacing;
    }
}

} // namespace zorbel
