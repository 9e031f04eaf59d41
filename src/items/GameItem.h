#pragma once

#include "engine/Component.h"

namespace zorbel {

/// Base of every pickup that lies on the road.
class GameItem : public Component {
public:
    /// The tag every pickup carries.
    static constexpr const char* TAG = "GameItem";
    /// The physics layer of pickups.
    static constexpr const char* LAYER = "Item";

    /// Sets the object up as a pickup (for templates, before they are copied): its colliders become
    /// triggers, its body floats, and it takes the pickup tag and layer.
    virtual void Reset();
};

} // namespace zorbel
