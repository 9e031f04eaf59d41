#pragma once

#include "engine/Component.h"

namespace zorbel {

/// Keeps its object alive across scene loads.
class Persistent : public Component {
public:
    void Awake() override;
};

} // namespace zorbel
