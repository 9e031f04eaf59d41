#pragma once

#include "core/RaceState.h"
#include "engine/Component.h"

namespace zorbel {

/// A zone that toggles the ambient effects as the rider rides through: placed in pairs, the first switches
/// them off (a tunnel), the second back on.
class DisableAmbient : public Component {
    struct StateTag;

public:
    /// The next zone switches the effects off (true) or on; every race and every new zone start at true.
    static constexpr RaceValue<bool, StateTag> s_state{true};

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace zorbel
