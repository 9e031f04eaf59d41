#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/math/Color.h"

namespace zorbel {

class GameObject;

/// A stretch of the coin curve that gets a number of item packs drawn from its own weighted table.
struct SpawnZone {
    /// One entry of a weighted pack table: a pack template and its weight.
    struct Rate {
        Ref<GameObject> itemPack;
        float rate = 0.0f;
    };

    /// The weighted pack table.
    std::vector<Rate> objectRates;
    /// Start and end of the zone as fractions of the coin curve's length.
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    /// Pack count range: minAmount to maxAmount - 1 (equal bounds give exactly that number).
    int minAmount = 0;
    int maxAmount = 0;
    /// Editor display only.
    Color gizmoColor = Color::red * 0.3f;

    /// Zones sort by where they start.
    bool operator<(const SpawnZone& other) const { return minDistance < other.minDistance; }
};

} // namespace zorbel
