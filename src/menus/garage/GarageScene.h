#pragma once

#include <filesystem>
#include <functional>

#include "menus/garage/GarageCatalogue.h"

namespace zorbel {

class HelmetManager;
class PlayerManager;
class Scene;

/// The garage's scene ("Garage", reached from the level map): the stand with its camera and light, the page
/// over it, and what every garage of an engine is built from: the catalogue, and the motorcycles and helmets
/// the app's race templates provide. Registering it also puts the power shop on the pre-race page.
class GarageScene {
public:
    /// Gives the garage's PlayerManager (made with isStore set) its motorcycles with their rider templates,
    /// and its HelmetManager the helmets.
    using StageDresser = std::function<void(PlayerManager&, HelmetManager&)>;

    GarageScene() = delete;

    /// Registers "Garage" in the running engine (replacing the flow's stand-in: call it before
    /// FlowPages::Register), the not-enough-coins prompt where nothing has registered one, and installs the
    /// power shop on the pre-race page. The catalogue is read from `contentDir`/motorcycles.json when first
    /// needed.
    static void Register(const std::filesystem::path& contentDir, StageDresser dresser);
    /// The engine's catalogue (the file's, or the built-in one when it can't be used).
    static const GarageCatalogue& Catalogue();
    /// Sells `catalogue` in this engine instead (tests, tools).
    static void SetCatalogue(GarageCatalogue catalogue);
    /// Builds the garage into the scene being loaded.
    static void Build(Scene& scene);

    /// Where the stand stands and where the camera looks from.
    static constexpr float CAMERA_HEIGHT = 1.45f;
    static constexpr float CAMERA_DISTANCE = 5.4f;
    static constexpr float LOOK_HEIGHT = 0.72f;
    /// How far the camera slides while the shop is open, so the motorcycle stays clear of its panel.
    static constexpr float SHOP_SHIFT = 1.35f;
};

} // namespace zorbel
