#pragma once

#include "core/Level.h"

namespace zorbel {

class Scene;

/// The race scene until levels are built from content: the race clock and a straight three-lane road.
class RaceScene {
public:
    static constexpr const char* NAME = "Race";
    static void Build(Scene& scene, const Level& level);
};

} // namespace zorbel
