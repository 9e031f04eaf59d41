/*
 * Restarts its clock at each enabling and applies the opening pose at once, so the piece isn't
 * left in its finished pose until the next Update. Update then runs the clock until the delay and
 * duration are over.
 */
#include "scoring/results/StatsPop.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace zorbel {

void StatsPop::OnEnable() {
    m_time = 0.0f;
    if (RectTransform* rt = GetComponent<RectTransform>()) {
        // Read on the first enabling only: a later one may find the piece partway through its
        // rise.
        if (!m_haveBase) m_baseY = rt->anchoredPosition().y;
        m_haveBase = true;
    }
    Apply();
}

void StatsPop::Update() {
    if (done()) return;
    m_time += Time::deltaTime();
    Apply();
}

void StatsPop::Apply() {
    const float t = duration > 0.0f ? Mathf::Clamp01((m_time - delay) / duration) : 1.0f;
    // An ease out with a small overshoot: the piece lands a touch too big and settles.
    const float c = 1.7f, u = t - 1.0f;
    // Halfway, u = -0.5 gives k = 1.0875, so growing from 0.6 the scale is already 1.035.
    const float k = 1.0f + (c + 1.0f) * u * u * u + c * u * u;
    const float s = fromScale + (1.0f - fromScale) * k;
    transform()->SetLocalScale(Vector3(s, s, 1.0f));
    if (RectTransform* rt = GetComponent<RectTransform>(); rt && rise != 0.0f)
        rt->SetAnchoredPosition({rt->anchoredPosition().x, m_baseY - rise + rise * Mathf::Clamp01(t * 1.4f)});
    if (CanvasGroup* group = GetComponent<CanvasGroup>()) group->alpha = Mathf::Clamp01(t * 2.5f);
}

} // namespace zorbel
