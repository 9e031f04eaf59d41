#pragma once

#include <cstdint>
#include <vector>

#include "menus/garage/GarageCatalogue.h"

namespace zorbel {

class ColourStandSkins;
class GameObject;
class Transform;

/// What the garage's stand asks of the motorcycle it shows: the display model of a rider template, the
/// figures beside it, where a helmet goes, its paints and outfits and how to dress it in one. This is where
/// the rider's real skins plug in (Install); until they do, the engine's stand-in shows the generated models
/// and dresses them in the catalogue's colours.
class StandSkins {
public:
    using Offers = std::vector<GarageCatalogue::Offer>;

    virtual ~StandSkins() = default;

    /// The display model of the rider template of motorcycle `model`, made under `parent`; null when the
    /// template has none.
    virtual GameObject* CreateDisplay(const GameObject& rider, int32_t model, Transform* parent) = 0;
    /// The figures shown for the displayed motorcycle.
    virtual GarageCatalogue::Figures Figures(const GameObject& display, int32_t model) const = 0;
    /// Where a helmet's model goes on the display model (its root when it has no head).
    virtual Transform* Head(GameObject& display) const = 0;
    /// The paints of the displayed motorcycle and the outfits of the rider on it, in number order.
    virtual Offers MotocycleSkins(const GameObject& display, int32_t model) const = 0;
    virtual Offers CharacterSkins(const GameObject& display, int32_t character) const = 0;
    /// Dresses the display model in paint or outfit `index`, a number within the lists above.
    virtual void ApplyMotocycleSkin(GameObject& display, int32_t model, int index) = 0;
    virtual void ApplyCharacterSkin(GameObject& display, int32_t character, int index) = 0;
    /// Shows helmet `number` (0: the rider's own look) for a helmet without a model of its own.
    virtual void ShowHelmet(GameObject& display, int32_t character, int number) = 0;

    /// Makes `skins` the ones the stand uses in the running engine (null: back to the stand-in). The caller
    /// keeps ownership.
    static void Install(StandSkins* skins);
    static StandSkins& Current();
    static ColourStandSkins& StandIn();
};

} // namespace zorbel
