#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class GameObject;
class Image;
class Sprite;

/// One of the results page's three skulls. It is drawn in layers (a glow behind, the skull over it), each a
/// slot that takes its picture from the lit, the off or the gold set; a slot its set has no picture for
/// stays empty. Lighting it up or turning it gold gives it a short pop.
class StatsSkull : public Component {
public:
    /// How the skull looks now.
    enum class Look { Off, On, Gold };

    /// One picture per slot for each look (null or missing: the slot stays empty).
    std::vector<std::shared_ptr<Sprite>> onMaterials, offMaterials, goldMaterials;
    /// The layers, back to front.
    std::vector<Ref<Image>> slots;
    /// The skull's fire, shown by the page when its bonus is paid.
    Ref<GameObject> particle;

    /// Lit (true) or off (false).
    void SetStatus(bool lit);
    void SetGold();
    Look look() const { return m_look; }

    /// Seconds of the pop and its largest scale.
    static constexpr float POP_SECONDS = 0.35f;
    static constexpr float POP_SCALE = 1.3f;

    void Update() override;

private:
    void Apply(const std::vector<std::shared_ptr<Sprite>>& set, Look look);

    Look m_look = Look::Off;
    float m_pop = -1.0f; // seconds into the pop; below 0 when none runs
};

} // namespace zorbel
