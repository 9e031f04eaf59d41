#pragma once

#include "app/models/Model.h"
#include "app/models/ModelLook.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "rider/SkinPalette.h"

#include <string_view>

namespace zorbel {

/// The two riders (0 Otto, 1 Lola), seated: hips at the origin, facing +z, hands forward on the grips.
/// Parts, which are also the bones of the ragdoll: "Legs" (hips and legs), "Body" (leans from the hips),
/// "ArmLeft" and "ArmRight" under "Body" (from the shoulders), "Head" under "Body" (the helmet bone) and
/// "Helmet" under "Head".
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

    /// The player's: the outfit's faces white and their slot (jacket, trim, trousers, gloves and boots,
    /// helmet) in their texture coordinates, for an outfit to colour.
    static Model PaintableRider(int character, const ModelLook& look = {});
    /// One of the garage's helmets by its model name ("helmet-racer"); built a quarter turn back about z, as
    /// the helmet is worn turned a quarter about z. An unknown name is logged and builds the first.
    static Model Helmet(std::string_view name, const ModelLook& look = {});

    static Color DefaultOutfit(int character);
    static Color DefaultHelmet(int character);
    /// An outfit and helmet colour spread over the palette's slots as the riders wear them.
    static SkinPalette DefaultColors(int character, const Color& outfit, const Color& helmet);
};

} // namespace zorbel
