#pragma once

#include "engine/Component.h"

namespace zorbel {

/// A shape that takes part in contacts. A trigger reports overlaps (OnTrigger*) instead of colliding.
class Collider : public Component {
public:
    bool isTrigger = false;
};

} // namespace zorbel
