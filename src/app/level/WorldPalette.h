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
    /// Floats on the water beyond the shore instead of standing on land.
    bool inWater = false;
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
    /// In a world by the water, the land between the verges and the water, and how wide it is; beyond it
    /// `ground` is the water. A width of 0: all the ground beside the road is land.
    Color shore{};
    float shoreWidth = 0.0f;

    /// The palette of a world.
    static const WorldPalette& For(World world);
};

} // namespace zorbel
