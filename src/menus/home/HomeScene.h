#pragma once

namespace zorbel {

class Scene;

/// Lays out the home page ("Home").
class HomeScene {
public:
    HomeScene() = delete;
    static void Build(Scene& scene);
};

} // namespace zorbel
