#pragma once

namespace zorbel {

class Scene;

/// Lays out the control-scheme chooser ("Controls"), its first-run form ("Controls-Start") and the help page
/// ("Controls-Help").
class ControlsScene {
public:
    ControlsScene() = delete;
    static void BuildChooser(Scene& scene);
    static void BuildFirstRun(Scene& scene);
    static void BuildHelp(Scene& scene);
};

} // namespace zorbel
