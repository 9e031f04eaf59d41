#pragma once

#include "menus/garage/StandSkins.h"

namespace zorbel {

class PlayerSkins;

/// The garage stand dressed as the race dresses its rider: the display model is the rider template's own
/// store model, its paints, outfits and figures are those of its PlayerSkins, a paint or an outfit is put on
/// through PlayerSkins, and a helmet with a model puts the rider's own helmet away, as the helmet manager
/// does on the road. A template without a store model falls back to the engine's colour stand-in.
class RiderStandSkins final : public StandSkins {
public:
    /// Makes the running engine's garages use it.
    static void Register();

    GameObject* CreateDisplay(const GameObject& rider, int32_t model, Transform* parent) override;
    GarageCatalogue::Figures Figures(const GameObject& display, int32_t model) const override;
    GarageCatalogue::Figures TemplateFigures(const GameObject& rider, int32_t model) const override;
    Transform* Head(GameObject& display) const override;
    Offers MotocycleSkins(const GameObject& display, int32_t model) const override;
    Offers CharacterSkins(const GameObject& display, int32_t character) const override;
    void ApplyMotocycleSkin(GameObject& display, int32_t model, int index) override;
    void ApplyCharacterSkin(GameObject& display, int32_t character, int index) override;
    void ShowHelmet(GameObject& display, int32_t character, int number, GameObject* worn) override;
    /// The shell's colour of the helmet's model (the stand-in's colour for a helmet without one).
    Color HelmetColour(const HelmetManager& helmets, int number) const override;

    /// The skins of a display model made here; null for one the stand-in made.
    static PlayerSkins* SkinsOf(const GameObject& display);
};

} // namespace zorbel
