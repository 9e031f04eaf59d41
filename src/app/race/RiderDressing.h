#pragma once

#include <filesystem>
#include <memory>

#include "app/models/ModelLook.h"

namespace zorbel {

class AnimatorController;
class GameObject;
class SkinCatalogue;

/// Gives a rider template (PlayerTemplate) everything that makes it seen: the paintable motorcycle and rider
/// model in its frame of moving parts (lean and landing, the animated wheelie pivot), the model control, the
/// animation and its graph, the ragdoll of the rider's bones, the contact shadow, the outfits and paints, the
/// headlight flares and lamps, and every effect. Also builds the garage's display model of it.
class RiderDressing {
public:
    /// Names of the objects the dressing makes, which the animation graph's paths and the helmets use.
    static constexpr const char* MODEL = "Model";
    static constexpr const char* OBJECT_MODEL = "ObjectModel";
    static constexpr const char* WHEELIE = "Wheelie";
    static constexpr const char* BIKE = "Bike";

    /// Reads the rider's graph (content/animation/rider.json) and the skins catalogue (content/skins.json)
    /// from `contentDir`, once per engine; problems are logged. Without a call the game's own content folder
    /// is read on first use.
    static void Load(const std::filesystem::path& contentDir);

    /// Dresses `rider` as motorcycle `motocycle` ridden by `character`, for `look`.
    static void Dress(GameObject& rider, int motocycle, int character, const ModelLook& look);

    /// The garage's display model of that motorcycle and rider: the model and its skins, nothing that rides.
    static GameObject* MakeStoreModel(int motocycle, int character, const ModelLook& look);

    static std::shared_ptr<const AnimatorController> Graph();
    static const SkinCatalogue& Skins();
};

} // namespace zorbel
