#pragma once

#include "app/models/Model.h"
#include "app/models/ModelLook.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace zorbel {

/// The two riders (0 Otto, 1 Lola), seated: hips at the origin, facing +z, hands forward on the grips.
/// Parts: "Legs", "Body" (leans from the hips), "Head" under "Body" (the helmet bone), "Helmet" under "Head".
class RiderModels {
public:
    static constexpr int CHARACTER_COUNT = 2;
    /// Where the right hand rests relative to the hips (the left one mirrors it); motorcycles put their grips
    /// here.
    static constexpr Vector3 HAND_OFFSET{0.3f, 0.3f, 0.6f};

    /// A rider in the given outfit and helmet colours; an unknown character is logged and built as 0.
    static Model Rider(int character, const Color& outfit, const Color& helmet, const ModelLook& look = {});
    static Model Rider(int character, const ModelLook& look = {}) {
        return Rider(character, DefaultOutfit(character), DefaultHelmet(character), look);
    }

    static Color DefaultOutfit(int character);
    static Color DefaultHelmet(int character);
};

} // namespace zorbel
