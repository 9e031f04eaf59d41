#pragma once

namespace zorbel {

class Scene;

/// The "UI-Gallery" scene: every widget and text style of the game's UI on one page, with live values, for
/// looking at the UI on any screen shape (`zorbel --scene UI-Gallery`).
class UiGallery {
public:
    UiGallery() = delete;
    static constexpr const char* SCENE_NAME = "UI-Gallery";

    /// Registers the scene with the SceneManager.
    static void Register();
    /// Builds the page into the scene being loaded.
    static void Build(Scene& scene);
};

} // namespace zorbel
