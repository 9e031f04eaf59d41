#pragma once

#include <vector>

#include "app/level/LevelElements.h"
#include "flow/AmbientManager.h"

namespace zorbel {

/// The ambient effects a level carries around its rider, made as particle templates: sand blown in gusts,
/// sea spray, falling snow, rain, and birds that keep pace with the rider.
class AmbientEffects {
public:
    AmbientEffects() = delete;

    /// One element per effect of the level, in its order, each with its intensity.
    static std::vector<AmbientElement> Make(const std::vector<AmbientDefinition>& ambient);
};

} // namespace zorbel
