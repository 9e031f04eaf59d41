/*
 * Puts one set of sprites on the layers and starts a short scale pop when the skull changes to a
 * lit or gold look. Update drives the pop and idles while m_pop is negative.
 */
#include "scoring/results/StatsSkull.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"

namespace zorbel {

void StatsSkull::SetStatus(bool lit) {
    Apply(lit ? onMaterials : offMaterials, lit ? Look::On : Look::Off);
}

void StatsSkull::SetGold() {
    Apply(goldMaterials, Look::Gold);
}

void StatsSkull::Apply(const std::vector<std::shared_ptr<Sprite>>& set, Look look) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Image* image = slots[i].Get();
        if (!image) continue;
        const std::shared_ptr<Sprite> sprite = i < set.size() ? set[i] : nullptr;
        if (sprite) image->SetSprite(sprite);
        // A layer without a sprite is switched off, so its previous picture can't linger.
        image->SetEnabled(sprite != nullptr);
    }
    // Setting the same look again doesn't replay the pop.
    if (look != Look::Off && look != m_look) m_pop = 0.0f;
    m_look = look;
}

void StatsSkull::Update() {
    if (m_pop < 0.0f) return;
    m_pop += Time::deltaTime();
    const float t = Mathf::Clamp01(m_pop / POP_SECONDS);
    // Up fast, settle back with a little overshoot-free ease.
    const float k = std::sin(t * Mathf::PI) * (1.0f - t * 0.5f);
    // Halfway through, k is 0.75 and the scale 1.225.
    const float s = 1.0f + (POP_SCALE - 1.0f) * k;
    transform()->SetLocalScale(Vector3(s, s, 1.0f));
    if (t >= 1.0f) {
        m_pop = -1.0f;
        // Sets exactly 1, since the sine of a float pi isn't quite zero.
        transform()->SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    }
}

} // namespace zorbel
