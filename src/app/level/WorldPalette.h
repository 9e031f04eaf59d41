#pragma once

#include <vector>

#include "app/level/LevelDefinition.h"
#include "app/models/SceneryModels.h"
#include "engine/math/Color.h"

namespace zorbel {

/// One kind of scenery in a world: its prop, how often it is picked and how far beyond the verge it stands.
struct SceneryKind {
    PropKind prop;
    float weight;
    float minOffset; // metres beyond the verge
    float maxOffset;
    /// Turned to face the road (lamp posts lean over it), instead of any which way.
    bool facesRoad = false;
};

/// The colours of a world's road, ground and checkpoints, and its scenery.
struct WorldPalette {
    Color road;
    Color verge;
    Color guardRail;
    Color ground;
    Color checkpoint;
    /// What a passed checkpoint turns into (CheckTime's colorTing, specColor and shininessVar).
    Color checkpointPassed;
    Color checkpointSpecular;
    float checkpointShininess;
    std::vector<SceneryKind> scenery;

    /// The palette of a world.
    static const WorldPalette& For(World world);
};

} // namespace zorbel
