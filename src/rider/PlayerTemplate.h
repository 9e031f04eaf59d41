#pragma once

#include <string>
#include <vector>

#include "rider/MotorcycleTable.h"
#include "rider/MotorcycleTables.h"
#include "rider/PlayerManager.h"

namespace zorbel {

class GameObject;

/// Builds the rider templates that PlayerManager instantiates: one object with every part of the rider that
/// rides, its upgrade tables taken from a motorcycle's table, and its effects component; what it looks like
/// (model, animation, ragdoll, shadow, skins, lamps and the effects themselves) is added by whoever dresses
/// it.
class PlayerTemplate {
public:
    /// Size of the rider's contact box, and how high its centre sits above the road.
    static constexpr float BODY_WIDTH = 0.8f;
    static constexpr float BODY_HEIGHT = 1.4f;
    static constexpr float BODY_LENGTH = 2.0f;
    static constexpr float BODY_LIFT = 0.9f;

    PlayerTemplate() = delete;

    /// A template of the rider on this motorcycle, named after it.
    static GameObject* Build(const MotorcycleTable& table, const std::string& character);
    /// A record per motorcycle of the tables, Otto's and Lola's templates each.
    static std::vector<Motocycle> MakeMotocycles(const MotorcycleTables& tables);
};

} // namespace zorbel
