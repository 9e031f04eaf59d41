#pragma once

namespace zorbel {

class Scene;

/// Lays out the settings page ("Configuration").
class ConfigurationScene {
public:
    ConfigurationScene() = delete;
    static void Build(Scene& scene);
};

} // namespace zorbel
