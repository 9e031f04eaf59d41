#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class GameObject;
class Meteorite;
class Transform;

/// A trigger volume that launches its meteorite once, when the rider rides into it.
class MeteoriteTrigger : public Component {
public:
    Ref<Meteorite> meteorite;
    /// Where the meteorite lands.
    Ref<Transform> endPosition;
    /// Mine templates it may scatter.
    std::vector<Ref<GameObject>> minesItems;
    /// Radius of the scatter, metres.
    float radioMinesSwapn = 12.0f;
    /// Upper bound of the number of mines.
    float maxCountCreateMines = 5.0f;
    bool spawnMines = true;
    /// Flight speed, metres per second.
    float meteoriteSpeed = 100.0f;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace zorbel
