#pragma once

#include <functional>

#include "flow/FlowScenes.h"

namespace zorbel {

/// The first two scenes of a program run: the start-up scene with the privacy prompt ("Startup") and the
/// warm-up before the home page ("Preloading").
class StartupScene {
public:
    StartupScene() = delete;

    static constexpr const char* SCENE_NAME = FlowScenes::STARTUP;

    /// What the privacy prompt asks of the services above the flow (see GDPRUI).
    struct PrivacyHooks {
        std::function<bool()> hasConsented;
        std::function<void()> accept;
        std::function<void()> openPolicy;
    };

    /// Registers both scenes.
    static void Register(PrivacyHooks hooks);
};

} // namespace zorbel
