#pragma once

#include "progress/ControlModeType.h"

namespace zorbel {

class Scene;

/// Lays out the four tutorials, one per control layout: how to steer, pedal, fire nitro and wheelie, and
/// what a race asks for.
class TutorialScene {
public:
    TutorialScene() = delete;
    static void Build(Scene& scene, ControlModeType mode, bool automatic);
};

} // namespace zorbel
