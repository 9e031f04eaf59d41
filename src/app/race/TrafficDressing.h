#pragma once

#include <filesystem>

#include "app/models/ModelLook.h"
#include "app/models/TrafficModels.h"
#include "traffic/TrafficEffects.h"

namespace zorbel {

class GameObject;

/// Gives a traffic vehicle template its look and its crash parts: the generated model with paintable parts,
/// the paints of its world, a contact shadow, night lamps, an exhaust, the effect slots (brake lights, turn
/// signals, smoke, sparks, debris, explosion, the giant hand's smash) and the components that run them.
class TrafficDressing {
public:
    /// Reads content/traffic-effects.json from `contentDir` (problems are logged; built-in values fill in).
    /// Without a call the game's own content folder is read on first use.
    static void Load(const std::filesystem::path& contentDir);
    /// The look in use.
    static const TrafficEffects& Effects();

    /// Dresses `vehicle` (a template or a live object that already has its body, collider and driver):
    /// adds the model under it, the effect slots, EnemyParticles, EnemyDie, EnemyMaterials and EnemyShadow.
    static void Dress(GameObject* vehicle, TrafficKind kind, const ModelLook& look);
};

} // namespace zorbel
