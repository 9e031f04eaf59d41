#pragma once

#include "rider/PlayerParticlesActions.h"

namespace zorbel {

/// The rider's effects, played or stopped by action.
class IPlayerEffects {
public:
    virtual ~IPlayerEffects() = default;
    /// Plays every effect of the action, or stops them when `excit` is true.
    virtual void CallAction(PlayerParticlesActions action, bool excit) = 0;
};

} // namespace zorbel
